/*
 * Does the work of the two stages between the level's start and the completion event. The crate
 * stage waits for its motion to finish; the rub stage ends once the inside has been reported and
 * the tool is then released or the timer runs out. Both switch their input object off before
 * raising completion, which lets the level move on.
 */
#include "game/minigames/Fakeantics/Fakeantics_Stage.h"

#include "game/minigames/Fakeantics/Fakeantics_Input.h"
#include "game/minigames/Fakeantics/Fakeantics_Level.h"
#include "game/minigames/Fakeantics/Fakeantics_MotionController.h"
#include "game/minigames/Fakeantics/Fakeantics_RubberMovement.h"
#include "platform/engine/Log.h"

namespace MiniGames::Fakeantics {

void Fakeantics_Stage::InitStage(Fakeantics_Level* level) {
  _level = level;
  for (auto& object : _initiallyClosedObjects)
    if (object) object->SetActive(true);
}

// ---- crate ----

void Fakeantics_CrateStage::StartStage() {
  if (!_motion) {
    engine::Debug::LogError("Fakeantics content: the crate stage has no motion");
    return;
  }
  // Subscribed before the motion is set up, so the opening cannot be raised unheard.
  _connections += _motion->KaktirisFinished.Subscribe<&Fakeantics_CrateStage::CrateOpened>(this);
  _motion->InitMotion(this, _input.Get());
}

void Fakeantics_CrateStage::CrateOpened() {
  if (_input) _input->gameObject()->SetActive(false);
  RaiseStagedCompleted();
}

// ---- rub ----

void Fakeantics_RubStage::InitStage(Fakeantics_Level* level) {
  Fakeantics_Stage::InitStage(level);
  if (_rubber)
    _rubber->Init(this, _input.Get());
  else
    engine::Debug::LogError("Fakeantics content: the rub stage has no tool");
  if (_timer) _connections += _timer->TimeIsOver.Subscribe<&Fakeantics_RubStage::RubberReleased>(this);
}

// Only permits the ending: a release from now on completes the stage, and the timer does so if the
// player keeps holding the tool.
void Fakeantics_RubStage::OnInside() {
  _onInside = true;
  if (_timer) _timer->StartTimer(InsideSeconds);
}

void Fakeantics_RubStage::RubberReleased() {
  // Release and timer both arrive here. A release before OnInside leaves the stage running, and
  // once one of them has completed it the other does nothing.
  if (!_onInside || _stageCompleted) return;
  _stageCompleted = true;
  if (_rubber) _rubber->Deactivate();
  if (_input) _input->gameObject()->SetActive(false);
  RaiseStagedCompleted();
  if (_timer) _timer->StopTimer();
}

}  // namespace MiniGames::Fakeantics
