/*
 * Links the controller's two outcomes to the run while the mini-game is active. Activation starts
 * the controller with the level index stored just before it, then subscribes; deactivation undoes
 * the subscriptions.
 */
#include "game/minigames/Proposal/ProposalMiniGameManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::Proposal_Minigame::ProposalScripts {

void ProposalMiniGameManager::OnJustAfterMiniGameActivated() {
  if (!_controller) {
    engine::Debug::LogError("Proposal content: the mini-game has no controller");
    return;
  }
  _controller->Init(_levelIndex);
  _controller->OnFinish.Subscribe<&ProposalMiniGameManager::FinishFromController>(this);
  _controller->OnFail.Subscribe<&ProposalMiniGameManager::FailFromController>(this);
  _subscribed = true;
}

void ProposalMiniGameManager::OnJustBeforeMiniGameDeActivated() {
  // The flag is false if activation found no controller or deactivation has already run, so
  // nothing is unsubscribed twice.
  if (!_subscribed || !_controller) return;
  _subscribed = false;
  _controller->OnFinish.Unsubscribe<&ProposalMiniGameManager::FinishFromController>(this);
  _controller->OnFail.Unsubscribe<&ProposalMiniGameManager::FailFromController>(this);
}

void ProposalMiniGameManager::FailFromController() {
  GainScore(FailureScore, {});
  engine::Ref<ProposalMiniGameManager> self(this);
  // The manager may be destroyed during the delay, so the callback tests its Ref before opening
  // the popup.
  engine::Tween::DelayedCall(gameObject(), SecondChanceDelay, [self] {
    if (self) self->OpenRewardedPopup();
  });
}

}  // namespace MiniGames::Proposal_Minigame::ProposalScripts
