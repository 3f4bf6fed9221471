#pragma once
// Named in-memory values shared by the SDK's modules for the run (never saved), with
// listeners per state: an entry goes Empty -> Created -> Updated ... -> Deleted, after which
// it is out of the store and ignores Set. Main thread only.
#include <any>
#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "sdk/core/Delegate.h"
#include "sdk/core/SDKException.h"

namespace com::quillop::sdk {

class GlobalData {
 public:
  enum class GlobalDataState : int { Empty = 0, Created = 1, Updated = 2, Deleted = 3 };

  class GlobalDataObject;
  using Listener = Delegate<void(GlobalDataObject&)>;

  class GlobalDataObject {
   public:
    GlobalDataState CurrentState() const { return _dataState; }
    void Set(std::any value);
    // Numbers, flags and time points must be exactly a T (an empty value throws
    // SDKException); other types give T{} for an empty value.
    template <class T>
    T GetData() const {
      if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::chrono::system_clock::time_point>) {
        const T* typed = std::any_cast<T>(&_data);
        if (!typed) throw SDKException("GlobalData: the value is not of the asked type");
        return *typed;
      } else {
        if (!_data.has_value()) return T{};
        const T* typed = std::any_cast<T>(&_data);
        if (!typed) throw SDKException("GlobalData: the value is not of the asked type");
        return *typed;
      }
    }
    const std::any& data() const { return _data; }
    void Delete();
    void SetListener(GlobalDataState state, Listener listener);
    void SetListener(Listener listener);
    void RemoveListener(const Listener& listener);
    void RemoveListener(GlobalDataState state, const Listener& listener);

   private:
    void Notify(GlobalDataState state);
    std::any _data;
    GlobalDataState _dataState = GlobalDataState::Empty;
    std::array<std::vector<Listener>, 4> _stateListeners;
  };

  // The entry; a new Empty one is created and stored when there is none.
  static std::shared_ptr<GlobalDataObject> Get(std::string_view key);
  static std::shared_ptr<GlobalDataObject> Set(std::string_view key, std::any data);
  static bool Contains(std::string_view key);
  // An absent key throws SDKException.
  static void Delete(std::string_view key);
  static void ResetForTests();
};

using GlobalDataState = GlobalData::GlobalDataState;
using GlobalDataObject = GlobalData::GlobalDataObject;

// Per-run counters of the SDK's modules ("USER_SESSION_EVENT_COUNT", "INT_SHOW_COUNT",
// "REW_SHOW_COUNT"); never saved.
class UserSessionData {
 public:
  template <class T>
  static T GetUserSessionValue(std::string_view key, T defaultValue) {
    const std::any* value = Find(key);
    if (!value) return defaultValue;
    const T* typed = std::any_cast<T>(value);
    if (!typed) throw SDKException("UserSessionData: \"" + std::string(key) + "\" holds another type");
    return *typed;
  }
  static void SetUserSessionValue(std::string_view key, std::any value);
  static void ResetForTests();

 private:
  static const std::any* Find(std::string_view key);
};

}  // namespace com::quillop::sdk
