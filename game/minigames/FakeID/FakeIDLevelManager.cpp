/*
 * Runs one level as a loop of events: the queue reports a person at the desk, their card appears
 * and the buttons open, a press sends them off, and their exit asks the queue for the next one.
 * The press and the exit both act on _currentPasser, which is set when the person arrives. A wrong
 * answer or the queue's end event leads to FinishGame, which detaches the level from queue and
 * buttons.
 */
#include "game/minigames/FakeID/FakeIDLevelManager.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/FakeID/FakeIDMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeID_Minigame::FakeIDScripts {

using MiniGameSystem::Managers::VibrationManager;

void FakeIDLevelManager::Init(const ButtonContainer& buttons) {
  _buttons = buttons;
  if (!_qManager) {
    engine::Debug::LogError("FakeID content: the level has no queue manager");
    return;
  }
  _qManager->Sequence();
  _qManager->OnBeforePassersMove.Subscribe<&FakeIDLevelManager::OnBeforePassersMoved>(this);
  _qManager->OnPasserMoved.Subscribe<&FakeIDLevelManager::PassersMoved>(this);
  _qManager->OnPassersEnd.Subscribe<&FakeIDLevelManager::FinishGame>(this);
  engine::Ref<FakeIDLevelManager> self(this);
  _buttons.AddClicked(this, [self](Falsity answer) {
    if (self) self->ButtonClicked(answer);
  });
}

void FakeIDLevelManager::Dispose() {
  if (_qManager) {
    _qManager->OnBeforePassersMove.Unsubscribe<&FakeIDLevelManager::OnBeforePassersMoved>(this);
    _qManager->OnPasserMoved.Unsubscribe<&FakeIDLevelManager::PassersMoved>(this);
    _qManager->OnPassersEnd.Unsubscribe<&FakeIDLevelManager::FinishGame>(this);
  }
  _buttons.RemoveClicked(this);
}

void FakeIDLevelManager::SetTrigger(const engine::Ref<engine::Animator>& animator, const char* trigger) {
  if (animator) animator->SetTrigger(trigger);
}

void FakeIDLevelManager::PassersMoved(FakeIDPassersBehaviour* person) {
  _currentPasser = person;
  // With nobody at the desk the buttons are not opened, and a press would find no current person
  // and do nothing.
  if (!person) return;
  const CardInfo card = person->Card();
  card.SetActivate(true);
  card.ClipAnim();
  SetTrigger(_badgesAnim, "Enter");
  SetTrigger(_clipboardAnim, "Enter");
  _buttons.Open();
}

void FakeIDLevelManager::ButtonClicked(Falsity answer) {
  if (!_currentPasser) return;
  const CardInfo card = _currentPasser->Card();
  card.StopAnim();
  card.TickOnClipboard();
  _buttons.ClickAnim(answer);
  SetTrigger(_badgesAnim, "Out");
  engine::Ref<FakeIDLevelManager> self(this);
  // The badges leave at once and the clipboard half a second later. The callback checks self
  // because the level may be destroyed in between.
  engine::Tween::DelayedCall(gameObject(), ClipboardOutDelay, [self] {
    if (self) self->SetTrigger(self->_clipboardAnim, "Out");
  });
  if (answer == Falsity::Real)
    OnRealChoice(card);
  else
    OnFakeChoice(card);
  // The stage is reported as completed for either answer; right and wrong differ in score and in
  // whether the game ends.
  if (auto* game = FakeIDMinigameManager::Instance.Get()) game->StageCompleted(true);
}

void FakeIDLevelManager::Leave(Falsity answer, engine::Transform* outPos) {
  // Without a way out the person plays the reaction but never walks, so OnAfterCharExit isn't
  // called and the queue isn't asked for the next person.
  if (!outPos) engine::Debug::LogError("FakeID content: the level has no way out for this answer");
  engine::Ref<FakeIDLevelManager> self(this);
  _currentPasser->TriggerOutAnimation(answer, outPos, _outTime, [self] {
    if (self) self->OnAfterCharExit();
  }, _moveDelayTime);
}

void FakeIDLevelManager::OnRealChoice(const CardInfo& card) {
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
  Leave(Falsity::Real, _acceptedOutPos.Get());
  // Accepting a fake card ends the game as lost, while accepting a real one earns 40 points.
  if (card.falsity == Falsity::Fake)
    FinishGame(false);
  else if (auto* game = FakeIDMinigameManager::Instance.Get())
    game->GainScore(RightAnswerScore, {});
}

void FakeIDLevelManager::OnFakeChoice(const CardInfo& card) {
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Warning);
  Leave(Falsity::Fake, _rejectedOutPos.Get());
  // The mirror case: rejecting a fake card earns the 40 points, and rejecting a real one loses the
  // game.
  if (card.falsity == Falsity::Fake) {
    if (auto* game = FakeIDMinigameManager::Instance.Get()) game->GainScore(RightAnswerScore, {});
  } else {
    FinishGame(false);
  }
}

void FakeIDLevelManager::OnAfterCharExit() {
  // The person and card are hidden before the queue advances, since the next arrival replaces
  // _currentPasser.
  if (_currentPasser) {
    _currentPasser->gameObject()->SetActive(false);
    _currentPasser->Card().SetActivate(false);
  }
  if (_qManager) _qManager->Sequence();
}

void FakeIDLevelManager::FinishGame(bool isWin) {
  // Detaching first keeps later presses and queue events from finishing the game a second time.
  Dispose();
  if (auto* game = FakeIDMinigameManager::Instance.Get()) game->Finish(isWin);
}

}  // namespace MiniGames::FakeID_Minigame::FakeIDScripts
