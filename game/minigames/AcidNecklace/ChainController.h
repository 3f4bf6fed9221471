#pragma once
// Drags one necklace: each drag step moves a target by the finger's movement in pixels times
// the step size, within the bounds, and the moving object follows it on a smoothed spring
// every frame until the controller is disposed. It listens to its input from its start (the
// first time it is enabled). Dispose stops it and shrinks the necklace away.
#include "game/framework/input/GenericInputHandler.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace MiniGames::AcidNecklace_Minigame::AcidNecklaceScripts {

class ChainController : public engine::Behaviour {
 public:
  using PointerData = MiniGameSystem::Input::PointerData;
  static constexpr float DisposeSeconds = 0.25f;

  ChainController() { SetFrameCallbacks(engine::CallbackUpdate); }

  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _inputManager;
  engine::Ref<engine::GameObject> Chain;
  engine::Ref<engine::GameObject> _movingObject;
  engine::Ref<engine::Transform> _targetPosWithoutLerp;
  float _sensitivity = 10;
  float _stepSize = 0.1f;
  float _xMin = -1, _xMax = 1;
  float _yMin = -1, _yMax = 1;
  engine::Vector3 _charModelPos{0.0f};
  engine::Vector3 _velocity{0.0f};

  MiniGameSystem::Input::GenericInputHandler* InputManager() const { return _inputManager.Get(); }
  bool Disposed() const { return _disposed; }

  void Move(const PointerData& pointer);
  void OnObjectSelected(const PointerData& pointer);
  void OnObjectRelease(const PointerData&) {}
  void Dispose();

  void Start() override;
  void Update() override;
  void OnDestroy() override { Unsubscribe(); }

 private:
  void Unsubscribe();

  bool _disposed = false;
  bool _subscribed = false;
};

}  // namespace MiniGames::AcidNecklace_Minigame::AcidNecklaceScripts
