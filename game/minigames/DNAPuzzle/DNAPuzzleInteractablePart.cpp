/*
 * Turns the handler's select, drag and release into the moves of one piece between its home and
 * the slots. The trigger callbacks gather the empty slots under the piece; release picks one,
 * reserves it and starts the move, and SnapCheck judges the piece when that move ends. _isEnabled
 * gates all of these inputs, while _targetSlotToSnap carries the reserved slot from release to the
 * check and on to the next touch. Initialize has to run while the piece still stands at home,
 * since it records that place.
 */
#include "game/minigames/DNAPuzzle/DNAPuzzleInteractablePart.h"

#include <algorithm>
#include <limits>

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::DNAPuzzle_Minigame::DNAPuzzleScripts {

using MiniGameSystem::Managers::VibrationManager;

void DNAPuzzleInteractablePart::Initialize() {
  _initPos = transform()->localPosition();
  // Old connections go first, so a second Initialize does not make one touch count twice.
  _input.DisconnectAll();
  if (!_genericInputHandler) return;
  _input += _genericInputHandler->OnDrag.Subscribe<&DNAPuzzleInteractablePart::OnDrag>(this);
  _input += _genericInputHandler->OnRelease.Subscribe<&DNAPuzzleInteractablePart::OnRelease>(this);
  _input += _genericInputHandler->OnSelect.Subscribe<&DNAPuzzleInteractablePart::OnSelect>(this);
}

void DNAPuzzleInteractablePart::Dispose() {
  _input.DisconnectAll();
  _isEnabled = false;
  // The pulse of a wrong piece loops until cancelled and would fight the fade below.
  CancelTweens();
  if (!_placed) engine::Tween::Scale(gameObject(), engine::Vector3(0.0f), DisposeSeconds).SetEase(engine::Ease::InBack);
  if (_strokeSprite) engine::Tween::ColorTo(_strokeSprite->gameObject(), engine::Color::Clear(), DisposeSeconds);
}

void DNAPuzzleInteractablePart::CancelTweens() {
  engine::Tween::Cancel(gameObject());
  if (_strokeSprite) engine::Tween::Cancel(_strokeSprite->gameObject());
}

void DNAPuzzleInteractablePart::OnSelect(const PointerData&) {
  if (!_isEnabled) return;
  engine::Tween::Cancel(gameObject());
  VibrationManager::Vibrate(VibrationManager::HapticTypes::LightImpact);
  // Taking a piece out of a wrong slot opens that slot again, for this piece or another.
  if (_targetSlotToSnap) _targetSlotToSnap->SetEmptiness(true);
}

void DNAPuzzleInteractablePart::OnDrag(const PointerData& pointer) {
  if (!_isEnabled) return;
  _isDragging = true;
  const engine::Vector3 local = transform()->localPosition();
  // 50 pixels ask for 0.5 units: from x = 0.8 with _maxX = 1 the goal 1.3 is cut to 1.
  const float x = engine::Mathf::Clamp(local.x + pointer.delta.x * DragStep, _minX, _maxX);
  const float y = engine::Mathf::Clamp(local.y + pointer.delta.y * DragStep, _minY, _maxY);
  // The factor sets how closely the piece follows: from 0.8 towards 1, a factor of 0.5 gives 0.9,
  // 1 reaches the goal and 0 leaves the piece still.
  transform()->SetLocalPosition(engine::Vec::Lerp(local, engine::Vector3(x, y, local.z), engine::Mathf::Clamp01(_lerpMultiplier)));
}

void DNAPuzzleInteractablePart::OnTriggerEnter(engine::Collider* other) {
  if (!_isEnabled || !other) return;
  auto* slot = other->gameObject()->GetComponent<DNAPuzzleSlotBehaviour>();
  if (!slot || !slot->IsSlotEmpty) return;
  // A slot is listed once however often it is entered, and the list keeps the order of touch that
  // settles ties on release.
  const bool listed = std::any_of(_interactedSlots.begin(), _interactedSlots.end(), [slot](const auto& s) { return s.Get() == slot; });
  if (!listed) _interactedSlots.emplace_back(slot);
  if (slot->SlotType == SlotType)
    VibrationManager::Vibrate(VibrationManager::HapticTypes::SoftImpact);
  else
    VibrationManager::TransientVibration(WrongSlotIntensity, WrongSlotSharpness);
}

void DNAPuzzleInteractablePart::OnTriggerExit(engine::Collider* other) {
  if (!_isEnabled || !other) return;
  auto* slot = other->gameObject()->GetComponent<DNAPuzzleSlotBehaviour>();
  if (!slot || !slot->IsSlotEmpty) return;
  std::erase_if(_interactedSlots, [slot](const auto& s) { return s.Get() == slot; });
}

void DNAPuzzleInteractablePart::OnRelease(const PointerData&) {
  if (!_isEnabled) return;
  CancelTweens();
  if (_interactedSlots.empty()) {
    if (_targetSlotToSnap) _targetSlotToSnap->SetEmptiness(true);
    GoHome();
    return;
  }
  // The nearest slot touched; on a tie the first touched.
  const engine::Vector3 local = transform()->localPosition();
  DNAPuzzleSlotBehaviour* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (const auto& slot : _interactedSlots) {
    if (!slot) continue;
    // Both positions are local, so pieces and slots must lie in the same parent space for the
    // distance and the later move to be right.
    const float d = engine::Vec::Distance(local, slot->transform()->localPosition());
    if (d < best) best = d, nearest = slot.Get();
  }
  // Emptiness is tested again, as another piece may have taken the slot since it was touched; this
  // piece then goes home.
  _targetSlotToSnap = nearest && nearest->IsSlotEmpty ? nearest : nullptr;
  if (_isDragging && _targetSlotToSnap) {
    // Reserved before the move starts, so no other piece can take the slot during the 0.2 s on the
    // way.
    _targetSlotToSnap->SetEmptiness(false);
    if (_targetSlotToSnap->SlotType == SlotType) {
      // Set after the slot is closed: with this flag on, SetEmptiness returns early and the
      // collider would stay on.
      _targetSlotToSnap->IsFilledwCorrect = true;
      // Locked now, not when the move ends: a touch during the move would cancel it and leave
      // the slot closed to every piece.
      _isEnabled = false;
    }
    engine::Ref<DNAPuzzleInteractablePart> self(this);
    engine::Tween::MoveLocal(gameObject(), _targetSlotToSnap->transform()->localPosition(), MoveSeconds)
        .SetEase(engine::Ease::Linear)
        .SetOnComplete([self] {
          if (self) self->SnapCheck();
        });
  } else {
    GoHome();
  }
  // Cleared in every branch: a touch list left over would snap a later tap into a slot the
  // piece no longer touches.
  ClearTouch();
}

void DNAPuzzleInteractablePart::GoHome() {
  // Home holds no slot: a later touch must not free one another piece has taken since.
  _targetSlotToSnap = nullptr;
  if (_strokeSprite) _strokeSprite->color = engine::Color::White();
  engine::Tween::MoveLocal(gameObject(), _initPos, MoveSeconds).SetEase(engine::Ease::Linear);
  // The pulse may have been cancelled at any size, so the outline is brought back to 0.1.
  if (_strokeSprite) engine::Tween::Scale(_strokeSprite->gameObject(), engine::Vector3(StrokeHomeScale), StrokeHomeSeconds);
}

void DNAPuzzleInteractablePart::SnapCheck() {
  if (!_targetSlotToSnap) return;
  if (_targetSlotToSnap->SlotType != SlotType) {
    if (_strokeSprite) _strokeSprite->color = engine::Color::Red();
    OnStageComplete.Raise(false);
    VibrationManager::Vibrate(VibrationManager::HapticTypes::Warning);
    if (_strokeSprite) {
      const engine::Vector3 scale = _strokeSprite->transform()->localScale();
      // An outline resting at 0.1 swings between 0.1 and 0.11 until the next release cancels it.
      engine::Tween::Scale(_strokeSprite->gameObject(), scale * PulseFactor, PulseSeconds).SetLoopPingPong();
    }
    return;
  }
  _isEnabled = false;
  if (_strokeSprite) _strokeSprite->color = engine::Color::Green();
  VibrationManager::Vibrate(VibrationManager::HapticTypes::SoftImpact);
  // Set before the events are raised: a listener that disposes of the pieces would otherwise
  // shrink this one away.
  _placed = true;
  OnStageComplete.Raise(true);
  OnPlacedCorrectly.Raise();
}

}  // namespace MiniGames::DNAPuzzle_Minigame::DNAPuzzleScripts
