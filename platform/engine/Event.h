#pragma once
// Static multicast events: listeners run in subscription order over a snapshot taken at the
// raise. A listener is identified by its operation and owner, so a freshly made one
// unsubscribes it; unsubscribing removes the last equal entry. A listener whose owner is an
// engine Object that has been destroyed is dropped. Every operation is thread-safe; raising
// happens on the thread that calls Raise.
//
// Every subscription returns a Connection. Disconnecting it removes that one listener, and a
// listener disconnected during a raise does not run in the rest of it. A Connection holds
// the event weakly: once the event is gone, disconnecting does nothing.
//
//   static Event<bool> LevelDataLoaded;                       // anyone may raise it
//   static OwnedEvent<LevelManager, bool> LevelDataLoaded;    // only LevelManager raises it
//   LevelDataLoaded.Subscribe<&Host::OnLevelDataLoaded>(this);
//   LevelDataLoaded.Unsubscribe<&Host::OnLevelDataLoaded>(this);
//   _connections += LevelDataLoaded.Subscribe([this](bool ok) { ... });  // ScopedConnections
//   auto id = LevelDataLoaded.Subscribe([](bool ok) { ... }, owner);     // by token
//
// As with a multicast delegate, an exception thrown by a listener skips the later
// listeners of that raise and reaches the raiser.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

#include "platform/engine/Object.h"

namespace engine {

using ListenerId = std::uint64_t;

namespace detail {

// The part of a listener that a connection reaches, whatever the event's arguments.
struct ListenerCore {
  std::atomic<bool> disconnected{false};
  std::shared_ptr<Life> life;  // set when the owner is an engine Object
  ListenerId token = 0;
  bool Live() const { return !disconnected.load(std::memory_order_acquire) && !(life && !life->object); }
};

// The part of an event's shared state that a connection reaches.
class EventCore {
 public:
  virtual void Erase(const ListenerCore* listener) = 0;

 protected:
  ~EventCore() = default;
};

}  // namespace detail

// One subscription. Copies refer to the same listener; an empty or stale one does nothing.
class Connection {
 public:
  Connection() = default;
  Connection(std::weak_ptr<detail::EventCore> event, std::weak_ptr<detail::ListenerCore> listener, ListenerId token)
      : _event(std::move(event)), _listener(std::move(listener)), _token(token) {}

  // The listener is still subscribed and its event and owner are alive.
  bool Connected() const {
    auto listener = _listener.lock();
    return listener && listener->Live() && !_event.expired();
  }
  void Disconnect() {
    if (auto listener = _listener.lock()) {
      listener->disconnected.store(true, std::memory_order_release);
      if (auto event = _event.lock()) event->Erase(listener.get());
    }
    _listener.reset();
    _event.reset();
  }

  ListenerId token() const { return _token; }
  // So that token code reads as it did: `ListenerId id = e.Subscribe(f); e.Unsubscribe(id);`.
  operator ListenerId() const { return _token; }  // NOLINT: implicit on purpose

 private:
  std::weak_ptr<detail::EventCore> _event;
  std::weak_ptr<detail::ListenerCore> _listener;
  ListenerId _token = 0;
};

// The subscribing side of an event: subscribe and unsubscribe, never raise. Event (anyone
// raises) and OwnedEvent (only the owner raises) add the raising side.
template <class... Args>
class EventSink {
 public:
  EventSink(const EventSink&) = delete;
  EventSink& operator=(const EventSink&) = delete;

  // A member function of an owner.
  template <auto Method, class C>
  Connection Subscribe(C* owner) {
    auto l = std::make_shared<Listener>();
    l->key = Key(&CallMember<Method, C>);
    l->owner = const_cast<void*>(static_cast<const void*>(owner));
    l->call = &CallMember<Method, C>;
    if constexpr (std::is_base_of_v<Object, C>) {
      if (owner) l->life = static_cast<const Object*>(owner)->LifeHandle();
    }
    return Add(std::move(l));
  }
  template <auto Method, class C>
  void Unsubscribe(C* owner) {
    RemoveLast(Key(&CallMember<Method, C>), owner);
  }

  // A free or static function.
  template <auto Function>
  Connection Subscribe() {
    auto l = std::make_shared<Listener>();
    l->key = Key(&CallFree<Function>);
    l->call = &CallFree<Function>;
    return Add(std::move(l));
  }
  template <auto Function>
  void Unsubscribe() {
    RemoveLast(Key(&CallFree<Function>), nullptr);
  }

  // Any callable, identified by its connection or the connection's token. When owner is
  // given, the listener is dropped once the owner is destroyed.
  Connection Subscribe(std::function<void(Args...)> function, const Object* owner = nullptr) {
    auto l = std::make_shared<Listener>();
    l->function = std::move(function);
    if (owner) l->life = owner->LifeHandle();
    return Add(std::move(l));
  }
  void Unsubscribe(ListenerId token) {
    if (token == 0) return;
    State& s = S();
    std::lock_guard lock(s.mutex);
    for (auto it = s.listeners.rbegin(); it != s.listeners.rend(); ++it) {
      if ((*it)->token == token) {
        s.listeners.erase(std::next(it).base());
        return;
      }
    }
  }

  std::size_t Count() const {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return static_cast<std::size_t>(
        std::count_if(s.listeners.begin(), s.listeners.end(), [](const auto& l) { return l->Live(); }));
  }
  bool Empty() const { return Count() == 0; }

 protected:
  // Constant-initialised, so a static event is usable before any dynamic initialisation.
  constexpr EventSink() = default;
  ~EventSink() = default;

  void Raise(Args... args) {
    std::vector<std::shared_ptr<Listener>> snapshot;
    {
      State& s = S();
      std::lock_guard lock(s.mutex);
      std::erase_if(s.listeners, [](const auto& l) { return !l->Live(); });
      snapshot = s.listeners;
    }
    // Only the snapshot from here on: a listener may destroy the event itself.
    for (const auto& l : snapshot) {
      if (!l->Live()) continue;
      if (l->call)
        l->call(l->owner, args...);
      else
        l->function(args...);
    }
  }

  void Clear() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.listeners.clear();
  }

 private:
  struct Listener : detail::ListenerCore {
    const void* key = nullptr;  // the trampoline, naming the operation
    void* owner = nullptr;
    void (*call)(void*, Args...) = nullptr;
    std::function<void(Args...)> function;
  };

  // Shared with the connections, which hold it weakly.
  struct State final : detail::EventCore {
    mutable std::mutex mutex;
    std::vector<std::shared_ptr<Listener>> listeners;
    ListenerId nextToken = 0;
    void Erase(const detail::ListenerCore* listener) override {
      std::lock_guard lock(mutex);
      auto it = std::find_if(listeners.begin(), listeners.end(), [&](const auto& l) { return l.get() == listener; });
      if (it != listeners.end()) listeners.erase(it);
    }
  };

  template <auto Method, class C>
  static void CallMember(void* owner, Args... args) {
    (static_cast<C*>(owner)->*Method)(args...);
  }
  template <auto Function>
  static void CallFree(void*, Args... args) {
    Function(args...);
  }
  static const void* Key(void (*trampoline)(void*, Args...)) { return reinterpret_cast<const void*>(trampoline); }

  State& S() const {
    std::call_once(_once, [this] { _state = std::make_shared<State>(); });
    return *_state;
  }

  Connection Add(std::shared_ptr<Listener> l) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    l->token = ++s.nextToken;
    s.listeners.push_back(l);
    return Connection(_state, l, l->token);
  }

  void RemoveLast(const void* key, const void* owner) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    for (auto it = s.listeners.rbegin(); it != s.listeners.rend(); ++it) {
      if ((*it)->key == key && (*it)->owner == owner) {
        s.listeners.erase(std::next(it).base());
        return;
      }
    }
  }

  mutable std::once_flag _once;
  mutable std::shared_ptr<State> _state;
};

// An event that any code may raise.
template <class... Args>
class Event : public EventSink<Args...> {
 public:
  constexpr Event() = default;
  using EventSink<Args...>::Raise;
  using EventSink<Args...>::Clear;
};

// The tests' one door to raising an owner's event (defined by the test support only).
struct EventTestAccess;

// An event that only its owning class raises; everyone else sees the sink.
//   class LevelManager { public: static OwnedEvent<LevelManager, bool> LevelDataLoaded; };
template <class Owner, class... Args>
class OwnedEvent : public EventSink<Args...> {
 public:
  constexpr OwnedEvent() = default;

 private:
  friend Owner;
  friend struct EventTestAccess;
  using EventSink<Args...>::Raise;
  using EventSink<Args...>::Clear;
};

}  // namespace engine
