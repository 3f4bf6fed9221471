/*
 * Runs the editing stage as a chain of delayed calls and events. Init plays the entry and starts
 * InitPoints, which brings in one handle and schedules itself for the next. The handles'
 * completions are counted, and the last one hands over to the eraser, whose completion leads to
 * StageCompleted after the exit wait. The tutorial hand is sent away at the first press in each of
 * the two steps.
 */
#include "game/minigames/TimberPhotoChecker/TimberShopStage.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/TimberPhotoChecker/TimberPhotoCheckerMinigameManager.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::TimberPhotoChecker_Minigame::TimberPhotoCheckerScripts {

using MiniGameSystem::Managers::VibrationManager;

namespace {

void Trigger(const engine::Ref<engine::Animator>& animator, const char* trigger) {
  if (animator) animator->SetTrigger(trigger);
}

}  // namespace

void TimberShopStage::Init(engine::Animator* camAnim, engine::Animator* tutorialHand) {
  _camAnim = camAnim;
  _tutorialHand = tutorialHand;
  if (_hitScreen) _hitScreen->SetCamera(TimberDeleterController::Cam());
  Trigger(_animator, "Enter");
  engine::Ref<TimberShopStage> self(this);
  engine::Tween::DelayedCall(gameObject(), _enterAnimWait, [self] {
    if (self) self->InitPoints(0);
  });
}

void TimberShopStage::InitPoints(int index) {
  // Ends the chain: the call made after the last handle finds its index out of range and schedules
  // nothing more.
  if (index < 0 || static_cast<std::size_t>(index) >= _points.size()) return;
  VibrationManager::Vibrate(VibrationManager::HapticTypes::SoftImpact);
  if (auto* point = _points[static_cast<std::size_t>(index)].Get()) {
    point->gameObject()->SetActive(true);
    Trigger(point->_animator, "Enter");
    point->Init();
    _connections += point->OnCompleted.Subscribe<&TimberShopStage::CheckIfPointsEnd>(this);
    point->OnSelected.Subscribe<&TimberShopStage::Selected>(this);
  }
  engine::Ref<TimberShopStage> self(this);
  // Scheduled even when the entry was empty, so a gap does not stop the later handles. Handle 3
  // comes in 0.45 s after handle 0.
  engine::Tween::DelayedCall(gameObject(), PointInterval, [self, index] {
    if (self) self->InitPoints(index + 1);
  });
}

void TimberShopStage::Selected() {
  // The first press on any handle takes the hint away.
  for (const auto& point : _points)
    if (point) point->OnSelected.Unsubscribe<&TimberShopStage::Selected>(this);
  Trigger(_tutorialHand, "Exit");
}

void TimberShopStage::CheckIfPointsEnd() {
  ++_pointCounter;
  // With four handles the fourth completion moves the stage on. The count relies on a handle
  // raising OnCompleted once, which its lock ensures.
  if (_pointCounter != static_cast<int>(_points.size())) return;
  Trigger(_camAnim, "SecondStage");
  InitDeleter();
}

void TimberShopStage::InitDeleter() {
  if (_deleter) {
    _deleter->Init(_inputHandler.Get());
    _deleter->OnCompleted.Subscribe<&TimberShopStage::OnSecondStageCompleted>(this);
    _deleter->OnSelected.Subscribe<&TimberShopStage::DeleterSelected>(this);
  }
  Trigger(_tutorialHand, "Third");
}

void TimberShopStage::DeleterSelected() {
  // Dropped on the first press, so later presses do not trigger the hand's exit again.
  if (_deleter) _deleter->OnSelected.Unsubscribe<&TimberShopStage::DeleterSelected>(this);
  Trigger(_tutorialHand, "Exit");
}

void TimberShopStage::OnSecondStageCompleted() {
  if (_deleter) _deleter->OnCompleted.Unsubscribe<&TimberShopStage::OnSecondStageCompleted>(this);
  Trigger(_animator, "SeconStage_Complete");
  if (_uglyPhoto) _uglyPhoto->SetActive(true);
  engine::Ref<TimberShopStage> self(this);
  engine::Tween::DelayedCall(gameObject(), _exitAnimWait, [self] {
    if (self) self->StageCompleted.Raise();
  });
}

}  // namespace MiniGames::TimberPhotoChecker_Minigame::TimberPhotoCheckerScripts
