/*
 * Turns pointer events into brushing: a press or drag starts the animation and shows the painter,
 * a release ends both, and drags also move the tool. While _checkCounter is set, Update asks the
 * rock to check its paint counter once a frame. Pointer events are ignored unless _isActive is
 * set, and Dispose clears both flags before the brush shrinks away. Haptics come from an animation
 * event, registered in Awake and removed in OnDestroy under the same object, name and owner.
 */
#include "game/minigames/FootprintDetector/FootprintDetectorBrushController.h"

#include <functional>

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/FootprintDetector/FootprintDetectorObjectBehaviour.h"
#include "platform/engine/animation/AnimationEventHandlers.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts {

using MiniGameSystem::Managers::VibrationManager;

void FootprintDetectorBrushController::Awake() {
  engine::Ref<FootprintDetectorBrushController> self(this);
  if (_animator)
    engine::AnimationEventHandlers::Register(_animator->gameObject(), HapticEvent, this, std::function<void(float)>([self](float sharpness) {
                                               if (self) self->TransientHaptic(sharpness);
                                             }));
}

void FootprintDetectorBrushController::OnDestroy() {
  if (_animator) engine::AnimationEventHandlers::Unregister(_animator->gameObject(), HapticEvent, this);
}

void FootprintDetectorBrushController::Initialize(GenericInputHandler* inputHandler, FootprintDetectorObjectBehaviour* objectBehaviour) {
  _objectBehaviour = objectBehaviour;
  // Hidden at the start so that nothing is painted before the first press; Brushing shows it.
  if (_painterParent) _painterParent->SetActive(false);
  Listen(inputHandler);
}

void FootprintDetectorBrushController::Dispose() {
  _checkCounter = false;
  _isActive = false;
  StopListening();
  engine::GameObject* moved = Moved()->gameObject();
  // Cancel has to come before the new tween, since it would otherwise stop the shrinking as well;
  // it ends earlier tweens on the same object.
  engine::Tween::Cancel(moved);
  engine::Ref<engine::GameObject> brush(gameObject());
  engine::Tween::Scale(moved, engine::Vector3(0.0f), LeaveSeconds).SetEase(engine::Ease::InBack).SetOnComplete([brush] {
    // The object is switched off only after the shrink, because doing it at once would hide the
    // exit; the reference covers a brush destroyed during the tween.
    if (brush) brush->SetActive(false);
  });
}

void FootprintDetectorBrushController::Brushing(bool on) {
  if (_animator) _animator->SetBool(BrushingParameter, on);
  if (_painterParent) _painterParent->SetActive(on);
}

void FootprintDetectorBrushController::OnSelect(const PointerData&) {
  if (!_isActive) return;
  VibrationManager::Vibrate(VibrationManager::HapticTypes::LightImpact);
  Brushing(true);
  _checkCounter = true;
}

void FootprintDetectorBrushController::OnDrag(const PointerData& data) {
  if (!_isActive) return;
  // A drag can arrive without an accepted press, for example when the finger went down before the
  // brush became active, so brushing is started here too.
  if (!_checkCounter) {
    _checkCounter = true;
    Brushing(true);
  }
  Move(data);
}

void FootprintDetectorBrushController::OnRelease(const PointerData&) {
  if (!_isActive) return;
  Brushing(false);
  _checkCounter = false;
}

void FootprintDetectorBrushController::Update() {
  if (_checkCounter && _objectBehaviour) _objectBehaviour->CheckPaintCounter();
}

void FootprintDetectorBrushController::TransientHaptic(float sharpness) { VibrationManager::TransientVibration(1, sharpness); }

}  // namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts
