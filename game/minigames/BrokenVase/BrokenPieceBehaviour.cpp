/*
 * Takes a piece from pick-up to its place in the vase. Initialize stores the pose to return to and
 * hooks the touch events; picking and releasing then start tweens, while LateUpdate measures the
 * distance and pulls the depth. The first frame within reach runs Dispose, which ends touch input,
 * marks the piece fitted, raises OnFit and starts the settling tweens.
 */
#include "game/minigames/BrokenVase/BrokenPieceBehaviour.h"

#include <cmath>

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::BrokenVase_Minigame::BrokenVaseScripts {

using MiniGameSystem::Managers::VibrationManager;

void BrokenPieceBehaviour::Initialize() {
  _initialPosition = transform()->position();
  _initialRotation = transform()->eulerAngles();
  // _listening keeps a repeated call from adding the listeners twice; the stored pose is still
  // refreshed.
  if (!_fingerSelectable || _listening) return;
  _fingerSelectable->OnSelected.AddListener<&BrokenPieceBehaviour::OnSelected>(this);
  _fingerSelectable->OnSelectedFingerUp.AddListener<&BrokenPieceBehaviour::OnReleased>(this);
  _listening = true;
}

void BrokenPieceBehaviour::RemoveListeners() {
  if (!_listening) return;
  _listening = false;
  if (!_fingerSelectable) return;
  _fingerSelectable->OnSelected.RemoveListener<&BrokenPieceBehaviour::OnSelected>(this);
  _fingerSelectable->OnSelectedFingerUp.RemoveListener<&BrokenPieceBehaviour::OnReleased>(this);
}

void BrokenPieceBehaviour::OnSelected(int) {
  VibrationManager::TransientVibration(0.5f, 1.0f);
  engine::Tween::RotateZ(gameObject(), 0, LiftSeconds);
  engine::Tween::MoveY(gameObject(), _initialPosition.y + LiftHeight, LiftSeconds);
  OnPieceSelected.Raise(Angle);
}

void BrokenPieceBehaviour::OnReleased(int) {
  VibrationManager::TransientVibration(0.5f, 0.5f);
  // The lift may still be running and would compete with the way back.
  engine::Tween::Cancel(gameObject());
  engine::Tween::RotateZ(gameObject(), _initialRotation.z, ReturnSeconds);
  engine::Tween::Move(gameObject(), _initialPosition, ReturnSeconds);
}

void BrokenPieceBehaviour::CheckFit() {
  if (glm::distance(transform()->position(), _targetPosition) > FitDistance) return;
  VibrationManager::TransientVibration(1.0f, 1.0f);
  Dispose();
}

void BrokenPieceBehaviour::LateUpdate() {
  if (_isFit) return;
  CheckFit();
  // CheckFit may just have fitted the piece; from then on the settling tween moves it.
  if (_isFit) return;
  engine::Vector3 p = transform()->position();
  const float height = std::abs(p.y - _targetPosition.y);
  if (height >= _distance) return;
  // Example: place z 0, height difference 0.6, piece z -2. The goal is -0.6, so z moves by 1.4 / 6
  // to about -1.77. The goal nears the place's own z as the height closes.
  p.z += (_targetPosition.z - height - p.z) * DepthStep;
  transform()->SetPosition(p);
}

void BrokenPieceBehaviour::DisposeControllers() {
  if (_fingerSelectable) _fingerSelectable->Deselect();
  RemoveListeners();
  if (_fingerSelectable) _fingerSelectable->SetEnabled(false);
  if (_fingerDrag) _fingerDrag->SetEnabled(false);
}

void BrokenPieceBehaviour::Dispose() {
  DisposeControllers();
  // Set before OnFit is raised, so its listeners already find the piece fitted.
  _isFit = true;
  if (_lines) _lines->Play();
  OnFit.Raise(this);
  engine::Tween::Move(gameObject(), _targetPosition, SettleSeconds);
  // Read after the fit's listeners, which give the piece to the vase.
  const float yaw = transform()->localEulerAngles().y;
  engine::Tween::RotateY(gameObject(), yaw - WiggleDegrees, WiggleSeconds).SetLoopPingPong(1);
}

}  // namespace MiniGames::BrokenVase_Minigame::BrokenVaseScripts
