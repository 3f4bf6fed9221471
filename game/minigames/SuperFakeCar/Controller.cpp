/*
 * Runs the inspection from level creation to the finish signal. Init builds the level and starts a
 * short delay, after which NextStep moves the camera and schedules the step's points. From then on
 * the points drive the flow: their reports advance the progress and, when a step is complete, call
 * NextStep again until no step is left.
 */
#include "game/minigames/SuperFakeCar/Controller.h"

#include <cstdio>

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts {

using MiniGameSystem::Managers::VibrationManager;

void Controller::Init(int levelIndex) {
  // Set before the level is built, because components such as AlwaysLookAtCamera look it up only
  // when they are enabled.
  Instance = this;
  _currentLevel = Authoring::InstantiateLevel<Level>(_levels, levelIndex, transform(), "SuperFakeCar");
  if (_currentLevel) {
    _currentLevel->Init();
    _processTotal = _currentLevel->ProcessTotal();
  }
  SetBar();
  StartRoutine(StartGame());
}

void Controller::OnDestroy() {
  // Clears the reference only if it is still this controller, so a newer one that has taken over
  // stays registered.
  if (Instance.Get() == this) Instance.Reset();
}

engine::Routine Controller::StartGame() {
  co_await engine::Wait::Seconds(StartSeconds);
  if (_barController) _barController->Show();
  NextStep();
}

engine::Routine Controller::FinishGameLate() {
  co_await engine::Wait::Seconds(FinishSeconds);
  OnFinish.Raise();
}

// Four taps of nine show as 04/9 and fill the bar to about 0.44. A total of zero leaves the bar
// untouched, which avoids dividing by zero.
void Controller::SetBar() {
  if (_processText) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%d", _processCount, _processTotal);
    _processText->text = text;
  }
  if (_barController && _processTotal > 0)
    _barController->SetBarFilling(static_cast<float>(_processCount) / static_cast<float>(_processTotal));
}

void Controller::NextStep() {
  _finishedControlPointsInStepCounter = 0;
  // The counter starts at -1, so the first call opens step 0. Without a level there are no steps
  // and the game finishes at once.
  ++_stepCounter;
  const int steps = _currentLevel ? static_cast<int>(_currentLevel->Steps().size()) : 0;
  if (_stepCounter >= steps) {
    FinishGame();
    return;
  }
  if (_cameraController) _cameraController->CameraMove(_stepCounter);
  engine::Ref<Level> level(_currentLevel);
  // The step is copied for the delayed call, which must light the points of this step whatever the
  // counter says later.
  const int step = _stepCounter;
  engine::Tween::DelayedCall(Root(), PointsLightSeconds, [level, step] {
    if (!level) return;
    for (const auto& point : level->Steps()[static_cast<std::size_t>(step)].StepControlPoints)
      if (point) point->Trigger_Enabled(false);
  });
}

void Controller::FinishGame() {
  // Lets the finish sequence, and so OnFinish, run only once.
  if (_gameFinished) return;
  _gameFinished = true;
  if (_barController) _barController->Hide();
  if (_cameraController) _cameraController->FinishAnim();
  if (_finishCharacterAnimator) _finishCharacterAnimator->SetTrigger("Finish");
  StartRoutine(FinishGameLate());
}

void Controller::OnControlPointChecked() {
  ++_processCount;
  SetBar();
  VibrationManager::Vibrate(VibrationManager::HapticTypes::MediumImpact);
}

void Controller::OnControlPointCheckFinished() {
  ++_finishedControlPointsInStepCounter;
  // The third tap arrives here instead of in OnControlPointChecked, so it has to be counted here
  // as well for the bar to fill.
  ++_processCount;
  SetBar();
  const auto step = static_cast<std::size_t>(_stepCounter);
  if (_currentLevel && step < _currentLevel->Steps().size() &&
      _finishedControlPointsInStepCounter >= static_cast<int>(_currentLevel->Steps()[step].StepControlPoints.size()))
    NextStep();
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
}

void Controller::ActivateTouchParticle(const engine::Vector3& worldPoint) {
  if (!_particleController || !_gameCamera) return;
  // Halfway between the tap and the camera, which keeps the effect in front of the car: a tap at z
  // = 0 seen from z = -8 puts it at z = -4.
  _particleController->ParticleActivate_Touch((worldPoint + _gameCamera->transform()->position()) * 0.5f);
}

}  // namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts
