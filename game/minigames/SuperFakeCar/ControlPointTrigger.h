#pragma once
// The tappable part of a control point: its box collider takes taps while it is on, and its
// input handler's press reaches the point (with a touch particle at the tap).
#include "game/framework/input/GenericInputHandler.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/ScopedConnections.h"

namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts {

class ControlPoint;

class ControlPointTrigger : public engine::Behaviour {
 public:
  using PointerData = MiniGameSystem::Input::PointerData;

  ControlPointTrigger() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<ControlPoint> _controlPoint;
  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _genericInputHandler;
  engine::Ref<engine::Collider> _collider;

  // From now on listens to its input handler's press while enabled (so again after the host's
  // pause re-enables it).
  void Init();
  void OnTap(const PointerData& data);
  void Trigger_Enabled();
  void Trigger_Disabled();
 private:
  engine::ScopedConnections _press;
};

}  // namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts
