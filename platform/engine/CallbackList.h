#pragma once
// An authored list of callbacks (an object and one of its operations, set by a template)
// plus listeners added at run time. Invoke runs the authored entries, then the listeners,
// in order, over a snapshot taken at the call; entries whose owner is gone are skipped; an exception is
// logged and the next entry runs.
//
//   button->onClick.AddPersistent<&Relay::OnClicked>(relay);   // in a template
//   auto id = button->onClick.AddListener([] { ... });
//   button->onClick.AddListener<&Panel::Close>(panel);          // removable by (operation, owner)
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/engine/Guard.h"
#include "platform/engine/Object.h"

namespace engine {

template <class... Args>
class CallbackList {
 public:
  using Id = std::uint64_t;

  // Authored entries.
  template <auto Method, class C>
  void AddPersistent(C* owner) {
    _persistent.push_back(Member<Method, C>(owner));
  }
  void AddPersistent(const Object* owner, std::function<void(Args...)> operation) {
    _persistent.push_back(Plain(owner, std::move(operation)));
  }
  void RemoveAllPersistent() { _persistent.clear(); }
  std::size_t persistentCount() const { return _persistent.size(); }

  // Run-time listeners.
  Id AddListener(std::function<void(Args...)> listener, const Object* owner = nullptr) {
    auto e = Plain(owner, std::move(listener));
    e->id = ++_nextId;
    _listeners.push_back(std::move(e));
    return _nextId;
  }
  template <auto Method, class C>
  void AddListener(C* owner) {
    _listeners.push_back(Member<Method, C>(owner));
  }
  void RemoveListener(Id id) {
    std::erase_if(_listeners, [id](const auto& e) { return e->id == id; });
  }
  // Removes the last listener made for this operation and owner.
  template <auto Method, class C>
  void RemoveListener(C* owner) {
    const void* key = reinterpret_cast<const void*>(&CallMember<Method, C>);
    for (auto it = _listeners.rbegin(); it != _listeners.rend(); ++it)
      if ((*it)->key == key && (*it)->owner == owner) {
        _listeners.erase(std::next(it).base());
        return;
      }
  }
  // Run-time listeners only; authored entries stay.
  void RemoveAllListeners() { _listeners.clear(); }
  std::size_t listenerCount() const { return _listeners.size(); }

  void Invoke(Args... args) {
    std::vector<std::shared_ptr<Entry>> snapshot = _persistent;
    snapshot.insert(snapshot.end(), _listeners.begin(), _listeners.end());
    for (const auto& e : snapshot) {
      if (e->life && !e->life->object) continue;
      Guarded([&] {
        if (e->call) e->call(e->owner, args...);
        else e->function(args...);
      });
    }
  }

 private:
  struct Entry {
    const void* key = nullptr;
    void* owner = nullptr;
    void (*call)(void*, Args...) = nullptr;
    std::function<void(Args...)> function;
    std::shared_ptr<detail::Life> life;
    Id id = 0;
  };

  template <auto Method, class C>
  static void CallMember(void* owner, Args... args) {
    (static_cast<C*>(owner)->*Method)(args...);
  }
  template <auto Method, class C>
  std::shared_ptr<Entry> Member(C* owner) {
    auto e = std::make_shared<Entry>();
    e->key = reinterpret_cast<const void*>(&CallMember<Method, C>);
    e->owner = const_cast<void*>(static_cast<const void*>(owner));
    e->call = &CallMember<Method, C>;
    if constexpr (std::is_base_of_v<Object, C>)
      if (owner) e->life = static_cast<const Object*>(owner)->LifeHandle();
    return e;
  }
  static std::shared_ptr<Entry> Plain(const Object* owner, std::function<void(Args...)> f) {
    auto e = std::make_shared<Entry>();
    e->function = std::move(f);
    if (owner) e->life = owner->LifeHandle();
    return e;
  }
  std::vector<std::shared_ptr<Entry>> _persistent;
  std::vector<std::shared_ptr<Entry>> _listeners;
  Id _nextId = 0;
};

}  // namespace engine
