#pragma once
// The magnet tool: control on (the finger moves it, a held touch opens its collect zone) and
// off, the items its magnet takes and drops, and the drop counter of the collection area. A
// touch that begins within 0.35 s of the last accepted one is refused: its drag still moves
// the tool, but no zone, particles or haptic, and its release does nothing.
#include "game/framework/input/GenericInputHandler.h"
#include "game/minigames/LightweightFake/ToolParts.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ScopedConnections.h"

namespace MiniGames::LightweightFakes_Minigame::LightweightFakesScripts {

using MiniGameSystem::Input::GenericInputHandler;
using MiniGameSystem::Input::PointerData;

class ToolController : public engine::Behaviour {
 public:
  static constexpr float SelectionBusySeconds = 0.35f;

  ToolController() { SetFrameCallbacks(engine::CallbackUpdate); }

  engine::Ref<ToolMovement> _toolMovement;
  engine::Ref<ToolVisual> _toolVisual;
  engine::Ref<ToolTrigger> _toolTrigger;
  engine::Ref<ToolMagnet> _toolMagnet;

  engine::OwnedEvent<ToolController> OnUpdate;

  void Init(GenericInputHandler* inputHandler);
  void Control_Enabled();
  void Control_Disabled();
  void Model_Show() {
    if (_toolVisual) _toolVisual->Model_Show();
  }
  void Model_Hide() {
    if (_toolVisual) _toolVisual->Model_Hide();
  }
  void OnSelected(const PointerData& pointer);
  void OnReleased(const PointerData& pointer);
  // Puts the item on the magnet and raises the fill bar's target.
  void Magnify(CollectibleObject* item);
  // The last item to arrive leaves the magnet for the controller's drop.
  void ReleaseCollectiblesIfHasOne();

  bool ControlEnabled() const { return _control.Count() > 0; }
  bool Selected() const { return _selected; }
  bool SelectionBusy() const { return _selectionFuncIsBusy; }

  void Update() override { OnUpdate.Raise(); }

 private:
  void UpdateFillTarget();

  engine::Ref<GenericInputHandler> _inputHandler;
  engine::ScopedConnections _control;
  bool _selected = false;
  bool _selectionFuncIsBusy = false;
};

// On the tool, beside its collider: each physics step spent touching a collection area
// counts; every _releaseTargetFrameDuration of them the magnet drops one item. The count is
// kept when the tool leaves the area.
class ToolMovementAreaTrigger : public engine::Behaviour {
 public:
  ToolMovementAreaTrigger() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<ToolController> _toolController;
  int _releaseTargetFrameDuration = 10;

  void OnTriggerStay(engine::Collider* other) override;
  int TriggerStayCounter() const { return _triggerStayCounter; }

 private:
  int _triggerStayCounter = 0;
};

}  // namespace MiniGames::LightweightFakes_Minigame::LightweightFakesScripts
