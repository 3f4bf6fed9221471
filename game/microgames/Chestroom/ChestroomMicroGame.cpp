/*
 * Runs a visit to the room: activation subscribes to the chests' static events, resets keys and
 * chests and deals the chests onto the places. Each accepted tap then spends one key and opens one
 * chest. When no usable key is left, the first round brings up the buttons and the second
 * schedules the leave. Opened amounts flow back through ChestOpened into static totals, which the
 * analytics events report.
 */
#include "game/microgames/Chestroom/ChestroomMicroGame.h"

#include "game/framework/extensions/Extensions.h"
#include "game/framework/gamedata/SaturatingMath.h"
#include "game/framework/managers/MiniGameManager.h"
#include "game/framework/managers/ScreenCalls.h"
#include "game/framework/sdk/AnalyticsOptions.h"
#include "game/framework/tween/TweenWrapper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

using com::quillop::sdk::QuillopSDK;
using com::quillop::sdk::SdkDictionary;

engine::GameObject* ChestroomMicroGame::ParentObject() const {
  auto* parent = transform()->parent();
  return parent ? parent->gameObject() : gameObject();
}

void ChestroomMicroGame::ShowButtons(bool show) {
  // Once the extra keys were granted the offer stays hidden even when the buttons are shown.
  if (_rewardedButtonObject) _rewardedButtonObject->SetActive(show && !_x3KeysAreUsed);
  if (_noThanksButtonObject) _noThanksButtonObject->SetActive(show);
}

// ---- activation ----

void ChestroomMicroGame::OnJustBeforeMicroGameActivated() {
  _roomConnections += ChestBehaviour::ChestClicked.Subscribe<&ChestroomMicroGame::OnChestClicked>(this);
  _roomConnections += BaseChestBehaviour::ChestOpened.Subscribe<&ChestroomMicroGame::OnChestOpened>(this);
  ResetGame();
  FillRandom();
  ShowButtons(false);
}

void ChestroomMicroGame::OnJustAfterMicroGameActivated() {}

void ChestroomMicroGame::ResetGame() {
  _x3KeysAreUsed = false;
  for (const auto& key : _keyBehaviours)
    if (key) key->ResetKey();
  for (const auto& chest : _chests)
    if (chest) chest->ResetChest();
}

void ChestroomMicroGame::FillRandom() {
  // Chests are drawn from a copy, so _chests stays complete for the loops that reset and credit
  // them.
  auto chests = _chests;
  for (const auto& place : _chestParents) {
    if (chests.empty() || !place) break;
    auto chest = Extensions::PickRandom(chests, true);
    if (!chest) continue;
    chest->transform()->SetParent(place.Get(), false);
    chest->transform()->SetLocalPosition(engine::Vector3(0.0f));
  }
}

// ---- keys and chests ----

KeyBehaviour* ChestroomMicroGame::GetUsableKey() const {
  for (const auto& key : _keyBehaviours)
    if (key && !key->IsUsed()) return key.Get();
  return nullptr;
}

void ChestroomMicroGame::OnChestClicked(ChestBehaviour* chest) {
  auto* key = GetUsableKey();
  // A tap refused here leaves the chest unopened, so it can be tapped again once more keys are
  // granted.
  if (!key || !chest || _leaving) return;
  key->UseKey();
  chest->Open();
  // With three keys the first two taps end here; the third goes on to the buttons or, with the
  // extra keys already granted, to the automatic leave.
  if (GetUsableKey()) return;
  if (!_x3KeysAreUsed) {
    ShowButtons(true);
    return;
  }
  _leaving = true;
  engine::Ref<ChestroomMicroGame> self(this);
  // Unscaled time keeps the delay independent of the time scale. The room may be destroyed or
  // deactivated during the wait, hence the checks on self.
  engine::Tween::DelayedCall(gameObject(), AutomaticLeaveSeconds, [self] {
    if (self && !self->IsDeactivated()) self->OnNoThanksClicked();
  }).SetIgnoreTimeScale(true);
}

void ChestroomMicroGame::OnChestOpened(int amount, bool isRewarded, bool isPrimaryScore) {
  if (isRewarded) return;
  if (isPrimaryScore)
    SessionScoreOnlyNonRewarded = GameData::SaturatingAdd(SessionScoreOnlyNonRewarded, amount);
  else
    SessionSecondaryScoreOnlyNonRewarded = GameData::SaturatingAdd(SessionSecondaryScoreOnlyNonRewarded, amount);
}

// ---- more keys ----

void ChestroomMicroGame::HandleRewardedButtonEvent() {
  SdkDictionary data = SdkDictionary::object();
  data["PrimaryMoneyEarned"] = SessionScoreOnlyNonRewarded;
  data["SecondaryMoneyEarned"] = SessionSecondaryScoreOnlyNonRewarded;
  QuillopSDK::SendAnalyticEvent(MoreKeysEvent, data, WithGameProgress());
}

void ChestroomMicroGame::DoOnRewardedAdWatched() {
  _x3KeysAreUsed = true;
  // Only the keys are reset; opened chests stay open. With six key chests and three keys, the
  // first round opens three and this one can open the other three.
  for (const auto& key : _keyBehaviours)
    if (key) key->ResetKey();
  ShowButtons(false);
}

// ---- leaving ----

void ChestroomMicroGame::DoOnNoThanksClicked() {
  // A call that comes once closing has begun, or after deactivation, must not raise
  // ChestGameFinished or send the close event again.
  if (IsClosing() || IsDeactivated()) return;
  _leaving = true;
  ChestGameFinished.Raise();
  SdkDictionary data = SdkDictionary::object();
  data["TotalPrimaryMoney"] = SessionScoreOnlyNonRewarded;
  data["TotalSecondaryMoney"] = SessionSecondaryScoreOnlyNonRewarded;
  QuillopSDK::SendAnalyticEvent(CloseEvent, data, WithGameProgress());
  Managers::ScreenCalls::ShowTransition(UI::TransitionParticleTypes::PrimarySetParticles);
  if (auto* miniGame = MiniGame()) {
    if (auto* camera = miniGame->MiniGameCamera()) camera->gameObject()->SetActive(true);
    if (auto* canvas = miniGame->MiniGameCanvas()) canvas->SetEnabled(true);
  }
  ShowButtons(false);
  // The room stays open through the extra-keys video; leaving closes it.
  SetButtonsDeactive();
  HandleMicroGameClosing(false);
}

void ChestroomMicroGame::OnJustBeforeMicroGameDeActivated() {
  // A chest still opening is credited before the room goes.
  for (const auto& chest : _chests)
    if (chest) chest->CreditIfOpening();
  // Disconnected last, since the credits raised just above still have to reach OnChestOpened and
  // enter the totals.
  _roomConnections.DisconnectAll();
}

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
