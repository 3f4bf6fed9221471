#pragma once
// The event connections a component holds, written once. As a member it disconnects
// everything it holds when it is destroyed, that is with its owner:
//
//   engine::ScopedConnections _connections;
//   void Awake() override {
//     _connections += LevelManager::LevelDataLoaded.Subscribe<&Host::OnLevelDataLoaded>(this);
//     _connections += LevelManager::LevelRestarted.Subscribe([this] { Restart(); });
//   }
//
// or, for listening only while the owner is enabled, it runs the owner's connect function
// each time the owner is enabled (just before its OnEnable) and disconnects what it holds
// each time the owner is disabled (just after its OnDisable):
//
//   _whileEnabled.WhileEnabled(this, [this](engine::ScopedConnections& c) {
//     c += Input::Tapped.Subscribe<&Panel::OnTapped>(this);
//   });
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace engine {

class Behaviour;

class ScopedConnections {
 public:
  using ConnectFunction = std::function<void(ScopedConnections&)>;

  ScopedConnections() = default;
  ~ScopedConnections();
  ScopedConnections(const ScopedConnections&) = delete;
  ScopedConnections& operator=(const ScopedConnections&) = delete;

  // Holds the connection until it is disconnected here.
  ScopedConnections& operator+=(Connection connection);
  void DisconnectAll();
  // Connections held that are still connected.
  std::size_t Count() const;

  // Connects through `connect` each time the owner is enabled (at once when it is enabled
  // already) and disconnects everything held each time it is disabled. Called once, for
  // example in the owner's constructor or Awake; a later call replaces the function.
  void WhileEnabled(Behaviour* owner, ConnectFunction connect);

 private:
  friend class Behaviour;
  friend class Scene;
  // Called by the engine as the owner is enabled, disabled or destroyed.
  static void SetLive(Behaviour* owner, bool live);
  static void OwnerGone(Behaviour* owner);
  void OwnerEnabled();
  void Detach();

  std::vector<Connection> _connections;
  Ref<Behaviour> _owner;
  ConnectFunction _connect;
};

}  // namespace engine
