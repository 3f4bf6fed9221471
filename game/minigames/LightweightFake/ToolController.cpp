/*
 * Turns pointer events into tool actions and passes items between the magnet and the controller.
 * Init stores the input handler and must come before Control_Enabled, which connects press,
 * release and drag to it and the follow movement to the tool's own frame event. An accepted press
 * switches on the collect zone; items arrive through Magnify and leave through the area trigger at
 * the bottom, and both paths refresh the fill bar's target.
 */
#include "game/minigames/LightweightFake/ToolController.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/LightweightFake/CollectibleObject.h"
#include "game/minigames/LightweightFake/Controller.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::LightweightFakes_Minigame::LightweightFakesScripts {

using MiniGameSystem::Managers::VibrationManager;

void ToolController::Init(GenericInputHandler* inputHandler) {
  _inputHandler = inputHandler;
  if (_toolMagnet) _toolMagnet->Init();
}

void ToolController::Control_Enabled() {
  // Clearing first lets this be called repeatedly; otherwise each handler would be subscribed
  // twice and a drag would move the target double.
  _control.DisconnectAll();
  if (_inputHandler) {
    _control += _inputHandler->OnSelect.Subscribe<&ToolController::OnSelected>(this);
    _control += _inputHandler->OnRelease.Subscribe<&ToolController::OnReleased>(this);
    if (_toolMovement) _control += _inputHandler->OnDrag.Subscribe<&ToolMovement::MoveTargetDirect_Z>(_toolMovement.Get());
  }
  if (_toolMovement) _control += OnUpdate.Subscribe<&ToolMovement::MoveObjectWithLerp>(_toolMovement.Get());
}

void ToolController::Control_Disabled() { _control.DisconnectAll(); }

void ToolController::OnSelected(const PointerData&) {
  if (_selectionFuncIsBusy) return;
  _selected = true;
  _selectionFuncIsBusy = true;
  engine::Ref<ToolController> self(this);
  engine::Tween::DelayedCall(gameObject(), SelectionBusySeconds, [self] {
    // The Ref is tested because the tool may be gone by the time the delay ends.
    if (self) self->_selectionFuncIsBusy = false;
  });
  if (_toolVisual) _toolVisual->Particles_Show(true);
  if (_toolTrigger) _toolTrigger->gameObject()->SetActive(true);
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Selection);
}

void ToolController::OnReleased(const PointerData&) {
  if (!_selected) return;
  _selected = false;
  if (_toolTrigger) _toolTrigger->gameObject()->SetActive(false);
  if (_toolVisual) _toolVisual->Particles_Show(false);
  VibrationManager::Vibrate(VibrationManager::HapticTypes::MediumImpact);
}

void ToolController::Magnify(CollectibleObject* item) {
  if (!_toolMagnet || !item) return;
  _toolMagnet->_magnifiedCollectibleList.emplace_back(item);
  UpdateFillTarget();
  if (auto* controller = Controller::Instance.Get()) controller->OnCollectibleMagnified();
}

void ToolController::ReleaseCollectiblesIfHasOne() {
  if (!_toolMagnet) return;
  auto& held = _toolMagnet->_magnifiedCollectibleList;
  if (!held.empty()) {
    // Copied before pop_back, which destroys the list's own Ref. The item is off the list before
    // the controller hears of it, so a count read during that call already excludes it.
    engine::Ref<CollectibleObject> item = held.back();
    held.pop_back();
    if (auto* controller = Controller::Instance.Get(); controller && item) controller->OnCollectibleCollected(item.Get());
  }
  UpdateFillTarget();
}

void ToolController::UpdateFillTarget() {
  if (!_toolVisual || !_toolMagnet || _toolMagnet->MagnetMaxSize() <= 0) return;
  // The casts keep the fraction: 2 items on 3 slots give about 0.67, where integer division would
  // give 0. The size test above prevents a division by zero before Init or with no slots.
  _toolVisual->_fillRendererTarget =
      static_cast<float>(_toolMagnet->MagnetCurrentSize()) / static_cast<float>(_toolMagnet->MagnetMaxSize());
}

void ToolMovementAreaTrigger::OnTriggerStay(engine::Collider* other) {
  if (!other || !other->gameObject()->GetComponent<CollectionAreaTrigger>()) return;
  // With the default of 10, nine steps only count and the tenth resets the counter and drops one
  // item, so three held items take 30 steps.
  if (++_triggerStayCounter < _releaseTargetFrameDuration) return;
  _triggerStayCounter = 0;
  if (_toolController) _toolController->ReleaseCollectiblesIfHasOne();
}

}  // namespace MiniGames::LightweightFakes_Minigame::LightweightFakesScripts
