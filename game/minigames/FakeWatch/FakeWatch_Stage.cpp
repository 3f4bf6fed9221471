/*
 * Runs the three tasks of the watch inspection up to the point where each raises StagedCompleted.
 * InitStage prepares a stage and schedules its tutorial, StartStage begins the work of the stages
 * that override it, and helper components report progress back by event or direct call. The
 * delayed call and CloseTutor share _tutorShown, so the player's first action settles whether the
 * tutorial can still appear.
 */
#include "game/minigames/FakeWatch/FakeWatch_Stage.h"

#include <string>

#include "game/minigames/FakeWatch/FakeWatch_DragObjects.h"
#include "game/minigames/FakeWatch/FakeWatch_Level.h"
#include "game/minigames/FakeWatch/FakeWatch_MotionBehaviour.h"
#include "game/minigames/FakeWatch/FakeWatch_RotateBehaviour.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeWatch {

// ---- every stage ----

void FakeWatch_Stage::InitStage(FakeWatch_Level* level) {
  _level = level;
  engine::Ref<FakeWatch_Stage> self(this);
  // The call can outlive the stage, so the lambda holds a Ref and tests it first. An action at 0.3
  // s sets _tutorShown, and the call at 0.75 s then shows nothing.
  engine::Tween::DelayedCall(gameObject(), TutorDelay, [self] {
    if (self && !self->_tutorShown && self->_tutor) self->_tutor->SetActive(true);
  });
}

void FakeWatch_Stage::CloseTutor() {
  if (_tutorShown) return;
  if (_tutor) _tutor->SetActive(false);
  // Set even if the tutorial never appeared, which is what cancels the pending show.
  _tutorShown = true;
}

// ---- scrub ----

void FakeWatch_KaktirStage::StartStage() {
  if (!_motion) {
    engine::Debug::LogError("FakeWatch content: the scrub stage has no motion");
    return;
  }
  // Connected before the motion starts, so its finish can't be missed.
  _motion->KaktirisFinished.Subscribe<&FakeWatch_KaktirStage::MotionFinished>(this);
  _motion->InitMotion(this);
}

void FakeWatch_KaktirStage::OnDestroy() {
  if (_motion) _motion->KaktirisFinished.Unsubscribe<&FakeWatch_KaktirStage::MotionFinished>(this);
}

// ---- placing ----

void FakeWatch_RevealStage::InitStage(FakeWatch_Level* level) {
  FakeWatch_Stage::InitStage(level);
  for (auto& part : _dragObjects) {
    if (!part) continue;
    part->Init();
    part->PlacedCorrectly.Subscribe<&FakeWatch_RevealStage::OneMoreObjectPlaced>(this);
  }
  _currentIndex = 0;
  EnablePart(0);
}

void FakeWatch_RevealStage::OnDestroy() {
  for (auto& part : _dragObjects)
    if (part) part->PlacedCorrectly.Unsubscribe<&FakeWatch_RevealStage::OneMoreObjectPlaced>(this);
}

void FakeWatch_RevealStage::EnablePart(std::size_t index) {
  // The list needs at least one part and no null entry, since the stage moves on only when an
  // enabled part reports its placement.
  if (index >= _dragObjects.size() || !_dragObjects[index]) {
    engine::Debug::LogError("FakeWatch content: the placing stage has no part " + std::to_string(index));
    return;
  }
  _dragObjects[index]->EnableControl();
}

void FakeWatch_RevealStage::OneMoreObjectPlaced() {
  CloseTutor();
  ++_currentIndex;
  // With three parts, the first two placements enable parts 1 and 2; the third makes the index 3,
  // which ends the stage.
  if (static_cast<std::size_t>(_currentIndex) < _dragObjects.size()) {
    EnablePart(static_cast<std::size_t>(_currentIndex));
    return;
  }
  if (_watchAnimation) _watchAnimation->SetTrigger("StageThree");
  StagedCompleted.Raise();
}

// ---- turning ----

void FakeWatch_RotateStage::InitStage(FakeWatch_Level* level) {
  FakeWatch_Stage::InitStage(level);
  if (_watch)
    _watch->InitMotion(this);
  else
    engine::Debug::LogError("FakeWatch content: the turning stage has no watch");
}

void FakeWatch_RotateStage::StartStage() {
  if (_card) _card->SetActive(true);
  if (_camAnimation) _camAnimation->SetTrigger("Zoom");
}

void FakeWatch_RotateStage::InceleyisCounterStart() {
  if (!_completed) _counterRun = true;
  CloseTutor();
}

void FakeWatch_RotateStage::WatchTurned() {
  if (!_completed) _counterRun = true;
  CloseTutor();
}

void FakeWatch_RotateStage::Update() {
  if (!_counterRun) return;
  // Time runs on while the finger rests, since only completion clears _counterRun.
  _currentTime += engine::Time::deltaTime();
  if (_currentTime > _targetTime) {
    // Both flags change before the event, so a movement reported during or after it can't restart
    // the count.
    _counterRun = false;
    _completed = true;
    StagedCompleted.Raise();
  }
}

}  // namespace MiniGames::FakeWatch
