#pragma once
// A callback with an identity: the operation it calls and the object it calls it on. Two
// delegates made separately for the same member function of the same owner are equal, so a
// freshly made one unsubscribes the other.
//
//   Delegate<void()>::Of<&Timer::Check>(this)     member function on an owner
//   Delegate<void()>::Of<&FreeFunction>()          free or static function
//   Delegate<void()>([this] { ... }, this)         lambda: identified by its type and owner
//   Delegate<void()>(std::function<void()>{...})   identified by this delegate and its copies
//
// A member delegate on an engine Object does nothing once the object is destroyed.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/engine/Object.h"

namespace com::quillop::sdk {

namespace detail {
template <auto X>
struct OperationTag {
  static constexpr char id = 0;
};
template <class F>
struct TypeTag {
  static constexpr char id = 0;
};
template <class T>
struct IsStdFunction : std::false_type {};
template <class S>
struct IsStdFunction<std::function<S>> : std::true_type {};

// A key that no other delegate shares (never dereferenced).
inline const void* NextUniqueKey() {
  static std::atomic<std::uintptr_t> next{1};
  return reinterpret_cast<const void*>(next.fetch_add(1));
}
}  // namespace detail

template <class Signature>
class Delegate;

template <class R, class... A>
class Delegate<R(A...)> {
 public:
  using Function = std::function<R(A...)>;

  Delegate() = default;

  template <class F>
    requires(std::is_invocable_r_v<R, std::decay_t<F>&, A...> && !std::is_same_v<std::decay_t<F>, Delegate> &&
             !detail::IsStdFunction<std::decay_t<F>>::value && !std::is_pointer_v<std::decay_t<F>>)
  Delegate(F&& callable, const void* owner = nullptr)  // NOLINT: implicit on purpose
      : _key(&detail::TypeTag<std::decay_t<F>>::id), _owner(owner), _function(std::forward<F>(callable)) {}

  Delegate(Function function)  // NOLINT: implicit on purpose
      : _key(function ? detail::NextUniqueKey() : nullptr), _function(std::move(function)) {}

  Delegate(R (*function)(A...))  // NOLINT: implicit on purpose
      : _key(reinterpret_cast<const void*>(function)), _function(function) {}

  template <auto Method, class C>
  static Delegate Of(C* owner) {
    Delegate d;
    d._key = &detail::OperationTag<Method>::id;
    d._owner = owner;
    if constexpr (std::is_base_of_v<engine::Object, C>) {
      std::weak_ptr<engine::detail::Life> life = static_cast<const engine::Object*>(owner)->LifeHandle();
      d._function = [owner, life](A... args) -> R {
        auto l = life.lock();
        if (!l || !l->object) return R();
        return (owner->*Method)(std::forward<A>(args)...);
      };
    } else {
      d._function = [owner](A... args) -> R { return (owner->*Method)(std::forward<A>(args)...); };
    }
    return d;
  }

  template <auto Function>
  static Delegate Of() {
    Delegate d;
    d._key = &detail::OperationTag<Function>::id;
    d._function = [](A... args) -> R { return Function(std::forward<A>(args)...); };
    return d;
  }

  // An explicit identity, for owners that keep their callbacks safe themselves.
  static Delegate Make(const void* key, const void* owner, Function function) {
    Delegate d;
    d._key = key;
    d._owner = owner;
    d._function = std::move(function);
    return d;
  }

  R operator()(A... args) const { return _function(std::forward<A>(args)...); }
  explicit operator bool() const { return static_cast<bool>(_function); }
  bool operator==(const Delegate& other) const { return _key == other._key && _owner == other._owner; }
  const void* owner() const { return _owner; }

 private:
  const void* _key = nullptr;
  const void* _owner = nullptr;
  Function _function;
};

}  // namespace com::quillop::sdk
