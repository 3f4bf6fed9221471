/*
 * Moves a card between its home, free dragging and the terminal's slot. Pointer calls set targets
 * and start short snaps, while Update eases a selected card toward those targets and runs the zone
 * checks. _isOnOut stands for free dragging, _isOnSwipe and _canSlide for the slot. InitOnActivate
 * has to run before any release, as it records the home pose that Released returns to.
 */
#include "game/minigames/FakeCreditCard/FakeCCardController.h"

#include <cmath>

#include "game/framework/input/InputPositionUtil.h"
#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/FakeCreditCard/FakeCreditCardMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeCreditCard_Minigame::FakeCreditCardScripts {

using MiniGameSystem::Managers::VibrationManager;

void FakeCCardController::InitOnActivate() {
  _targetPosition = _startPosition = transform()->position();
  _startRotation = transform()->eulerAngles();
  OnSwipe.Subscribe<&FakeCCardController::OnSwipePosition>(this);
}

void FakeCCardController::OnSwipePosition(const PointerData& data) {
  _firstSwipePosition = data.position;
  // Unsubscribing after the first sample keeps later ones from shifting the origin that the
  // pull-out distance is measured from.
  OnSwipe.Unsubscribe<&FakeCCardController::OnSwipePosition>(this);
}

void FakeCCardController::CheckContinuousHaptic() {
  if (!_isContinuousHaptic) return;
  _isContinuousHaptic = false;
  VibrationManager::StopContinuousHaptic();
  VibrationManager::StopAllHaptics();
}

void FakeCCardController::OnObjectSelected(const PointerData& data) {
  if (IsDisabled) return;
  CheckContinuousHaptic();
  VibrationManager::ContinuousHaptic(0.1f, 0.1f, HapticSeconds, this, false);
  _isContinuousHaptic = true;
  _isSelected = true;
  CalculatePosition(data);
  _moveTween = MiniGameSystem::LTweenExtension::GetWrapped(engine::Tween::Move(gameObject(), _targetPosition, SnapSeconds), gameObject());
}

void FakeCCardController::OnObjectDragged(const PointerData& data) {
  if (IsDisabled) return;
  // The snap begun on selection would otherwise keep pulling toward the place of the press while
  // Update follows the finger.
  _moveTween.Cancel(false);
  CalculatePosition(data);
}

void FakeCCardController::OnObjectReleased(const PointerData&) {
  if (IsDisabled) return;
  // Raised here and not in Released, so listeners hear of the player letting go but not of a card
  // sent home by code.
  OnReleased.Raise();
  _isSelected = false;
  Released(nullptr);
}

void FakeCCardController::CalculatePosition(const PointerData& data) {
  if (!_isOnSwipe) {
    auto* game = FakeCreditCardMinigameManager::Instance.Get();
    const auto point = MiniGameSystem::Input::InputPositionUtil::ScreenToWorldPosition(
        data.position, game ? game->MiniGameCamera() : nullptr, _offsetY);
    // With no point under the pointer, the last target stays in force.
    if (!point) return;
    _targetPosition = *point;
    _targetPosition.x = engine::Mathf::Clamp(_targetPosition.x, _xMinClamp, _xMaxClamp);
    _targetPosition.z = engine::Mathf::Clamp(_targetPosition.z, _zMinClamp, _zMaxClamp);
    return;
  }
  OnSwipe.Raise(data);
  // Only movement toward smaller x counts: with a first x of 500 and a delta of 100, the card
  // leaves the slot at 400 or less.
  if (_firstSwipePosition.x - data.position.x >= _changeOutDelta)
    LeaveSlot();
  else
    Swipe(data);
}

void FakeCCardController::LeaveSlot() {
  if (!_outSwipePosition) return;
  const auto out = _outSwipePosition->position();
  engine::Ref<FakeCCardController> self(this);
  engine::Tween::MoveY(gameObject(), out.y, SnapSeconds);
  engine::Tween::MoveX(gameObject(), out.x, SnapSeconds).SetOnComplete([self] {
    // Free dragging resumes when the x move ends; Update then sees the flag and clears the two
    // slot flags.
    if (self) self->_isOnOut = true;
  });
  engine::Tween::Rotate(gameObject(), _outSwipePosition->eulerAngles(), OutTurnSeconds);
}

void FakeCCardController::Swipe(const PointerData& data) {
  // The card slides along its own right axis: a y delta of 10 with a step of 0.01 shifts the
  // target by 0.1 against that axis, before z is clamped to the slot.
  _swipeTargetPos = transform()->position() - transform()->right() * (data.delta.y * _stepValue);
  _swipeTargetPos.z = engine::Mathf::Clamp(_swipeTargetPos.z, _slideMinClamp, _slideMaxClamp);
  // Normalizing leaves direction without speed: a drag purely along +y gives a strength of 0.7,
  // one purely along x gives 0.1.
  const float vertical = engine::Vec::Normalize(data.delta).y;
  const float strength = 0.1f + 0.6f * vertical;
  VibrationManager::UpdateContinuousHaptic(strength, strength, HapticSeconds, false);
  // This checks where the card is now, not the target just set, so payment waits for a drag sample
  // after the card itself has come near the end.
  if (_cardBehaviour) _cardBehaviour->SlidePayment(this);
}

bool FakeCCardController::InSlotEntryZone() const {
  const auto at = transform()->position();
  return std::abs(at.x - _triggerChangePosition.x) <= _changeDistanceX && std::abs(at.z - _triggerChangePosition.z) <= _changeDistanceZ;
}

void FakeCCardController::EnterSlot() {
  OnSlidePay.Raise();
  _isOnOut = false;
  if (!_changeSwipePosition) return;
  engine::Ref<FakeCCardController> self(this);
  engine::Tween::Rotate(gameObject(), _changeSwipePosition->eulerAngles(), SnapSeconds);
  engine::Tween::Move(gameObject(), _changeSwipePosition->position(), SnapSeconds).SetOnComplete([self] {
    if (!self) return;
    // Sliding starts when the snap is over, with the card's own place as the first target, so
    // there is no jump.
    self->_isOnSwipe = true;
    self->_canSlide = true;
    self->_swipeTargetPos = self->transform()->position();
  });
}

void FakeCCardController::Update() {
  if (!_isSelected || IsDisabled) return;
  const float dt = engine::Time::deltaTime();
  // The _isOnSwipe test keeps a card already in the slot from entering again while it is still
  // inside the entry zone.
  if (InSlotEntryZone() && !_isOnSwipe) {
    EnterSlot();
  } else if (_isOnOut) {
    _isOnSwipe = false;
    _canSlide = false;
    transform()->SetPosition(engine::Vec::Lerp(transform()->position(), _targetPosition, engine::Mathf::Clamp01(_dragSpeed * dt)));
    if (_cardBehaviour) _cardBehaviour->CheckContactless(this);
  }
  if (_canSlide) {
    // A 0.02 s frame gives about 0.039 s of smoothing, and longer frames give more, up to a limit
    // of 1 s.
    const float smoothTime = 1.0f - std::exp(-2.0f * dt);
    transform()->SetPosition(engine::Vec::SmoothDamp(transform()->position(), _swipeTargetPos, _refVel, smoothTime, dt));
  }
}

void FakeCCardController::Released(std::function<void()> onComplete) {
  CheckContinuousHaptic();
  // A snap into or out of the slot still under way must not finish after the card went home.
  engine::Tween::Cancel(gameObject());
  _moveTween.Cancel(false);
  engine::Tween::Move(gameObject(), _startPosition, SnapSeconds).SetOnComplete([onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
  });
  engine::Tween::Rotate(gameObject(), _startRotation, SnapSeconds);
  _isOnSwipe = false;
  _canSlide = false;
  _isOnOut = true;
  // Without this, Update could draw the card back to the finger's last position once it is enabled
  // again.
  _targetPosition = _startPosition;
}

void FakeCCardController::StopController(std::function<void()> onComplete) {
  // The card stays locked after it is home, until IsDisabled is cleared from outside.
  IsDisabled = true;
  Released(std::move(onComplete));
}

// Restores the free-drag state and the home target without moving the card or stopping its tweens.
void FakeCCardController::Reset() {
  _isOnSwipe = false;
  _isOnOut = true;
  _targetPosition = _startPosition;
}

}  // namespace MiniGames::FakeCreditCard_Minigame::FakeCreditCardScripts
