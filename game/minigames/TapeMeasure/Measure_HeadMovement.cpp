/*
 * Moves the tape's end and reacts to the points it touches. Each frame Update eases toward the
 * target, shows or hides a segment, then sends the new length to the display. Touching a near
 * point starts that display feed for the point's dimension; touching a far one stops it and
 * commits the value.
 */
#include "game/minigames/TapeMeasure/Measure_HeadMovement.h"

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/Time.h"

namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts {

using MiniGameSystem::Managers::VibrationManager;

void Measure_TapePiece::SetMesh(bool shown) {
  if (_container) _container->SetActive(shown);
  // Segment 1 gives 0.5, segment 10 about 0.74, and segment 20 or beyond 1.0. The haptic plays on
  // hiding as well as on showing.
  const float t = engine::Mathf::Clamp01(static_cast<float>(id - 1) / (20.0f - 1.0f));
  VibrationManager::TransientVibration(0.9f, engine::Mathf::Lerp(0.5f, 1.0f, t));
}

// Null for an index outside the list, which lets Update ask beyond either end.
Measure_TapePiece* Measure_HeadMovement::Piece(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= _pieces.size()) return nullptr;
  return _pieces[static_cast<std::size_t>(index)].Get();
}

void Measure_HeadMovement::Update() {
  if (updateGO) {
    engine::Transform* t = transform();
    const engine::Vector3 at = t->localPosition();
    const engine::Vector3 to(_targetDistance, 0, 0);
    // At 60 frames a second this covers 0.15 of the remaining gap: from 0 toward 2, the first step
    // is 0.3. The clamp keeps a frame longer than 1/9 s from overshooting.
    t->SetLocalPosition(at + (to - at) * engine::Mathf::Clamp01(engine::Time::deltaTime() * FollowRate));
    // _nextPieceIndex is the first segment not yet shown. It never drops below 1 here, so segment
    // 0 is never hidden; a fast pull catches up over several frames.
    const float x = t->localPosition().x;
    // Past the last segment there is none to show.
    if (auto* next = Piece(_nextPieceIndex); next && x > next->transform()->localPosition().x) {
      next->SetMesh(true);
      ++_nextPieceIndex;
    } else if (auto* before = Piece(_nextPieceIndex - 1); before && _nextPieceIndex != 1 && x < before->transform()->localPosition().x) {
      before->SetMesh(false);
      --_nextPieceIndex;
    }
  }
  if (onControl && _device) _device->UpdateDevice(transform()->localPosition().x, currentDimension);
}

void Measure_HeadMovement::OnTriggerEnter(engine::Collider* other) {
  if (stopCollision || !other) return;
  auto* point = other->gameObject()->GetComponent<Measure_SnapPoint>();
  if (!point) return;
  if (!_tutorClosed) {
    _tutorClosed = true;
    if (_tutor) _tutor->SetActive(false);
  }
  _snapPoint = point;
  if (point->waitForDone) {
    VibrationManager::Vibrate(engine::HapticTypes::Success);
    onControl = false;
    // The value goes to the level before SnapTape, whose event can complete the dimension.
    if (_device) _device->DoneMeasurment();
  } else {
    updateGO = true;
    onControl = true;
    currentDimension = point->_dimension;
    VibrationManager::Vibrate(engine::HapticTypes::MediumImpact);
  }
  point->SnapTape();
}

}  // namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts
