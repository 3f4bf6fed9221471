/*
 * Moves a bone through picking, dragging, snapping and locking. The pointer callbacks only set
 * flags and a target position; Update does the following and tests for the ghost on each dragged
 * frame. A hit runs SetPosition for the motion and then PieceOnTarget for the outcome, which
 * either locks the bone for good or schedules Reset. _isLocked guards the callbacks and Update, so
 * input cannot disturb a snap.
 */
#include "game/minigames/SkeletonExpert/SkeletonExpertPieceController.h"

#include "game/framework/input/InputPositionUtil.h"
#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/SkeletonExpert/SkeletonExpertMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::SkeletonExpert_Minigame::SkeletonExpertScripts {

using MiniGameSystem::Managers::VibrationManager;

engine::Camera* SkeletonExpertPieceController::Cam() const {
  auto* manager = SkeletonExpertMinigameManager::Instance.Get();
  return manager ? manager->MiniGameCamera() : nullptr;
}

void SkeletonExpertPieceController::InitOnActivate() {
  // Starting from the bone's own position gives the pick tween a valid target even if the first
  // projection fails.
  _targetPosition = transform()->position();
  engine::GameObject* ghost = _pieceBehaviour ? _pieceBehaviour->_targetObject.Get() : nullptr;
  if (!ghost) return;
  _targetZ = ghost->transform()->position().z + _offsetZ;
  _selectedRotation = ghost->transform()->eulerAngles();
}

void SkeletonExpertPieceController::OnObjectSelected(const PointerData& data) {
  if (_isLocked) return;
  _isSelected = true;
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Selection);
  if (_pieceBehaviour) _pieceBehaviour->GhostActive(true);
  // Kinematic while held, so that physics does not pull against the tweens and the dragging.
  if (_rigidbody) _rigidbody->isKinematic = true;
  engine::Tween::Rotate(gameObject(), _selectedRotation, TurnSeconds).SetEase(engine::Ease::InCirc);
  CalculatePosition(data);
  _moveTween = MiniGameSystem::LTweenExtension::GetWrapped(
      engine::Tween::Move(gameObject(), _targetPosition, PickSeconds).SetEase(engine::Ease::Linear), gameObject());
}

void SkeletonExpertPieceController::OnObjectDragged(const PointerData& data) {
  if (_isLocked || !_isSelected) return;
  _isDragged = true;
  // The pick tween would otherwise move the bone at the same time as Update.
  _moveTween.Cancel(false);
  CalculatePosition(data);
}

void SkeletonExpertPieceController::OnObjectReleased(const PointerData&) {
  if (_isLocked) return;
  _isDragged = false;
  _isSelected = false;
  if (_rigidbody) _rigidbody->isKinematic = false;
  if (_pieceBehaviour) _pieceBehaviour->GhostActive(false);
}

void SkeletonExpertPieceController::CalculatePosition(const PointerData& data) {
  const auto point = MiniGameSystem::Input::InputPositionUtil::ScreenToWorldPositionZ(data.position, Cam(), _targetZ);
  // Without a projected point the last target stays.
  if (!point) return;
  _targetPosition = engine::Vector3(engine::Mathf::Clamp(point->x, _xMinClamp, _xMaxClamp),
                                    engine::Mathf::Clamp(point->y, _yMinClamp, _yMaxClamp), point->z);
}

void SkeletonExpertPieceController::Update() {
  if (!_isDragged || _isLocked) return;
  // The share of the remaining gap covered this frame: at speed 10 and 0.02 s it is 0.2. A 0.2 s
  // frame would give 2, which the clamp cuts to 1, so the bone lands on the target and does not
  // pass it.
  const float t = engine::Mathf::Clamp01(_dragSpeed * engine::Time::deltaTime());
  transform()->SetPosition(engine::Vec::Lerp(transform()->position(), _targetPosition, t));
  CheckIfOnTarget();
}

void SkeletonExpertPieceController::CheckIfOnTarget() {
  if (!_pieceBehaviour || !_pieceBehaviour->CheckPosition()) return;
  SetPosition();
  PieceOnTarget(_pieceBehaviour->CheckSupporters());
}

void SkeletonExpertPieceController::SetPosition() {
  engine::GameObject* ghost = _pieceBehaviour->_targetObject.Get();
  if (!ghost) return;
  const engine::Vector3 place = ghost->transform()->position();
  float delay = 0;
  // A running tween here may be the pick-up turn, which would leave the bone half turned. It is
  // replaced by a short turn to the ghost's rotation, and the move waits for it: 0.1 + 0.15 = 0.25
  // s in all, against 0.15 s otherwise.
  if (engine::Tween::IsTweening(gameObject())) {
    engine::Tween::Cancel(gameObject());
    engine::Tween::Rotate(gameObject(), ghost->transform()->eulerAngles(), SnapTurnSeconds);
    delay = SnapTurnSeconds;
  }
  engine::Tween::Move(gameObject(), place, SnapSeconds).SetDelay(delay).SetOnComplete([] {
    VibrationManager::Vibrate(VibrationManager::HapticTypes::RigidImpact);
  });
  if (_pieceBehaviour->CheckSupporters()) {
    const engine::Vector3 euler = transform()->eulerAngles();
    engine::Tween::Rotate(gameObject(), euler + engine::Vector3(WobbleDegrees, 0, 0), WobbleSeconds).SetDelay(delay).SetLoopPingPong(1);
  }
}

void SkeletonExpertPieceController::PieceOnTarget(bool supported) {
  _isLocked = true;
  _isDragged = false;
  if (supported) {
    // Set before the event, because the skeleton's handler reads IsPlaced and would count the last
    // bone as missing. No Reset follows on this path, so the lock stays.
    _pieceBehaviour->IsPlaced = true;
    PiecePlaced.Raise();
    _pieceBehaviour->GhostActive(false);
    return;
  }
  // Release is ignored while locked, so the body is freed here and not in OnObjectReleased.
  if (_rigidbody) _rigidbody->isKinematic = false;
  engine::Ref<SkeletonExpertPieceController> self(this);
  engine::Tween::DelayedCall(gameObject(), ResetDelay, [self] {
    if (self) self->Reset();
  });
}

void SkeletonExpertPieceController::Reset() {
  _isLocked = false;
  // A finger still down cannot go on dragging after this; the bone has to be selected again.
  _isSelected = false;
  if (_pieceBehaviour) _pieceBehaviour->GhostActive(false);
}

void SkeletonExpertPieceController::OnCollisionEnter(const engine::Collision&) {
  VibrationManager::Vibrate(VibrationManager::HapticTypes::LightImpact);
}

}  // namespace MiniGames::SkeletonExpert_Minigame::SkeletonExpertScripts
