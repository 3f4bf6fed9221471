/*
 * Runs one micro-game from activation to its single deactivation. Activation saves and replaces
 * the global time scale, wires the three buttons and joins the SDK bus. A button press or a
 * rewarded result then runs the kind's hooks and, unless _stayOpen is set, goes through
 * HandleMicroGameClosing to DeActivateMicroGame, which undoes those steps. Finished is raised last
 * because the host destroys the object in response to it.
 */
#include "game/microgames/MicroGameManager.h"

#include "game/framework/gamedata/GameDataManager.h"
#include "game/framework/managers/MiniGameManager.h"
#include "game/framework/managers/MiniGameSystemManager.h"
#include "game/framework/managers/ScreenCalls.h"
#include "game/framework/managers/VibrationManager.h"
#include "game/framework/ui/ISaltScripts.h"
#include "platform/engine/Time.h"
#include "sdk/core/bus/EventPayloads.h"
#include "sdk/core/bus/QuillopEvent.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

using com::quillop::sdk::QuillopEvent;
using com::quillop::sdk::QuillopSDK;
using com::quillop::sdk::RewardedResult;
using com::quillop::sdk::SdkObjectCallback;
using GameData::GameDataManager;
using Managers::ScreenCalls;

Managers::MiniGameManager* MicroGameManager::MiniGame() const { return _miniGameManager.Get(); }

std::string MicroGameManager::Placement() const {
  return std::string(GameData::ToString(_miniGameType)) + std::string(ToString(_microGameType));
}

// ---- activation and deactivation ----

void MicroGameManager::ActivateMicroGame(Managers::MiniGameManager* miniGame) {
  if (_activated) return;
  _activated = true;
  _miniGameManager = miniGame;
  // Without a mini-game the type keeps its default and the price stays 0. Both are read once here,
  // so Placement and the purchase use the values from the moment of activation.
  if (miniGame) {
    _miniGameType = miniGame->GameType();
    _prize = miniGame->ObjectPrizeForRewardedObjectPopupWithMoney;
  }
  // Saved before the next line overwrites it: a game running at 1 under a popup with _timeScale 0
  // is back at 1 after deactivation.
  _timeScaleFromBefore = engine::Time::timeScale();
  engine::Time::SetTimeScale(_timeScale);

  OnJustBeforeMicroGameActivated();
  BeforeActivatedFinished.Raise();

  if (!Is2DGame) Managers::MiniGameSystemManager::OpenLightAndShadowSettingsOverridedTemplate(*this);
  Show();
  AttachButtons(true);
  SetButtonsActive();

  _rewardedListener = SdkObjectCallback::Of<&MicroGameManager::OnRewardedAdWatched>(this);
  QuillopSDK::AddListener(QuillopEvent::MediationRVHandle::OnRewardedResulted, _rewardedListener);
  _listeningForRewards = true;

  if (_hideGamePanel) ScreenCalls::CloseGamePanelHideableObjects(_showMoneyInPanel);
  OnJustAfterMicroGameActivated();
  AfterActivatedFinished.Raise();
  Started.Raise(this);
}

void MicroGameManager::Show() {
  if (auto* salt = dynamic_cast<UI::ISaltScripts*>(this))
    salt->Enable();
  else
    gameObject()->SetActive(true);
}

void MicroGameManager::DeActivateMicroGame(bool rewardedWatched) {
  if (_deactivated) return;
  // Set before any hook or event runs, so a listener that tries to close again from inside one
  // returns at the check above.
  _deactivated = true;
  _isClosing = true;
  OnJustBeforeMicroGameDeActivated();
  BeforeDeactivatedFinished.Raise();
  QuillopSDK::TrackLevelEnd();
  gameObject()->SetActive(false);
  engine::Time::SetTimeScale(_timeScaleFromBefore);
  AttachButtons(false);
  SetButtonsDeactive();
  StopListeningForRewards();
  ScreenCalls::OpenGamePanelHideableObjects();
  OnJustAfterMicroGameDeActivated();
  AfterDeactivatedFinished.Raise();
  Finished.Raise(this, rewardedWatched);
}

// Marks closing first, then leaves the way out to the virtual _HandleMicroGameClosing, so a kind
// can play its own ending before it calls DeActivateMicroGame.
void MicroGameManager::HandleMicroGameClosing(bool rewardedWatched) {
  _isClosing = true;
  _HandleMicroGameClosing(rewardedWatched);
}

void MicroGameManager::ForceMicroGameClosing(bool rewardedWatched) {
  // A closing already under way is left to finish with its own rewarded flag.
  if (_isClosing) return;
  _isClosing = true;
  DeActivateMicroGame(rewardedWatched);
}

void MicroGameManager::Dismiss() {
  _isClosing = true;
  DeActivateMicroGame(false);
}

// Reached from both deactivation and OnDestroy. The flag lets only the first call remove the
// listener, and the OnDestroy path covers an object destroyed while still active.
void MicroGameManager::StopListeningForRewards() {
  if (!_listeningForRewards) return;
  _listeningForRewards = false;
  QuillopSDK::RemoveListener(QuillopEvent::MediationRVHandle::OnRewardedResulted, _rewardedListener);
}

void MicroGameManager::OnDestroy() { StopListeningForRewards(); }

// ---- the standard buttons ----

void MicroGameManager::AttachButtons(bool attach) {
  WireClick<&MicroGameManager::OnRewardedPressed>(_rewardedButton.Get(), this, attach);
  WireClick<&MicroGameManager::OnBuyMoneyPressed>(_buyMoneyButton.Get(), this, attach);
  WireClick<&MicroGameManager::OnNoThanksClicked>(_noThanksButton.Get(), this, attach);
}

void MicroGameManager::EnableButtons(bool on) {
  for (auto* button : {_rewardedButton.Get(), _buyMoneyButton.Get(), _noThanksButton.Get()})
    if (button) button->SetEnabled(on);
}

void MicroGameManager::OnRewardedPressed() {
  // Off before the ad is requested, so a second press can't ask for another ad while this one is
  // pending.
  SetButtonsDeactive();
  HandleRewardedButtonEvent();
  if (QuillopSDK::IsRewardedAdReady()) {
    // The buttons stay off until the result arrives.
    QuillopSDK::ShowRewardedAd(Placement());
    return;
  }
  ScreenCalls::ShowFeedbackText(NoVideoText);
  SetButtonsActive();
}

void MicroGameManager::OnRewardedAdWatched(const std::any& payload) {
  const auto* result = std::any_cast<RewardedResult>(&payload);
  // Results for other placements arrive on the same bus event, and the pointer form of any_cast
  // gives null for a payload of another type. Both are dropped, as is a result that comes after
  // deactivation.
  if (!result || result->placement != Placement() || _deactivated) return;
  SetButtonsActive();
  // An ad that ended without a reward leaves the micro-game open with its buttons back on, so the
  // player can choose again.
  if (!result->rewarded) return;
  DoOnRewardedAdWatched();
  if (_stayOpen) return;
  SetButtonsDeactive();
  HandleMicroGameClosing(true);
}

void MicroGameManager::OnBuyMoneyPressed() {
  HandleMoneyButtonEvent();
  // The money hook has already run by now, even for a player who can't pay. In that case nothing
  // is spent and the micro-game stays open.
  if (!GameDataManager::DoesPlayerHaveXPrimaryMoney(_prize)) return;
  QuillopSDK::ShowInterstitialAd(std::nullopt);
  Managers::VibrationManager::Vibrate(engine::HapticTypes::SoftImpact);
  GameDataManager::OnSpendMoney(_prize);
  DoOnBoughtWithMoney();
  if (_stayOpen) return;
  SetButtonsDeactive();
  HandleMicroGameClosing(true);
}

void MicroGameManager::OnNoThanksClicked() {
  HandleNoThanksButtonEvent();
  DoOnNoThanksClicked();
  if (_stayOpen) return;
  SetButtonsDeactive();
  HandleMicroGameClosing(false);
}

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
