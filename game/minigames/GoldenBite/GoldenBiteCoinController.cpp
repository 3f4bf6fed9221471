/*
 * Moves one coin from the player's finger to the mouth and then to a slot in a row. Press and drag
 * set _targetPosition, Update eases the coin towards it, and CheckIfOnTarget locks the coin near
 * the mouth and raises OnBitePosition after the snap. The level manager then calls TwistAnim and
 * MoveTargetPosition. The lock ends input handling and is not cleared again in this class.
 */
#include "game/minigames/GoldenBite/GoldenBiteCoinController.h"

#include <algorithm>
#include <cmath>

#include "game/framework/input/InputPositionUtil.h"
#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/GoldenBite/GoldenBiteMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::GoldenBite_Minigame::GoldenBiteScripts {

using MiniGameSystem::Managers::VibrationManager;

engine::Camera* GoldenBiteCoinController::Cam() const {
  auto* game = GoldenBiteMinigameManager::Instance.Get();
  return game ? game->MiniGameCamera() : nullptr;
}

void GoldenBiteCoinController::InitOnActivate() {
  _isTutorialOpen = true;
  _startPosition = transform()->position();
  _targetPosition = _startPosition;
  _startRotation = transform()->eulerAngles();
  _targetZ = _offsetZ;
  // The resting height becomes the lower bound, so a drag cannot pull the coin below it.
  // _yMaxClamp must not be less than this, since std::clamp needs ordered bounds.
  _yMinClamp = _startPosition.y;
}

void GoldenBiteCoinController::OnObjectSelected(const MiniGameSystem::Input::PointerData& data) {
  if (_isLocked) return;
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Selection);
  engine::Tween::Rotate(gameObject(), _selectedRotation, LiftTurnSeconds);
  // The target has to be computed before the lift starts, because the tween is given
  // _targetPosition as its end.
  CalculatePosition(data);
  _moveTween = MiniGameSystem::LTweenExtension::GetWrapped(engine::Tween::Move(gameObject(), _targetPosition, LiftMoveSeconds),
                                                           gameObject());
}

void GoldenBiteCoinController::OnObjectDragged(const MiniGameSystem::Input::PointerData& data) {
  if (_isLocked) return;
  _isDragging = true;
  // The lift must stop here, or it and Update would both be setting the position.
  _moveTween.Cancel(false);
  CalculatePosition(data);
}

void GoldenBiteCoinController::OnObjectReleased(const MiniGameSystem::Input::PointerData&) {
  if (_isLocked) return;
  _isDragging = false;
  engine::Tween::Move(gameObject(), _startPosition, ReturnSeconds).SetOnComplete([] { VibrationManager::Vibrate(); });
  engine::Tween::Rotate(gameObject(), _startRotation, ReturnSeconds);
}

void GoldenBiteCoinController::Update() {
  if (!_isDragging || _isLocked) return;
  // At _dragSpeed 10, a frame of 0.02 s covers 0.2 of the remaining distance; frames of 0.1 s or
  // longer reach the target without passing it.
  const float t = std::clamp(_dragSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
  const engine::Vector3 position = transform()->position();
  transform()->SetPosition(position + (_targetPosition - position) * t);
  CheckIfOnTarget();
}

void GoldenBiteCoinController::CalculatePosition(const MiniGameSystem::Input::PointerData& data) {
  const auto point = MiniGameSystem::Input::InputPositionUtil::ScreenToWorldPositionZ(data.position, Cam(), _targetZ);
  // When the finger gives no point on the plane, the previous target stays in force.
  if (!point) return;
  _targetPosition = engine::Vector3(std::clamp(point->x, _xMinClamp, _xMaxClamp), std::clamp(point->y, _yMinClamp, _yMaxClamp),
                                    point->z);
}

void GoldenBiteCoinController::CheckIfOnTarget() {
  if (!_bitePosition) return;
  const engine::Vector3 mouth = _bitePosition->position();
  // With _distance 0.3 and the mouth at height 2, a coin at 1.8 locks and one at 1.6 does not. The
  // test runs from Update, so it applies during a drag.
  if (std::abs(transform()->position().y - mouth.y) > _distance) return;
  // Locking before the snap makes Update and a later release return early, so neither can pull the
  // coin away from the mouth.
  _isLocked = true;
  engine::Ref<GoldenBiteCoinController> self(this);
  engine::Tween::Move(gameObject(), mouth, SnapSeconds).SetOnComplete([self] {
    if (self) self->OnBitePosition.Raise(self.Get());
  });
  if (_isTutorialOpen) {
    _isTutorialOpen = false;
    if (auto* game = GoldenBiteMinigameManager::Instance.Get()) game->CloseTutorial();
  }
}

void GoldenBiteCoinController::TwistAnim() {
  if (!_animator) return;
  _animator->SetEnabled(true);
  _animator->SetTrigger(_falsity == Falsity::Fake ? "Fake" : "Real");
}

void GoldenBiteCoinController::MoveTargetPosition(std::vector<engine::Ref<engine::Transform>>& slots,
                                                  std::function<void()> callback) {
  // TwistAnim switched the animator on; it goes off before the coin's local rotation is reset, so
  // the twist does not carry on in the row.
  if (_animator) _animator->SetEnabled(false);
  if (_coin) _coin->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
  // A missing slot still runs the callback, at once and inside this call, so the level's sequence
  // does not stall. An empty entry is removed as well, leaving the next slot in front.
  if (slots.empty() || !slots.front()) {
    engine::Debug::LogError("GoldenBite content: no free slot is left in the row for this coin");
    if (!slots.empty()) slots.erase(slots.begin());
    if (callback) callback();
    return;
  }
  // The pointer is taken out first because erase destroys the front Ref; removing the slot now
  // gives the next coin a different one.
  engine::Transform* slot = slots.front().Get();
  slots.erase(slots.begin());
  engine::Tween::Move(gameObject(), slot->position(), SortMoveSeconds).SetOnComplete(std::move(callback));
  engine::Tween::RotateTo(gameObject(), slot->rotation(), SortTurnSeconds);
}

void GoldenBiteCoinController::InputsSetActive(bool on) {
  if (_touchArea) _touchArea->SetEnabled(on);
}

void GoldenBiteCoinController::Dispose() {
  engine::Tween::Cancel(gameObject());
  _isLocked = true;
}

}  // namespace MiniGames::GoldenBite_Minigame::GoldenBiteScripts
