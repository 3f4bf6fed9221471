/*
 * Objects take turns through three stages, driven by delayed calls. GetNextObjectToControl brings
 * one up and schedules Arm, which connects its paint texture and tool; the object's report then
 * reaches CompleteCurrentObjectToControl, which schedules the next turn. Init must run first,
 * since it builds the level and sets the Instance that objects report through.
 */
#include "game/minigames/FakeSignature/Controller.h"

#include <string>

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeSignature_Minigame::FakeSignatureScripts {

using MiniGameSystem::Managers::VibrationManager;

void Controller::Init(int levelIndex) {
  Instance = this;
  _currentLevel = Authoring::InstantiateLevel<Level>(_levels, levelIndex, transform(), "FakeSignature");
}

void Controller::OnDestroy() {
  _paintConnection.Disconnect();
  // A controller that has since taken over through its own Init stays registered.
  if (Instance.Get() == this) Instance.Reset();
}

void Controller::GetNextObjectToControl() {
  // The counter starts at -1, so the first call picks entry 0; with two objects the third call
  // reaches 2 and finishes. A missing level counts as empty.
  ++_completedObjectCounter;
  const std::size_t count = _currentLevel ? _currentLevel->ObjectToControls().size() : 0;
  if (_completedObjectCounter >= static_cast<int>(count)) {
    StartRoutine(FinishGameLate());
    return;
  }
  engine::Ref<ObjectToControl> object = _currentLevel->ObjectToControls()[static_cast<std::size_t>(_completedObjectCounter)];
  if (!object) {
    engine::Debug::LogError("FakeSignature content: level " + _currentLevel->name() + " has an empty object entry " +
                            std::to_string(_completedObjectCounter));
    // The counter has already moved on, so this tries the following entry, or finishes if the
    // empty one was last.
    GetNextObjectToControl();
    return;
  }
  _currentObjectToControl = object;
  _armed = false;
  float armingDelay = FirstArmingDelay;
  if (_completedObjectCounter == 0) {
    object->Model_Show();
    object->MoveToFrontOfCamera();
  } else {
    object->Model_Show_WithTween();
    engine::Tween::DelayedCall(gameObject(), LaterMoveDelay, [object] {
      if (object) object->MoveToFrontOfCamera();
    });
    // Pop-in and move take 0.4 s each, so the model has rested for 0.4 s when it is armed.
    armingDelay = LaterArmingDelay;
  }
  engine::Ref<Controller> self(this);
  engine::Tween::DelayedCall(gameObject(), armingDelay, [self, object] {
    if (self) self->Arm(object);
  });
}

void Controller::Arm(engine::Ref<ObjectToControl> object) {
  if (!object || object != _currentObjectToControl) return;
  _paintConnection.Disconnect();
  if (auto* paintable = object->PaintableTexture())
    _paintConnection = paintable->OnChanged.Subscribe<&Controller::OnPaintIncreased>(this);
  else
    engine::Debug::LogError("FakeSignature content: object " + object->name() + " has no paintable texture");
  if (auto* painter = object->HitScreen()) painter->SetCamera(_gameCamera.Get());
  if (_toolController) _toolController->Controls_Enabled(object->PaintComponents());
  _armed = true;
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Warning);
}

void Controller::CompleteCurrentObjectToControl(ObjectToControl* reporter) {
  if (!_armed || !reporter || reporter != _currentObjectToControl.Get()) return;
  // Dropped first, so a repeated report cannot advance the counter twice.
  _armed = false;
  engine::Ref<ObjectToControl> object(reporter);
  _paintConnection.Disconnect();
  if (_toolController) _toolController->Controls_Disabled();
  object->MoveToOriginalPos();
  if (auto* character = _currentLevel ? _currentLevel->CharacterAnimator() : nullptr) character->SetTrigger("Defeat");
  engine::Tween::DelayedCall(gameObject(), HideAfterDone, [object] {
    if (object) object->Model_Hide_WithTween();
  });
  engine::Ref<Controller> self(this);
  // 1.4 s covers the 1.0 s hide delay plus the 0.4 s shrink.
  engine::Tween::DelayedCall(gameObject(), NextAfterDone, [self] {
    if (self) self->GetNextObjectToControl();
  });
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
}

void Controller::OnPaintIncreased(bool preview) {
  if (preview) return;
  ++_vibrationCounter;
  // With the default target of 10, nine real changes pass silently and later ones vibrate.
  if (_vibrationCounter >= _vibrationCounterTarget) VibrationManager::Vibrate(VibrationManager::HapticTypes::SoftImpact);
}

void Controller::FinishGame() { StartRoutine(FinishGameLate()); }

engine::Routine Controller::FinishGameLate() {
  co_await engine::Wait::Seconds(FinishWait);
  OnFinish.Raise();
}

}  // namespace MiniGames::FakeSignature_Minigame::FakeSignatureScripts
