#pragma once
// Assets by address: templates (named factories that build a fresh object tree) and typed
// data assets. LoadAsync completes on a later frame (at the start of the frame, with posted
// work); an address that is not registered is invalid. Text resources by path.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/engine/GameObject.h"

namespace engine {

// Builds the tree under parent (null: at the root) and returns its root. Serialized fields
// are set here; Awake runs after the factory returns, once the copy is active.
using TemplateFactory = std::function<GameObject*(Transform* parent)>;

struct Template {
  std::string address;
  TemplateFactory factory;
};

enum class AsyncStatus { None, Succeeded, Failed };

namespace detail {
struct LoadOperation {
  std::string address;
  AsyncStatus status = AsyncStatus::None;
  std::string error;
  std::shared_ptr<void> result;
  std::type_index type = typeid(void);
  std::uint64_t dueFrame = 0;
  std::uint64_t sequence = 0;
  struct Completion {
    std::uint64_t id;
    std::function<void()> call;
  };
  std::vector<Completion> completions;
  std::uint64_t nextCompletionId = 1;
};
void RunCompletionsOf(LoadOperation& op);
}  // namespace detail

template <class T>
class AsyncHandle {
 public:
  AsyncHandle() = default;
  explicit AsyncHandle(std::shared_ptr<detail::LoadOperation> op) : _op(std::move(op)) {}

  bool IsValid() const { return _op != nullptr; }
  bool IsDone() const { return _op && _op->status != AsyncStatus::None; }
  AsyncStatus Status() const { return _op ? _op->status : AsyncStatus::Failed; }
  const std::string& Error() const { return _op->error; }
  // The loaded asset, or null unless the load succeeded.
  std::shared_ptr<T> Result() const {
    return IsDone() && _op->status == AsyncStatus::Succeeded ? std::static_pointer_cast<T>(_op->result) : nullptr;
  }
  const std::string& Address() const { return _op->address; }

  // Runs at completion, or at once when the load is already complete. A completion may
  // remove itself (or others) while it runs.
  std::uint64_t AddCompleted(std::function<void(AsyncHandle<T>)> completion) {
    if (!_op) return 0;
    auto id = _op->nextCompletionId++;
    auto self = *this;
    _op->completions.push_back({id, [self, completion = std::move(completion)] { completion(self); }});
    if (IsDone()) detail::RunCompletionsOf(*_op);
    return id;
  }
  void RemoveCompleted(std::uint64_t id) {
    if (!_op) return;
    std::erase_if(_op->completions, [id](const auto& c) { return c.id == id; });
  }

 private:
  std::shared_ptr<detail::LoadOperation> _op;
};

class Assets {
 public:
  static void RegisterTemplate(std::string address, TemplateFactory factory);
  template <class T>
  static void RegisterData(std::string address, std::function<std::shared_ptr<T>()> factory) {
    RegisterAny(std::move(address), typeid(T), [factory = std::move(factory)]() -> std::shared_ptr<void> { return factory(); });
  }
  template <class T>
  static void RegisterData(std::string address, std::shared_ptr<T> value) {
    RegisterAny(std::move(address), typeid(T), [value]() -> std::shared_ptr<void> { return value; });
  }
  static void Unregister(std::string_view address);
  static bool IsValid(std::string_view address);

  template <class T>
  static AsyncHandle<T> LoadAsync(std::string_view address) {
    return AsyncHandle<T>(StartLoad(address, typeid(T)));
  }
  // Builds a fresh copy of the template under parent.
  static GameObject* Instantiate(const Template& tmpl, Transform* parent = nullptr, bool worldPositionStays = false);
  // Synchronous use of a registered template (scene building).
  static GameObject* InstantiateAddress(std::string_view address, Transform* parent = nullptr);

  // Test switches, per address.
  static void SetLoadFailure(std::string_view address, bool fail);
  static void SetLoadDelayFrames(std::string_view address, int frames);
  // While held, no load completes; ReleaseHeld completes the held ones in the next frame,
  // the named addresses first in the given order, the rest in start order.
  static void HoldLoads(bool hold);
  static void ReleaseHeld(const std::vector<std::string>& order = {});

  // Engine use: complete the loads that are due (step 2 of the frame); clear per-run state.
  static void CompleteDueLoads();
  static void ResetRun();
  static void ResetRegistry();

 private:
  static void RegisterAny(std::string address, std::type_index type, std::function<std::shared_ptr<void>()> make);
  static std::shared_ptr<detail::LoadOperation> StartLoad(std::string_view address, std::type_index type);
};

// An authored reference to an address.
struct AssetReference {
  std::string address;
  bool RuntimeKeyIsValid() const { return !address.empty() && Assets::IsValid(address); }
  template <class T>
  AsyncHandle<T> LoadAssetAsync() const {
    return Assets::LoadAsync<T>(address);
  }
};

// Build scope: objects made inside wake (Awake, OnEnable) when the outermost scope ends,
// so fields set while building are there before Awake.
class BuildScope {
 public:
  BuildScope();
  ~BuildScope();
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

// Text resources by path; safe to read from any thread.
class Resources {
 public:
  static void RegisterText(std::string path, std::string text);
  static std::optional<std::string> LoadText(std::string_view path);
};

}  // namespace engine
