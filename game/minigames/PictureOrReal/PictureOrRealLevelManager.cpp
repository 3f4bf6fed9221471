/*
 * Runs a level as a chain of events and callbacks. NextStage starts a stage, the first drag brings
 * up the Decide button, Decide opens the choice of board, and the choice sends down the stamp,
 * whose landing shows the result. From there it either loops to the next stage or ends the level.
 * The current stage index and the remembered choice link these steps, and callbacks hold Refs
 * because the manager or stage may be gone when they run.
 */
#include "game/minigames/PictureOrReal/PictureOrRealLevelManager.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::PictureOrReal_Minigame::PictureOrRealScripts {

PictureOrRealStageController* PictureOrRealLevelManager::StageAt(int index) const {
  if (index >= 0 && index < static_cast<int>(_stages.size()) && _stages[static_cast<std::size_t>(index)])
    return _stages[static_cast<std::size_t>(index)].Get();
  engine::Debug::LogError("PictureOrReal content: level " + name() + " has no stage " + std::to_string(index));
  return nullptr;
}

// Unlike StageAt, this logs nothing, since having no stage is normal before the first and after
// the last. The index starts at -1, so the sign is tested before the converted value is used.
PictureOrRealStageController* PictureOrRealLevelManager::CurrentStage() const {
  const auto index = static_cast<std::size_t>(_currentStageIndex);
  return _currentStageIndex >= 0 && index < _stages.size() ? _stages[index].Get() : nullptr;
}

void PictureOrRealLevelManager::SetBoxTrigger(const char* trigger) {
  for (const auto& box : {_boxAnimatorLower, _boxAnimatorUpper})
    if (box) box->SetTrigger(trigger);
}

void PictureOrRealLevelManager::SetHandTrigger(const char* trigger) {
  if (_tutorialHand) _tutorialHand->SetTrigger(trigger);
}

void PictureOrRealLevelManager::Initialize(MiniGameSystem::Input::GenericInputHandler* inputHandler,
                                           PictureOrRealDecideButton* decideButton, engine::Animator* tutorialHand) {
  _inputHandler = inputHandler;
  _decideButton = decideButton;
  _tutorialHand = tutorialHand;
  if (_stampBehaviour) _stampBehaviour->OnStampReachedPos.Subscribe<&PictureOrRealLevelManager::OnStamped>(this);
  if (_decideButton) {
    _decideButton->OnDecideClicked.Subscribe<&PictureOrRealLevelManager::OnDecideClicked>(this);
    _decideButton->Initialize();
  }
  _subscribed = true;
  // The hand is hidden before NextStage, whose callback may show it again.
  if (_tutorialHand) _tutorialHand->gameObject()->SetActive(false);
  NextStage();
}

void PictureOrRealLevelManager::NextStage() {
  ++_currentStageIndex;
  // With two stages the index runs 0, 1 and then 2, which ends the level as won. An empty list
  // does so within Initialize, so listeners to OnCompleted should subscribe before that.
  if (_currentStageIndex >= static_cast<int>(_stages.size())) {
    OnCompleted.Raise(true);
    return;
  }
  auto* stage = StageAt(_currentStageIndex);
  // A missing stage has been logged by StageAt and is skipped by moving on to the next index.
  if (!stage) {
    NextStage();
    return;
  }
  stage->Initialize(_inputHandler.Get());
  stage->OnFirstDrag.Subscribe<&PictureOrRealLevelManager::OnFirstDrag>(this);
  stage->OnBoardSelect.Subscribe<&PictureOrRealLevelManager::OnSelectionMade>(this);
  engine::Ref<PictureOrRealLevelManager> self(this);
  stage->ActivateStage([self] {
    // The hand appears only until the first drag of the level; later stages start without it.
    if (!self || self->_isTutorialShown || !self->_tutorialHand) return;
    self->_tutorialHand->gameObject()->SetActive(true);
    self->_tutorialHand->SetTrigger("Enter");
  });
}

void PictureOrRealLevelManager::OnFirstDrag() {
  // Unsubscribing makes this run once a stage, so further drags do not send for the button again.
  if (auto* stage = CurrentStage()) stage->OnFirstDrag.Unsubscribe<&PictureOrRealLevelManager::OnFirstDrag>(this);
  if (!_isTutorialShown) {
    _isTutorialShown = true;
    SetHandTrigger("Exit");
  }
  engine::Ref<PictureOrRealLevelManager> self(this);
  // With the default delay, the button can be pressed about 1.3 seconds after the drag: 0.6
  // waiting, 0.3 rising and 0.4 pulsing.
  engine::Tween::DelayedCall(gameObject(), _decideButtonAppearDelay, [self] {
    if (!self || !self->_decideButton) return;
    engine::Ref<PictureOrRealDecideButton> button(self->_decideButton);
    button->MoveY(PictureOrRealDecideButton::ShownY, [button] {
      if (button) button->_isEnabled = true;
    });
  });
}

void PictureOrRealLevelManager::OnDecideClicked() {
  OnDecideButtonClicked.Raise(true);
  if (_decideButton) _decideButton->MoveY(PictureOrRealDecideButton::HiddenY, nullptr);
  auto* stage = CurrentStage();
  if (!stage) return;
  engine::Ref<PictureOrRealLevelManager> self(this);
  engine::Ref<PictureOrRealStageController> live(stage);
  stage->ActivateBoardSelection([self, live] {
    if (!self) return;
    self->SetBoxTrigger("Enter");
    // The boards accept presses only once the stamp has joined, or at once if the level has no
    // stamp.
    auto joined = [live] {
      if (live) live->ActivateBoardInput();
    };
    if (self->_stampBehaviour)
      self->_stampBehaviour->JoinScene(joined);
    else
      joined();
  });
}

void PictureOrRealLevelManager::OnSelectionMade(bool isFake, bool isLowerOne) {
  // Only the first choice of a stage counts; a second press must not replace it while the stamp is
  // on its way.
  if (auto* stage = CurrentStage()) stage->OnBoardSelect.Unsubscribe<&PictureOrRealLevelManager::OnSelectionMade>(this);
  if (_inputHandler) _inputHandler->gameObject()->SetActive(true);
  SetBoxTrigger("Exit");
  // Kept until the stamp lands, because the stamp's event does not tell whether the board was the
  // fake.
  _isFakeChoosen = isFake;
  if (_stampBehaviour) _stampBehaviour->PlayAnim(isLowerOne);
}

// Judges the remembered choice. A stamped picture leads on to NextStage after the result; a
// stamped real object breaks the stamp and ends the level as lost, with no further stage.
void PictureOrRealLevelManager::OnStamped(bool) {
  auto* stage = CurrentStage();
  if (_isFakeChoosen) {
    StageComplete.Raise(true);
    if (!stage) return;
    // Tells the stage whether it closes the level: with three stages this is true at index 2.
    const bool last = _currentStageIndex == static_cast<int>(_stages.size()) - 1;
    engine::Ref<PictureOrRealLevelManager> self(this);
    stage->ShowResult(
        [self] {
          if (self) self->NextStage();
        },
        true, last);
    return;
  }
  StageComplete.Raise(false);
  if (_stampBehaviour) _stampBehaviour->Break();
  if (!stage) return;
  engine::Ref<PictureOrRealLevelManager> self(this);
  stage->ShowResult(
      [self] {
        if (self) self->OnCompleted.Raise(false);
      },
      false, false);
}

void PictureOrRealLevelManager::Dispose() {
  // Makes a second call, or one before Initialize, do nothing.
  if (!_subscribed) return;
  _subscribed = false;
  if (_stampBehaviour) _stampBehaviour->OnStampReachedPos.Unsubscribe<&PictureOrRealLevelManager::OnStamped>(this);
  if (_decideButton) _decideButton->OnDecideClicked.Unsubscribe<&PictureOrRealLevelManager::OnDecideClicked>(this);
}

}  // namespace MiniGames::PictureOrReal_Minigame::PictureOrRealScripts
