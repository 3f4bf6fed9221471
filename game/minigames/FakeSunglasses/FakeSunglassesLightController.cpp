/*
 * Turns drags into a clamped target position and a running inspection time, and moves the light
 * towards that target in the physics step. _inputsActive lets ActiveInputs and DeActiveInputs be
 * repeated without doubling the listeners; the level switches them off on a click and on again for
 * the next pair. Dispose also stops the movement, and nothing here clears _isDisabled again.
 */
#include "game/minigames/FakeSunglasses/FakeSunglassesLightController.h"

#include <cmath>

#include "game/minigames/FakeSunglasses/FakeSunglassesCameraController.h"
#include "game/minigames/FakeSunglasses/FakeSunglassesInspectBar.h"
#include "game/minigames/FakeSunglasses/FakeSunglassesMinigameManager.h"
#include "platform/engine/Time.h"

namespace MiniGames::FakeSunglasses_Minigame::FakeSunglassesScripts {

void FakeSunglassesLightController::Init(FakeSunglassesInspectBar* bar) {
  _inspectBar = bar;
  if (auto* game = FakeSunglassesMinigameManager::Instance.Get()) {
    _camController = game->CamController();
    _inputHandler = game->InputHandler();
  }
  // Needs the handler taken above; without one it returns and the light gets no drags.
  ActiveInputs();
  // Starting the target at the light's own position keeps the light still until the first drag and
  // fixes z, which Dragged leaves alone.
  _targetPosition = transform()->position();
  if (_camController) _camController->Init(transform());
}

void FakeSunglassesLightController::ActiveInputs() {
  if (_inputsActive || !_inputHandler) return;
  _inputsActive = true;
  _inputHandler->OnSelect.Subscribe<&FakeSunglassesLightController::Selected>(this);
  _inputHandler->OnDrag.Subscribe<&FakeSunglassesLightController::Dragged>(this);
  _inputHandler->OnRelease.Subscribe<&FakeSunglassesLightController::Released>(this);
}

void FakeSunglassesLightController::DeActiveInputs() {
  if (!_inputsActive) return;
  _inputsActive = false;
  if (!_inputHandler) return;
  _inputHandler->OnSelect.Unsubscribe<&FakeSunglassesLightController::Selected>(this);
  _inputHandler->OnDrag.Unsubscribe<&FakeSunglassesLightController::Dragged>(this);
  _inputHandler->OnRelease.Unsubscribe<&FakeSunglassesLightController::Released>(this);
}

void FakeSunglassesLightController::Dispose() {
  DeActiveInputs();
  _isDisabled = true;
  if (_camController) _camController->Enabled = false;
}

void FakeSunglassesLightController::Selected(const PointerData&) {
  if (_animation) _animation->SetTrigger("On");
}

void FakeSunglassesLightController::Released(const PointerData&) {
  if (_animation) _animation->SetTrigger("Off");
}

void FakeSunglassesLightController::Dragged(const PointerData& data) {
  // With a step of 0.004 and a limit of 1.5, a drag of 100 pixels moves the target by 0.4, but
  // from 1.4 it stops at 1.5. The target itself is clamped, so a drag back takes effect at once.
  _targetPosition.x = engine::Mathf::Clamp(_targetPosition.x + data.delta.x * _stepValue, _minClamp.x, _maxClamp.x);
  _targetPosition.y = engine::Mathf::Clamp(_targetPosition.y + data.delta.y * _stepValue, _minClamp.y, _maxClamp.y);
  AdvanceInspection();
}

void FakeSunglassesLightController::AdvanceInspection() {
  if (IsAppeared) return;
  _buttonTimer += engine::Time::deltaTime();
  if (_inspectBar) _inspectBar->FillBar(_buttonTimer, _buttonAppearTime);
  if (_buttonTimer < _buttonAppearTime) return;
  // Set before the event is raised, so later drags on this pair return at the top. The timer goes
  // back to zero for the next pair.
  IsAppeared = true;
  _buttonTimer = 0;
  ButtonAppear.Raise();
}

void FakeSunglassesLightController::FixedUpdate() {
  if (_isDisabled) return;
  const float step = engine::Time::fixedDeltaTime();
  // With a factor of 8 and a step of 0.02 s this is 1 - e^-0.16, about 0.148 s of smoothing. A
  // larger factor gives a longer time and so a slower light.
  const float smoothTime = 1.0f - std::exp(-_dampenFactor * step);
  transform()->SetPosition(engine::Vec::SmoothDamp(transform()->position(), _targetPosition, _refVel, smoothTime, step));
}

}  // namespace MiniGames::FakeSunglasses_Minigame::FakeSunglassesScripts
