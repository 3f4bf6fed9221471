/*
 * Swings the camera rig in two halves that share the target transform: the drag handler moves and
 * clamps it, and the frame update springs the follower towards it and turns the follower's
 * position into angles. OnEnable has to come first, since it subscribes the handlers and records
 * both the pose that Reset returns to and the offset angles that the update adds.
 */
#include "game/minigames/FakeMoney/MoneyCamController.h"

#include <cmath>
#include <string>

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeMoney_Minigame::FakeMoneyScripts {

using MiniGameSystem::Managers::VibrationManager;

MoneyBehaviour* MoneyCamController::Money() const {
  if (MoneyIndex < 0 || static_cast<std::size_t>(MoneyIndex) >= MoneyList.size()) {
    engine::Debug::LogError("FakeMoney content: the camera controller has no note " + std::to_string(MoneyIndex));
    return nullptr;
  }
  return MoneyList[static_cast<std::size_t>(MoneyIndex)].Get();
}

void MoneyCamController::OnEnable() {
  // A later enable must not subscribe the handlers twice or record an already swung rig as the
  // start pose.
  if (_started) return;
  _started = true;
  if (_inputManager) {
    _inputManager->OnDrag.Subscribe<&MoneyCamController::Move>(this);
    _inputManager->OnSelected.Subscribe<&MoneyCamController::OnObjectSelected>(this);
    _inputManager->OnReleased.Subscribe<&MoneyCamController::OnObjectRelease>(this);
  }
  if (_camera) {
    _initialPosition = _camera->transform()->position();
    _initialRotation = _camera->transform()->eulerAngles();
    _offset = _initialRotation;
  }
  // The target starts on the follower, so the first update has no gap to close.
  if (_targetPosWithoutLerp && _movingObject) _targetPosWithoutLerp->SetPosition(_movingObject->transform()->position());
}

// Leaves _started set, so enabling the component again does not bring the subscriptions back.
void MoneyCamController::Dispose() {
  if (!_inputManager) return;
  _inputManager->OnDrag.Unsubscribe<&MoneyCamController::Move>(this);
  _inputManager->OnSelected.Unsubscribe<&MoneyCamController::OnObjectSelected>(this);
  _inputManager->OnReleased.Unsubscribe<&MoneyCamController::OnObjectRelease>(this);
}

void MoneyCamController::OnObjectSelected() { VibrationManager::TransientVibration(0.5f, 1.0f); }

void MoneyCamController::Move(const PointerData& data) {
  // Neither Iterate nor Reset clears this flag; the next note's report depends on it being false
  // again.
  if (!InteractionExecuted) {
    InteractionExecuted = true;
    if (auto* money = Money()) money->FirstInteraction();
  }
  if (!_targetPosWithoutLerp) return;
  _charModelPos = _targetPosWithoutLerp->position();
  // With the default step a delta of 10 moves the target by 0.5. The y delta is subtracted, so a
  // positive one lowers the target.
  _charModelPos.x += data.delta.x * _stepSize;
  _charModelPos.y -= data.delta.y * _stepSize;
  _charModelPos.x = engine::Mathf::Clamp(_charModelPos.x, _xMin, _xMax);
  _charModelPos.y = engine::Mathf::Clamp(_charModelPos.y, _yMin, _yMax);
  _targetPosWithoutLerp->SetLocalPosition(_charModelPos);
}

void MoneyCamController::Update() {
  if (_disabled || !_movingObject || !_targetPosWithoutLerp || !_camera) return;
  const float dt = engine::Time::deltaTime();
  // The result serves as the spring's smoothing time, so a larger _sensitivity makes the follower
  // slower: at 60 frames a second and 5 it is 1 - 0.5^(1/12), about 0.056 s.
  const float smoothTime = 1.0f - std::pow(0.5f, dt * _sensitivity);
  engine::Transform* moving = _movingObject->transform();
  const engine::Vector3 p =
      engine::Vec::SmoothDamp(moving->position(), _targetPosWithoutLerp->position(), _velocity, smoothTime, dt);
  moving->SetPosition(p);
  // The axes cross: the follower's height turns the rig about x and its sideways position about y.
  // A follower at (1, 0.5) over start angles (10, 20, 0) gives (10.5, 21, 0).
  _camera->transform()->SetEulerAngles(engine::Vector3(p.y + _offset.x, p.x + _offset.y, _offset.z));
}

void MoneyCamController::Reset() {
  // Update writes the rig's angles every frame and would fight the rotation tween, so it is held
  // off until that tween completes.
  _disabled = true;
  _charModelPos = engine::Vectors::Zero;
  if (_movingObject) _movingObject->transform()->SetPosition(engine::Vectors::Zero);
  if (_targetPosWithoutLerp) _targetPosWithoutLerp->SetLocalPosition(engine::Vectors::Zero);
  // Without a rig there is no tween whose completion could lift the hold, so it is lifted at once.
  if (!_camera) {
    _disabled = false;
    return;
  }
  engine::Ref<MoneyCamController> self(this);
  engine::Tween::Move(_camera.Get(), _initialPosition, ResetSeconds);
  engine::Tween::RotateTo(_camera.Get(), engine::Quat::Euler(_initialRotation), ResetSeconds).SetOnComplete([self] {
    if (self) self->_disabled = false;
  });
}

}  // namespace MiniGames::FakeMoney_Minigame::FakeMoneyScripts
