/*
 * Runs one mini-game instance from activation to removal. The host calls the framework steps, and
 * each step ends by raising an event from which the host carries on, so control moves through
 * events rather than return values. Gameplay code reports score, stages, keys and the finish; a
 * finish waits on a delayed tween, which a restart can cancel. The second-chance popup leads to
 * either a finish or a restart. The score and stage operations do nothing until GameManager is
 * initialized.
 */
#include "game/framework/managers/MiniGameManager.h"

#include <algorithm>

#include "game/framework/config/GameConfig.h"
#include "game/framework/gamedata/GameDataManager.h"
#include "game/framework/managers/GameManager.h"
#include "game/framework/managers/MiniGameSystemManager.h"
#include "game/framework/sdk/AnalyticsOptions.h"
#include "game/framework/managers/ScreenCalls.h"
#include "game/framework/managers/TutorialManager.h"
#include "game/microgames/CustomizableCharacter/CustomizableCharacterBehaviour.h"
#include "game/ui/panels/GamePanelUI.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/tween/Tween.h"
#include "sdk/core/QuillopSDK.h"

namespace MiniGameSystem::Managers {

using com::quillop::sdk::QuillopSDK;
using com::quillop::sdk::RewardedResult;
using com::quillop::sdk::SdkDictionary;
using Config::GameConfig;
using GameData::FeedbackType;
using GameData::FeedbackTypeList;
using GameData::GameDataManager;

namespace {


}  // namespace

// ---- framework steps ----

void MiniGameManager::BeforeActivationMiniGame(int miniGameLevelIndex, bool restarted) {
  _stageIndex = 0;
  _lastStageCompletedTime = 0;
  _isRestarted = restarted;
  // The count check keeps a repeated activation from subscribing twice. The direct call that
  // follows is needed because a subscription reports only later changes, not the current choice.
  if (_selectedObject.Count() == 0)
    _selectedObject += GameDataManager::SelectedObjectChanged.Subscribe<&MiniGameManager::HandleRewardedObject>(this);
  HandleRewardedObject();
  OnJustBeforeMiniGameActivated(miniGameLevelIndex);
  HandleCustomizableCharacter();
  MiniGameSystemManager::OpenLightAndShadowSettingsOverridedTemplate(*this);
  // Raised last because the host reacts by activating the object and may run straight on into
  // AfterActivationMiniGame.
  BeforeActivatedFinished.Raise(restarted);
}

// A micro-game can run between the first step and this one, so lighting and character views are
// applied again here.
void MiniGameManager::AfterActivationMiniGame() {
  MiniGameSystemManager::OpenLightAndShadowSettingsOverridedTemplate(*this);
  gameObject()->SetActive(true);
  OnJustAfterMiniGameActivated();
  HandleCustomizableCharacter();
  AfterActivatedFinished.Raise();
}

// Hands over the outcome stored by FinishMiniGame, because the delayed event that leads here
// carries no arguments.
void MiniGameManager::VanishMinigame() {
  TutorialManager::HideHand();
  ClosingMiniGameSequenceFinished.Raise(_isFinishedSuccessfully, _finishParameters);
}

void MiniGameManager::BeforeDeactivateMiniGame() {
  OnJustBeforeMiniGameDeActivated();
  BeforeDeactivateFinished.Raise(_isRestarted);
}

void MiniGameManager::AfterDeactivateMinigame() {
  // Cut before the object goes inactive, so a later choice of item no longer reaches this
  // instance.
  _selectedObject.DisconnectAll();
  gameObject()->SetActive(false);
  OnJustAfterMiniGameDeActivated();
  AfterDeactivateFinished.Raise(_isFinishedSuccessfully);
}

// ---- operations offered to mini-games ----

void MiniGameManager::FinishMiniGame(bool isSuccessful, float delay, FinishParameters parameters) {
  if (_isFinished) return;
  // Set before any event goes out, so a listener that calls back into this method returns at once.
  // Only RestartMiniGame clears it.
  _isFinished = true;
  ClosingMiniGameSequenceStarted.Raise(isSuccessful);
  _finishParameters = std::move(parameters);
  _isFinishedSuccessfully = isSuccessful;
  if (isSuccessful) {
    GainGameEndScore();
    // A win waits at least until 0.5 s before the image feedback ends: with a 2 s animation, a
    // requested 0.3 s becomes 1.5 s, while 3 s stays 3 s. A failure keeps its own delay.
    delay = std::max(delay, UI::Panels::GamePanelUI::GetPositiveImageParticleFeedbackAnimationLength() - 0.5f);
  }
  CancelDelayedFinish();
  // Ignoring the time scale lets the finish arrive even while the game runs at scale 0. The
  // callback empties the handle first, so nothing later tries to cancel a tween that has fired.
  auto tween = engine::Tween::DelayedCall(gameObject(), std::max(delay, 0.0f), [this] {
                 _delayedFinishTween = {};
                 DelayedClosingMiniGameSequenceStarted.Raise();
               }).SetIgnoreTimeScale(true);
  _delayedFinishTween = LTweenExtension::GetWrapped(tween, gameObject());
}

void MiniGameManager::CancelDelayedFinish() { _delayedFinishTween.Cancel(false); }

void MiniGameManager::RestartMiniGame() {
  _isFinished = false;
  // Without this, the finish still waiting from before would close the restarted game.
  CancelDelayedFinish();
  RestartedInternally.Raise();
}

// Times each stage from the previous completion: completions at 12 s and 30 s report 12 and 18.
// The index is sent before it grows, so the first stage is 0.
void MiniGameManager::StageCompleted(bool isSuccess) {
  if (!GameManager::Initialized) return;
  auto* host = GameManager::MiniGameSystemManager();
  const float now = host ? host->SetGameplayTimeToNow() : 0.0f;
  const float duration = now - _lastStageCompletedTime;
  _lastStageCompletedTime = now;
  SdkDictionary data = SdkDictionary::object();
  data["IsSuccess"] = isSuccess;
  data["StageIndex"] = _stageIndex++;
  data["m_stageDuration"] = duration;
  QuillopSDK::SendAnalyticEvent("GD_StageComplete", data, WithGameProgress());
}

void MiniGameManager::GainScore(int amount, const FeedbackTypeList& feedbackTypes) {
  if (!GameManager::Initialized) return;
  if (amount <= 0 && !GameConfig::NegativeScoreEnabled()) return;
  // A loss larger than the balance is dropped whole, not cut to fit: a score of 20 and an amount
  // of -30 give -10, so nothing is raised. The wider type keeps the sum from overflowing.
  if (static_cast<long long>(GameDataManager::Score()) + amount < 0) return;
  // The caller's list wins, then the normal list, then the end-of-game list.
  FeedbackTypeList feedback = !feedbackTypes.empty()             ? feedbackTypes
                              : !_gainScoreFeedbackTypes.empty() ? _gainScoreFeedbackTypes
                                                                 : _endgameGainScoreFeedbackTypes;
  if (amount < 0) {
    // Kept as a negative sum: losses of 30 and 20 leave -50.
    _lostMoney += amount;
    feedback = {FeedbackType::EmojiFeedback};
  }
  Scored.Raise(amount, feedback);
}

void MiniGameManager::GainSecondaryScore(int amount) {
  if (!GameManager::Initialized) return;
  SecondaryScored.Raise(amount, _gainScoreFeedbackTypes);
}

void MiniGameManager::GainGameEndScore() {
  if (!GameManager::Initialized || _gameEndScoreGained) return;
  if (_endGameScore > 0) {
    // Set before scoring, so the end score is raised at most once per instance, whether the
    // mini-game or FinishMiniGame asks for it.
    _gameEndScoreGained = true;
    GainScore(_endGameScore, _endgameGainScoreFeedbackTypes);
  }
}

void MiniGameManager::OpenRewardedPopupWith(int parameter) {
  if (_isFinished) return;
  // Raised before the popup appears, so the host can record the play time up to this point.
  RewardedPopupOpening.Raise();
  ScreenCalls::ChangeToPopup(GameConfig::UseSkipFailScreen() ? UI::PopupTypes::SecondChanceSkipPopup
                                                              : UI::PopupTypes::SecondChanceRetryPopup,
                             std::any(parameter));
}

void MiniGameManager::OnRewardedResultedFromBus(const std::any& payload) {
  // The pointer form of any_cast gives null for another payload type, which is then ignored
  // instead of throwing.
  if (const auto* result = std::any_cast<RewardedResult>(&payload)) OnRewardedAdWatched(*result);
}

void MiniGameManager::OnRewardedAdWatched(const RewardedResult& result) {
  // The placement is the string OnRewardedPressed sends, so results of ads shown for other
  // purposes are passed over.
  if (result.placement != GameData::ToString(_gameType)) return;
  const bool rewarded = result.rewarded;
  // The popup may close after this mini-game is destroyed; the reference lets the callback notice
  // that.
  engine::Ref<MiniGameManager> self(this);
  ScreenCalls::CloseCurrentPopup([self, rewarded] {
    if (!self) return;
    const bool skipVariant = GameConfig::UseSkipFailScreen();
    // Equal values finish, with the skip setting as the outcome: skip with a reward wins, retry
    // without one fails. The other two pairs restart.
    if (skipVariant == rewarded)
      self->FinishMiniGame(skipVariant, 0.01f);
    else
      self->RestartMiniGame();
  });
}

// Acts like an unrewarded ad: the skip screen restarts, the retry screen ends in failure.
void MiniGameManager::OnNoThanksPressed() {
  engine::Ref<MiniGameManager> self(this);
  ScreenCalls::CloseCurrentPopup([self] {
    if (!self) return;
    if (GameConfig::UseSkipFailScreen())
      self->RestartMiniGame();
    else
      self->FinishMiniGame(false, 0.01f);
  });
}

void MiniGameManager::OnRewardedPressed() { QuillopSDK::ShowRewardedAd(std::string(GameData::ToString(_gameType))); }

void MiniGameManager::CollectKey(engine::Transform* keyTransform) {
  if (!keyTransform || InGameKeyCollected.Empty()) return;
  auto* camera = MiniGameCamera();
  const engine::Vector3 screenPoint = camera ? camera->WorldToScreenPoint(keyTransform->position()) : engine::Vector3(0);
  InGameKeyCollected.Raise(screenPoint, keyTransform->rotation());
}

void MiniGameManager::SendMiniGameCustomEvent(const std::string& name, const std::map<std::string, std::any>& parameters) {
  SdkDictionary data = SdkDictionary::object();
  // any_cast matches the exact type, so a long or a string literal held as const char* is dropped
  // with a warning.
  for (const auto& [key, value] : parameters) {
    if (const auto* i = std::any_cast<int>(&value))
      data[key] = *i;
    else if (const auto* f = std::any_cast<float>(&value))
      data[key] = *f;
    else if (const auto* d = std::any_cast<double>(&value))
      data[key] = *d;
    else if (const auto* b = std::any_cast<bool>(&value))
      data[key] = *b;
    else if (const auto* s = std::any_cast<std::string>(&value))
      data[key] = *s;
    else
      engine::Debug::LogWarning("Custom event parameter '" + key + "' has a type analytics cannot carry; dropped");
  }
  QuillopSDK::SendAnalyticEvent(name, data, WithGameProgress());
}

void MiniGameManager::HandleCustomizableCharacter() {
  if (!GameManager::Initialized) return;
  for (auto* character :
       gameObject()->GetComponentsInChildren<GameMechBehaviours::MicroGames::CustomizableCharacterBehaviour>(true))
    character->UpdateCharacterView();
}

// Object lists that are required but empty rule the reward out; otherwise one still locked item is
// enough.
bool MiniGameManager::IsRewardedObjectsValid() const {
  if (_hasRewardedObjects && ((RewardedObjectsShowIs2D && RewardedObjectSpritesHideable.empty()) ||
                              (RewardedObjectsShowIs3D && RewardedObjectsHideable.empty())))
    return false;
  const int count = GameDataManager::GetRewardedItemCount(_gameType);
  for (int i = 0; i < count; ++i)
    if (GameDataManager::GetRewardedItemData(_gameType, i) == GameData::ItemStatus::Lock) return true;
  return false;
}

// Covers an instance destroyed in mid-level, for which AfterDeactivateMinigame never ran.
void MiniGameManager::OnDestroy() { _selectedObject.DisconnectAll(); }

}  // namespace MiniGameSystem::Managers
