#pragma once
// The listener record of one (event name, filter) of the bus (QuillopSDK::Event): three
// callback lists and the trigger-once state. Each invocation walks the list as it stood
// when the invocation began (lists are copied on write), so listeners may subscribe and
// unsubscribe while it runs. An exception escaping a callback ends the invocation and
// reaches the caller.
#include <any>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/Delegate.h"

namespace com::quillop::sdk {

using SdkCallback = Delegate<void()>;
using SdkObjectCallback = Delegate<void(const std::any&)>;
using SdkStringCallback = Delegate<void(const std::string&)>;

class EventRecord {
 public:
  void SetTriggerOnce(bool triggerOnce) { _triggerOnce = triggerOnce; }
  bool triggerOnce() const { return _triggerOnce; }
  bool triggered() const { return _triggered; }

  // With a position: inserted there when below the list's length, else appended.
  void AddCallback(SdkCallback callback, std::optional<std::size_t> position = std::nullopt);
  void AddObjectCallback(SdkObjectCallback callback, std::optional<std::size_t> position = std::nullopt);
  void AddStringCallback(SdkStringCallback callback);
  // Remove the most recently added equal entry; nothing when absent.
  void RemoveCallback(const SdkCallback& callback);
  void RemoveObjectCallback(const SdkObjectCallback& callback);
  void RemoveStringCallback(const SdkStringCallback& callback);

  void Invoke();
  void Invoke(const std::any& payload);
  void InvokeString(const std::string& text);

  std::size_t CallbackCount() const { return _callbacks ? _callbacks->size() : 0; }
  std::size_t ObjectCallbackCount() const { return _objCallbacks ? _objCallbacks->size() : 0; }

 private:
  template <class D>
  using List = std::shared_ptr<const std::vector<D>>;

  template <class D>
  static void Insert(List<D>& list, D callback, std::optional<std::size_t> position);
  template <class D>
  static void RemoveLast(List<D>& list, const D& callback);
  bool BeginInvocation();

  bool _triggerOnce = false;
  bool _triggered = false;
  List<SdkCallback> _callbacks;
  List<SdkStringCallback> _strCallbacks;
  List<SdkObjectCallback> _objCallbacks;
};

}  // namespace com::quillop::sdk
