/*
 * Runs the judging as a chain of callbacks: a necklace's OnCompleted starts a delay, the delay
 * brings the buttons, and a click leads to a score, the popup or the finish. The current chain,
 * the current controller and _index together say which necklace is being judged, so they have to
 * move on together. Start must have set the first pair before a click arrives.
 */
#include "game/minigames/AcidNecklace/AcidNecklaceGameplayManager.h"

#include "game/framework/gamedata/GameDataManager.h"
#include "game/minigames/AcidNecklace/AcidNecklaceMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::AcidNecklace_Minigame::AcidNecklaceScripts {

namespace {

constexpr int RewardedCustomerItem = 1;

}  // namespace

// Sets _currentCustomer; while that is empty, OnClick still judges but nobody reacts.
void AcidNecklaceGameplayManager::HandleRewardedObjects() {
  const bool rewarded = MiniGameSystem::GameData::GameDataManager::GetSelectedRewardedItem(
                            MiniGameSystem::GameData::MiniGameTypes::AcidNecklace) == RewardedCustomerItem;
  AcidNecklaceCustomerBehaviour* shown = rewarded ? _rewardedCustomer.Get() : _customer.Get();
  AcidNecklaceCustomerBehaviour* hidden = rewarded ? _customer.Get() : _rewardedCustomer.Get();
  if (hidden) hidden->gameObject()->SetActive(false);
  if (shown) shown->gameObject()->SetActive(true);
  _currentCustomer = shown;
}

void AcidNecklaceGameplayManager::Start() {
  if (_specialChainOg) _connections += _specialChainOg->OnCompleted.Subscribe<&AcidNecklaceGameplayManager::OnSpecialChainOGCompleted>(this);
  if (_specialChainOptimus)
    _connections += _specialChainOptimus->OnCompleted.Subscribe<&AcidNecklaceGameplayManager::OnSpecialChainOptimusCompleted>(this);
  // Both buttons share one handler; its argument tells which was pressed.
  if (_realButton) _connections += _realButton->OnClick.Subscribe<&AcidNecklaceGameplayManager::OnClick>(this);
  if (_fakeButton) _connections += _fakeButton->OnClick.Subscribe<&AcidNecklaceGameplayManager::OnClick>(this);
  _currentController = _controllerOG;
  _currentChain = _specialChainOg.Get();
}

void AcidNecklaceGameplayManager::ForBothButtons(void (AcidNecklaceButton::*operation)()) {
  for (auto* button : {_realButton.Get(), _fakeButton.Get()})
    if (button) (button->*operation)();
}

void AcidNecklaceGameplayManager::ShowButtonsLater() {
  // Checked when the delay ends, so a manager destroyed in the meantime is not touched.
  engine::Ref<AcidNecklaceGameplayManager> self(this);
  engine::Tween::DelayedCall(gameObject(), ButtonsDelay, [self] {
    if (!self) return;
    self->ForBothButtons(&AcidNecklaceButton::Activate);
    self->ForBothButtons(&AcidNecklaceButton::Register);
  });
}

void AcidNecklaceGameplayManager::OpenPopupLater() {
  // Captures nothing and looks the game up when it fires, so a game that has gone by then is
  // skipped.
  engine::Tween::DelayedCall(gameObject(), PopupDelay, [] {
    if (auto* game = AcidNecklaceMinigameManager::Instance.Get()) game->OpenRewardedPopup();
  });
}

void AcidNecklaceGameplayManager::OnClick(Originality originality) {
  // One call per necklace: the other button must not judge the next one while it shrinks.
  ForBothButtons(&AcidNecklaceButton::Unregister);
  if (_currentController) _currentController->Dispose();
  auto* game = AcidNecklaceMinigameManager::Instance.Get();
  const bool fake = _currentChain && _currentChain->Fake;
  // Right when call and necklace agree: Fake on a fake gives true == true, Real on a real one
  // false == false, Real on a fake false == true, which is wrong. A missing chain counts as real.
  const bool right = (originality == Originality::Fake) == fake;
  if (!right) {
    if (fake && _currentCustomer) _currentCustomer->Sad();
    ForBothButtons(&AcidNecklaceButton::Deactivate);
    OpenPopupLater();
    // Leaves before _index and the current necklace change, so both still point to the misjudged
    // one.
    return;
  }
  if (originality == Originality::Real && _currentCustomer) _currentCustomer->Happy();
  if (game) game->GainScore(RightCallScore, {});
  // Tested before the increment below: a right first call sees 0 and brings the second necklace, a
  // right second call sees 1 and finishes.
  if (_index != 0) {
    if (game) game->FinishMiniGame(true, FinishDelay);
  } else {
    BringSecondNecklace();
  }
  ForBothButtons(&AcidNecklaceButton::Deactivate);
  ++_index;
}

void AcidNecklaceGameplayManager::BringSecondNecklace() {
  // Switched at once, not when the necklace arrives, so the next click is judged against the
  // second one.
  _currentChain = _specialChainOptimus.Get();
  _currentController = _controllerOptimus;
  if (!_controllerOptimus || !_controllerOptimus->Chain) {
    engine::Debug::LogError("AcidNecklace content: the second necklace has no controller or chain");
    return;
  }
  engine::GameObject* chain = _controllerOptimus->Chain.Get();
  chain->SetActive(true);
  engine::Ref<ChainController> controller(_controllerOptimus.Get());
  engine::Ref<SpecialChainOptimus> optimus(_specialChainOptimus.Get());
  // The controller is enabled only when the move completes, 0.5 + 0.5 = 1 second after the call,
  // because OutBack overshoots x = 0 before settling. Both references are checked again then, as
  // either object may be gone.
  engine::Tween::MoveX(chain, 0.0f, SecondInSeconds).SetDelay(SecondInDelay).SetEase(engine::Ease::OutBack).SetOnComplete([controller, optimus] {
    if (controller) controller->SetEnabled(true);
    if (optimus) optimus->PlayGlitter();
  });
}

}  // namespace MiniGames::AcidNecklace_Minigame::AcidNecklaceScripts
