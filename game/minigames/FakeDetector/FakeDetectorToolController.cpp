/*
 * Turns the input handler's select, drag and release events into the motion of one tool, with
 * hooks for the subclass around each phase. Initialize has to run first, since it stores the
 * transform and the rest pose that the later steps use. Lift, turn and return are tweens on the
 * same object, so a select or release cancels whatever is still running before it starts its own.
 */
#include "game/minigames/FakeDetector/FakeDetectorToolController.h"

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts {

using MiniGameSystem::Input::GenericInputHandler;
using MiniGameSystem::Managers::VibrationManager;

void FakeDetectorToolController::Initialize() {
  BeforeInitialize();
  _transform = transform();
  _startPos = _transform->position();
  _startRot = _transform->eulerAngles();
  _inputHandler = GetComponent<GenericInputHandler>();
  if (!_inputHandler) {
    engine::Debug::LogError("FakeDetector content: the tool " + name() + " has no input handler");
    return;
  }
  // Subscribing only to an empty list keeps a repeated Initialize from handling each drag twice.
  // Dispose empties it, so a later Initialize connects again.
  if (_input.Count() > 0) return;
  _input += _inputHandler->OnSelect.Subscribe<&FakeDetectorToolController::Select>(this);
  _input += _inputHandler->OnRelease.Subscribe<&FakeDetectorToolController::Release>(this);
  _input += _inputHandler->OnDrag.Subscribe<&FakeDetectorToolController::Drag>(this);
}

void FakeDetectorToolController::Dispose() {
  _input.DisconnectAll();
  // Release ignores its pointer data, so an empty one is enough to send a held tool home.
  Release(PointerData{});
}

void FakeDetectorToolController::Select(const PointerData& /*data*/) {
  engine::Tween::Cancel(gameObject());
  OnPickUp();
  engine::Ref<FakeDetectorToolController> self(this);
  engine::Tween::MoveY(gameObject(), _transform->position().y + LiftHeight(), LiftSeconds).SetOnComplete([self] {
    if (self) self->OnLifted();
  });
  engine::Tween::RotateAround(gameObject(), TurnAxis(), TurnDegrees(), TurnSeconds);
}

void FakeDetectorToolController::Drag(const PointerData& data) {
  // Height is written back as read, so a drag doesn't undo the lift. A delta of (50, 20) pixels
  // adds 0.5 to x and 0.2 to z.
  auto p = _transform->position();
  p.x += data.delta.x * DragWorldPerPixel;
  p.z += data.delta.y * DragWorldPerPixel;
  _transform->SetPosition(p);
}

void FakeDetectorToolController::Release(const PointerData& /*data*/) {
  // The transform is null until Initialize has run, which makes Dispose harmless before that.
  if (!_transform) return;
  engine::Tween::Cancel(gameObject());
  OnReleaseStart();
  engine::Ref<FakeDetectorToolController> self(this);
  engine::Tween::Move(gameObject(), _startPos, ReturnSeconds).SetOnComplete([self] {
    if (!self) return;
    self->OnBackBeforeSoftImpact();
    VibrationManager::Vibrate(VibrationManager::HapticTypes::SoftImpact);
    self->OnBackAfterSoftImpact();
  });
  engine::Tween::RotateTo(gameObject(), engine::Quat::Euler(_startRot), ReturnSeconds);
}

}  // namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts
