/*
 * Turns touches on the erase area into eraser movement, a growing blend shape weight and a
 * vibration. Init hooks the three pointer events and sets _isEnabled; while that flag is false the
 * pointer methods do nothing. Drags add weight, and Update, which tests that weight once a frame,
 * clears the flag and raises OnCompleted. Init has to run before touches count, and Unsubscribe
 * drops its subscriptions on destruction.
 */
#include "game/minigames/TimberPhotoChecker/TimberDeleterController.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/TimberPhotoChecker/TimberPhotoCheckerMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"

namespace MiniGames::TimberPhotoChecker_Minigame::TimberPhotoCheckerScripts {

using MiniGameSystem::Managers::VibrationManager;

engine::Camera* TimberDeleterController::Cam() {
  auto* game = TimberPhotoCheckerMinigameManager::Instance.Get();
  return game ? game->MiniGameCamera() : nullptr;
}

void TimberDeleterController::Init(MiniGameSystem::Input::GenericInputHandler* handler) {
  _inputHandler = handler;
  transform()->SetPosition(_startPosition);
  _targetPosition = _startPosition;
  if (handler) {
    handler->gameObject()->SetActive(true);
    handler->OnSelect.Subscribe<&TimberDeleterController::OnPress>(this);
    handler->OnRelease.Subscribe<&TimberDeleterController::OnRelease>(this);
    handler->OnDrag.Subscribe<&TimberDeleterController::OnDrag>(this);
  }
  _isEnabled = true;
}

void TimberDeleterController::Unsubscribe() {
  auto* handler = _inputHandler.Get();
  // Forgetting the handler first makes a second call return at the next line instead of
  // unsubscribing twice.
  _inputHandler.Reset();
  if (!handler) return;
  handler->OnSelect.Unsubscribe<&TimberDeleterController::OnPress>(this);
  handler->OnRelease.Unsubscribe<&TimberDeleterController::OnRelease>(this);
  handler->OnDrag.Unsubscribe<&TimberDeleterController::OnDrag>(this);
}

void TimberDeleterController::Position(const engine::Vector2& screen) {
  auto* camera = Cam();
  if (!camera) return;
  // A ray that hits nothing leaves _targetPosition at the last hit, or at the start position, so
  // the eraser stays where it was.
  if (const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(engine::Vector3(screen.x, screen.y, 0)), RayLength))
    _targetPosition = hit->point;
  transform()->SetPosition(_targetPosition);
}

void TimberDeleterController::StopHaptic() {
  if (!_isContinuousHaptic) return;
  _isContinuousHaptic = false;
  VibrationManager::StopContinuousHaptic();
}

void TimberDeleterController::OnPress(const PointerData& pointer) {
  if (!_isEnabled) return;
  StopHaptic();
  VibrationManager::ContinuousHaptic(0.1f, 0.1f, HapticSeconds, this, true);
  _isContinuousHaptic = true;
  Position(pointer.position);
  OnSelected.Raise();
}

void TimberDeleterController::OnDrag(const PointerData& pointer) {
  if (!_isEnabled) return;
  VibrationManager::UpdateContinuousHaptic(0.2f, 0.4f, HapticSeconds, true);
  Position(pointer.position);
  // The weight grows by drag event and not by distance, so a short move counts as much as a long
  // one.
  _weight += WeightStep;
  if (_faceRenderer) _faceRenderer->SetBlendShapeWeight(0, _weight);
}

void TimberDeleterController::OnRelease(const PointerData&) {
  if (!_isEnabled) return;
  StopHaptic();
}

void TimberDeleterController::Update() {
  if (!_isEnabled || _weight < CompleteWeight) return;
  // Cleared before OnCompleted goes out, so completion is raised once and later drags are ignored.
  _isEnabled = false;
  if (_inputHandler) _inputHandler->gameObject()->SetActive(false);
  // Stopped here because OnRelease returns early once the eraser is off and would leave the
  // vibration running.
  StopHaptic();
  if (_faceRenderer) {
    if (auto materials = _faceRenderer->materials(); !materials.empty() && materials.front()) materials.front()->SetMainTexture(_faceTexture);
  }
  OnCompleted.Raise();
}

}  // namespace MiniGames::TimberPhotoChecker_Minigame::TimberPhotoCheckerScripts
