#pragma once
// Moves the injector over the table: each drag moves a target by the finger's movement in
// pixels times the step size (screen x to x, screen y to depth z) within the bounds, and
// while the controller is enabled the injector follows the target on a critically damped
// spring every frame. A press gives a light haptic. It listens to its input from its start.
#include "game/framework/input/GenericInputHandler.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/Transform.h"

namespace MiniGames::AtomMaster_Minigame::AtomMasterScripts {

class InjectorController : public engine::Behaviour {
 public:
  using PointerData = MiniGameSystem::Input::PointerData;

  InjectorController() { SetFrameCallbacks(engine::CallbackUpdate); }

  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _inputManager;
  engine::Ref<engine::GameObject> _movingObject;
  engine::Ref<engine::Transform> _targetPosWithoutLerp;
  float _sensitivity = 10;
  float _stepSize = 0.1f;
  float _xMin = -1, _xMax = 1;
  // Bounds of the target's z: the screen's vertical maps to depth.
  float _yMin = -1, _yMax = 1;
  engine::Vector3 _charModelPos{0.0f};
  engine::Vector3 _velocity{0.0f};

  MiniGameSystem::Input::GenericInputHandler* InputManager() const { return _inputManager.Get(); }

  void Move(const PointerData& pointer);
  void OnObjectSelected(const PointerData& pointer);
  void OnObjectRelease(const PointerData&) {}
  // Stops listening to the input; nothing in code calls it.
  void Dispose() { _connections.DisconnectAll(); }

  void Start() override;
  void Update() override;

 private:
  engine::ScopedConnections _connections;
};

}  // namespace MiniGames::AtomMaster_Minigame::AtomMasterScripts
