/*
 * Runs one earpod from its place in the box to the ear. Start records the home pose that lifting,
 * flying back and the depth assist all measure from. Selection events start tweens on the earpod's
 * object, while LateUpdate tests the fit and corrects the depth. The first fit goes through
 * Dispose, which ends all input for good and chains the settling tweens that finally raise OnFit.
 */
#include "game/minigames/EarpodTester/EarpodsController.h"

#include <cmath>

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::EarpodTester_Minigame::EarpodTesterScripts {

using MiniGameSystem::Managers::VibrationManager;

void EarpodsController::Start() {
  _initialPosition = transform()->position();
  _initialRotation = transform()->eulerAngles();
  if (_fingerSelectable && !_isFit) {
    _fingerSelectable->OnSelected.AddListener<&EarpodsController::OnSelected>(this);
    _fingerSelectable->OnSelectedFingerUp.AddListener<&EarpodsController::OnReleased>(this);
    _subscribed = true;
  }
}

// Called both on fitting and on destruction; the flag makes the second call do nothing.
void EarpodsController::Unsubscribe() {
  if (!_subscribed) return;
  _subscribed = false;
  if (!_fingerSelectable) return;
  _fingerSelectable->OnSelected.RemoveListener<&EarpodsController::OnSelected>(this);
  _fingerSelectable->OnSelectedFingerUp.RemoveListener<&EarpodsController::OnReleased>(this);
}

void EarpodsController::ShowMarker(bool shown) {
  if (_targetPosition) _targetPosition->gameObject()->SetActive(shown);
}

void EarpodsController::OnSelected(int) {
  VibrationManager::TransientVibration(0.5f, 1.0f);
  ShowMarker(true);
  // The goal is counted from the home height, so picking the earpod up again before it has landed
  // does not add a second lift.
  engine::Tween::MoveY(gameObject(), _initialPosition.y + LiftHeight, LiftSeconds);
  engine::Tween::Rotate(gameObject(), HeldAngles, TurnSeconds);
}

void EarpodsController::OnReleased(int) {
  VibrationManager::TransientVibration(0.5f, 0.5f);
  ShowMarker(false);
  // Drops an unfinished lift or turn first, as it would pull against the flight home.
  engine::Tween::Cancel(gameObject());
  engine::Tween::Rotate(gameObject(), _initialRotation, TurnSeconds);
  engine::Tween::Move(gameObject(), _initialPosition, HomeSeconds);
}

float EarpodsController::AssistedZ(const engine::Vector3& earpod, const engine::Vector3& ear, float initialZ, float distance) {
  const float height = std::abs(earpod.y - ear.y);
  const float toward = height < distance ? ear.z - height - 1 : initialZ;
  return earpod.z + (toward - earpod.z) * DepthStep;
}

void EarpodsController::LateUpdate() {
  if (_isFit || !_targetPosition) return;
  const engine::Vector3 ear = _targetPosition->position();
  // The distance is three-dimensional, so the depth assist is what makes a fit reachable. Once z
  // has closed in, the depth gap is the height gap plus 1: level with the ear that is 1, a fit,
  // but 0.4 off in height gives about 1.46, which is not.
  if (glm::distance(transform()->position(), ear) < FitDistance) {
    VibrationManager::TransientVibration(1.0f, 1.0f);
    Dispose();
    return;
  }
  engine::Vector3 p = transform()->position();
  p.z = AssistedZ(p, ear, _initialPosition.z, _distance);
  transform()->SetPosition(p);
}

void EarpodsController::Dispose() {
  if (_fingerSelectable) _fingerSelectable->Deselect();
  Unsubscribe();
  if (_fingerSelectable) _fingerSelectable->SetEnabled(false);
  if (_fingerDrag) _fingerDrag->SetEnabled(false);
  ShowMarker(false);
  _isFit = true;
  // Comes after the deselect, so a flight home started by a release cannot compete with the
  // settling tweens below.
  engine::Tween::Cancel(gameObject());
  engine::Ref<EarpodsController> self(this);
  engine::Ref<engine::Transform> ear(_targetPosition.Get());
  engine::Tween::RotateTo(gameObject(), ear->rotation(), SettleSeconds);
  engine::Tween::Move(gameObject(), ear->position(), SettleSeconds).SetOnComplete([self, ear] {
    if (!self || !ear) return;
    // Under the ear's own parent the earpod moves with the head, and copying the ear's local scale
    // gives it the matching size.
    self->transform()->SetParent(ear->parent());
    engine::Tween::Scale(self->gameObject(), ear->localScale(), SettleSeconds).SetOnComplete([self] {
      // Raised two settle times after the fit, 0.15 + 0.15 = 0.3 s, and only if both earpod and
      // ear still exist. An earpod without its behaviour counts as Real.
      if (self) self->OnFit.Raise(self.Get(), self->_earpodBehaviour ? self->_earpodBehaviour->Type : EarpodType::Real);
    });
  });
}

// The earpod is switched off at the end, not destroyed, so references to it stay valid.
void EarpodsController::MoveOut() {
  engine::Ref<engine::GameObject> earpod(gameObject());
  engine::Tween::MoveX(gameObject(), MoveOutX, MoveOutSeconds).SetOnComplete([earpod] {
    if (earpod) earpod->SetActive(false);
  });
}

}  // namespace MiniGames::EarpodTester_Minigame::EarpodTesterScripts
