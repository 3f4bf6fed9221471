#pragma once
// A loose rope head of the opened robot, dragged by its own touch area within its bounds (x
// against the finger, a hundredth of a unit a pixel): released, it springs back home with a
// warning haptic; touching the slot of its own kind it seats itself and reports it.
#include "game/framework/input/GenericInputHandler.h"
#include "game/minigames/RoombaRope/RoombaRopeTypes.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Transform.h"

namespace MiniGames::RoombaRope_Minigame::RoombaRopeScripts {

class RoombaRope_RopeHeadController : public engine::Behaviour {
 public:
  using PointerData = MiniGameSystem::Input::PointerData;
  static constexpr float UnitsPerPixel = 0.01f;
  static constexpr float HomeSeconds = 0.1f;
  static constexpr float SeatSeconds = 0.2f;

  RoombaRope_RopeHeadController() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<RoombaRope_RopeHeadController> OnPlaced;
  RoombaRopeScripts::RopeType RopeType = RoombaRopeScripts::RopeType::Type1;
  engine::Ref<engine::Transform> _targetFitPos;
  float _minX = 0, _maxX = 0, _minY = 0, _maxY = 0;
  float _lerpMultiplier = 1;

  bool IsEnabled() const { return _isEnabled; }
  void SetActivationForInput(bool enabled) { _isEnabled = enabled; }
  const engine::Vector3& InitPos() const { return _initPos; }

  void Initialize();
  void Dispose();
  void OnSelect(const PointerData& pointer);
  void OnDrag(const PointerData& pointer);
  void OnRelease(const PointerData& pointer);

  void OnTriggerEnter(engine::Collider* other) override;
  void OnDestroy() override { Dispose(); }

 private:
  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _inputHandler;
  bool _isEnabled = false;
  engine::Vector3 _initPos{0.0f};
};

}  // namespace MiniGames::RoombaRope_Minigame::RoombaRopeScripts
