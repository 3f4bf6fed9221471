/*
 * Runs the level as a chain of events: LateStart opens the editing stage, its completion opens the
 * decision, and the choice starts the end pose, whose clip calls back to finish the game. Init
 * must come before LateStart, since the stages receive the animators and input manager it stores.
 * _isWon carries the choice across the end pose.
 */
#include "game/minigames/TimberPhotoChecker/TimberLevelManager.h"

#include "game/minigames/TimberPhotoChecker/TimberPhotoCheckerMinigameManager.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::TimberPhotoChecker_Minigame::TimberPhotoCheckerScripts {

void TimberLevelManager::Init(TimberInputManager* inputManager, engine::Animator* camAnim, engine::Animator* tutorialHand) {
  _timberInputManager = inputManager;
  _camAnim = camAnim;
  _tutorialHand = tutorialHand;
}

void TimberLevelManager::LateStart() {
  if (_shopStage) _shopStage->Init(_camAnim.Get(), _tutorialHand.Get());
  engine::Ref<engine::Animator> hand(_tutorialHand.Get());
  engine::Tween::DelayedCall(gameObject(), SecondHintDelay, [hand] {
    // The hand is held by its own reference and tested when the delay ends, as it may be gone by
    // then.
    if (hand) hand->SetTrigger("Second");
  });
  if (_shopStage) {
    _shopStage->StageCompleted.Subscribe<&TimberLevelManager::OnShopStageEnded>(this);
    _shopSubscribed = true;
  }
}

void TimberLevelManager::OnShopStageEnded() {
  if (_camAnim) _camAnim->SetTrigger("Decide");
  if (!_decideStage) return;
  _decideStage->Init(_timberInputManager.Get());
  _decideStage->OnChoice.Subscribe<&TimberLevelManager::Decided>(this);
  _decideSubscribed = true;
}

void TimberLevelManager::Decided(bool isRight) {
  _isWon = isRight;
  if (_camAnim) _camAnim->SetTrigger("Exit");
  if (_femalePositioner) _femalePositioner->SetTrigger("EndStage");
}

void TimberLevelManager::OnAfterFemaleEndStage() {
  // The woman's mood is the reverse of the player's result: a right answer makes her sad, a wrong
  // one happy.
  if (_femaleEndAnim) _femaleEndAnim->SetTrigger(_isWon ? "Sad" : "Happy");
  FinishGame(_isWon);
}

void TimberLevelManager::Unsubscribe() {
  // The flags record which subscriptions were really made, so a level that ends without a decision
  // stage skips that one.
  if (_shopSubscribed && _shopStage) _shopStage->StageCompleted.Unsubscribe<&TimberLevelManager::OnShopStageEnded>(this);
  if (_decideSubscribed && _decideStage) _decideStage->OnChoice.Unsubscribe<&TimberLevelManager::Decided>(this);
  _shopSubscribed = _decideSubscribed = false;
}

void TimberLevelManager::FinishGame(bool isWon) {
  Unsubscribe();
  if (auto* game = TimberPhotoCheckerMinigameManager::Instance.Get()) game->Finish(isWon);
}

}  // namespace MiniGames::TimberPhotoChecker_Minigame::TimberPhotoCheckerScripts
