#pragma once
// Static multicast event: listeners run in subscription order over a snapshot taken at the
// raise. A listener is identified by its operation and owner, so a freshly made one
// unsubscribes it; unsubscribing removes the last equal entry. A listener whose owner is an
// engine Object that has been destroyed is dropped. Every operation is thread-safe; raising
// happens on the thread that calls Raise.
//
//   static Event<bool> LevelDataLoaded;
//   LevelDataLoaded.Subscribe<&Host::OnLevelDataLoaded>(this);
//   LevelDataLoaded.Unsubscribe<&Host::OnLevelDataLoaded>(this);
//   auto id = LevelDataLoaded.Subscribe([](bool ok) { ... }, owner);   // by token
//
// As with a multicast delegate, an exception thrown by a listener skips the later
// listeners of that raise and reaches the raiser.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

#include "platform/engine/Object.h"

namespace engine {

using ListenerId = std::uint64_t;

template <class... Args>
class Event {
 public:
  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  // A member function of an owner.
  template <auto Method, class C>
  void Subscribe(C* owner) {
    Add(MakeMember<Method, C>(owner));
  }
  template <auto Method, class C>
  void Unsubscribe(C* owner) {
    RemoveLast(reinterpret_cast<const void*>(&CallMember<Method, C>), owner);
  }

  // A free or static function.
  template <auto Function>
  void Subscribe() {
    auto l = std::make_shared<Listener>();
    l->key = reinterpret_cast<const void*>(&CallFree<Function>);
    l->call = &CallFree<Function>;
    Add(std::move(l));
  }
  template <auto Function>
  void Unsubscribe() {
    RemoveLast(reinterpret_cast<const void*>(&CallFree<Function>), nullptr);
  }

  // Any callable, identified by the returned token. When owner is given, the listener is
  // dropped once the owner is destroyed.
  ListenerId Subscribe(std::function<void(Args...)> function, const Object* owner = nullptr) {
    auto l = std::make_shared<Listener>();
    l->function = std::move(function);
    if (owner) l->life = owner->LifeHandle();
    std::lock_guard lock(_mutex);
    l->token = ++_nextToken;
    _listeners.push_back(std::move(l));
    return _nextToken;
  }
  void Unsubscribe(ListenerId token) {
    std::lock_guard lock(_mutex);
    for (auto it = _listeners.rbegin(); it != _listeners.rend(); ++it) {
      if ((*it)->token == token) {
        _listeners.erase(std::next(it).base());
        return;
      }
    }
  }

  void Raise(Args... args) {
    std::vector<std::shared_ptr<Listener>> snapshot;
    {
      std::lock_guard lock(_mutex);
      std::erase_if(_listeners, [](const auto& l) { return l->OwnerGone(); });
      snapshot = _listeners;
    }
    for (const auto& l : snapshot) {
      if (l->OwnerGone()) continue;
      if (l->call)
        l->call(l->owner, args...);
      else
        l->function(args...);
    }
  }

  std::size_t Count() const {
    std::lock_guard lock(_mutex);
    return static_cast<std::size_t>(std::count_if(_listeners.begin(), _listeners.end(),
                                                  [](const auto& l) { return !l->OwnerGone(); }));
  }
  bool Empty() const { return Count() == 0; }
  void Clear() {
    std::lock_guard lock(_mutex);
    _listeners.clear();
  }

 private:
  struct Listener {
    const void* key = nullptr;  // the trampoline, naming the operation
    void* owner = nullptr;
    void (*call)(void*, Args...) = nullptr;
    std::function<void(Args...)> function;
    std::shared_ptr<detail::Life> life;  // set when the owner is an engine Object
    ListenerId token = 0;
    bool OwnerGone() const { return life && !life->object; }
  };

  template <auto Method, class C>
  static void CallMember(void* owner, Args... args) {
    (static_cast<C*>(owner)->*Method)(args...);
  }
  template <auto Function>
  static void CallFree(void*, Args... args) {
    Function(args...);
  }

  template <auto Method, class C>
  static std::shared_ptr<Listener> MakeMember(C* owner) {
    auto l = std::make_shared<Listener>();
    l->key = reinterpret_cast<const void*>(&CallMember<Method, C>);
    l->owner = const_cast<void*>(static_cast<const void*>(owner));
    l->call = &CallMember<Method, C>;
    if constexpr (std::is_base_of_v<Object, C>) {
      if (owner) l->life = static_cast<const Object*>(owner)->LifeHandle();
    }
    return l;
  }

  void Add(std::shared_ptr<Listener> l) {
    std::lock_guard lock(_mutex);
    _listeners.push_back(std::move(l));
  }

  void RemoveLast(const void* key, const void* owner) {
    std::lock_guard lock(_mutex);
    for (auto it = _listeners.rbegin(); it != _listeners.rend(); ++it) {
      if ((*it)->key == key && (*it)->owner == owner) {
        _listeners.erase(std::next(it).base());
        return;
      }
    }
  }

  mutable std::mutex _mutex;
  std::vector<std::shared_ptr<Listener>> _listeners;
  ListenerId _nextToken = 0;
};

}  // namespace engine
