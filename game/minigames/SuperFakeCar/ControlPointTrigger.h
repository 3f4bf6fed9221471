#pragma once
// The tappable part of a control point: its box collider takes taps while it is on, and its
// input handler's press reaches the point (with a touch particle at the tap).
#include "game/framework/input/GenericInputHandler.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"

namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts {

class ControlPoint;

class ControlPointTrigger : public engine::Behaviour {
 public:
  using PointerData = MiniGameSystem::Input::PointerData;

  ControlPointTrigger() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<ControlPoint> _controlPoint;
  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _genericInputHandler;
  engine::Ref<engine::Collider> _collider;

  // Listens to its input handler's press.
  void Init();
  void OnTap(const PointerData& data);
  void Trigger_Enabled();
  void Trigger_Disabled();
  // Stops listening.
  void OnDisable() override;

 private:
  bool _listening = false;
};

}  // namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts
