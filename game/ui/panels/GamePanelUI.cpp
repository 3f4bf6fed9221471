/*
 * Connects the in-game panel to the level's events while it is open. OnBeforeOpen hooks up the
 * buttons and events, then finds and initialises the feedback handlers; OnBeforeClose undoes the
 * hooks and disposes the handlers. Score events go through Play to the primary or secondary
 * handler, which animates the counter and then each feedback kind. Button clicks leave as static
 * events, and the toggle images are redrawn from the saved settings.
 */
#include "game/ui/panels/GamePanelUI.h"
#include "game/framework/sdk/AnalyticsOptions.h"

#include "game/framework/config/GameConfig.h"
#include "game/framework/gamedata/GameDataManager.h"
#include "game/framework/gamedata/SaturatingMath.h"
#include "game/framework/managers/LevelManager.h"
#include "game/framework/managers/GameManager.h"
#include "game/framework/managers/MiniGameSystemManager.h"
#include "game/ui/popups/LevelEndPopupUI.h"
#include "game/ui/popups/RewardedOptionPopupUI.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "sdk/core/QuillopSDK.h"

namespace MiniGameSystem::UI::Panels {

using com::quillop::sdk::QuillopSDK;
using com::quillop::sdk::SdkDictionary;
using Managers::LevelManager;
using Managers::MiniGameSystemManager;

float GamePanelUI::GetPositiveImageParticleFeedbackAnimationLength() {
  auto* panel = _instance.Get();
  if (!panel) return _positiveImageParticleFeedbackAnimationLength;
  // A handler that is missing or disabled plays no clip, so callers that wait for this length wait
  // 0 seconds.
  if (!panel->_primaryFeedbackHandler || !panel->_primaryFeedbackHandler->enabled()) return 0;
  return panel->_primaryFeedbackHandler->GetPositiveImageParticleFeedbackAnimationLength();
}

void GamePanelUI::OnInitialize() {
  Enable();
  // OnLevelSessionStarted rebuilds the label from this text, so it has to be stored before the
  // first number is written.
  if (_levelText) _levelTextDefault = _levelText->text;
}

void GamePanelUI::OnBeforeOpen(const std::any&) {
  _instance = this;
  if (_refreshLevelButton) _refreshLevelButton->onClick.AddListener<&GamePanelUI::OnRestartClicked>(this);
  if (_vibrateButton) _vibrateButton->onClick.AddListener<&GamePanelUI::OnVibrationClicked>(this);
  if (_soundButton) _soundButton->onClick.AddListener<&GamePanelUI::OnSoundClicked>(this);
  Subscribe(true);

  // The handlers are looked up anew at each opening, so the lists from the previous one are
  // dropped first.
  _feedbackHandlers.clear();
  _primaryFeedbackHandler = nullptr;
  _secondaryFeedbackHandler = nullptr;
  // The search starts at the panel's parent, which also finds handlers that sit beside the panel
  // and not under it.
  auto* parent = gameObject()->transform()->parent();
  auto* root = parent ? parent->gameObject() : gameObject();
  for (auto* handler : root->GetComponentsInChildren<GamePanelFeedbackHandler>(true)) {
    _feedbackHandlers.emplace_back(handler);
    // The first handler found of each type wins. A further one of the same type stays in the list
    // but isn't initialised here and receives no scores.
    if (!_primaryFeedbackHandler && handler->HandlerType == FeedbackHandlerType::Primary) _primaryFeedbackHandler = handler;
    if (!_secondaryFeedbackHandler && handler->HandlerType == FeedbackHandlerType::Secondary)
      _secondaryFeedbackHandler = handler;
  }
  if (_primaryFeedbackHandler)
    _primaryFeedbackHandler->Initialize();
  else
    engine::Debug::LogError("GamePanelUI: no primary feedback handler under the panel's parent");
  if (_secondaryFeedbackHandler) _secondaryFeedbackHandler->Initialize();

  SetToggleFaces();
  // Has to follow Initialize, which sets the EnabledInGame flag read here and must see the
  // objects' active state before any handler is enabled.
  OpenHideableObjects();
  if (_soundButton) _soundButton->gameObject()->SetActive(Config::GameConfig::UseSound());
}

void GamePanelUI::OnBeforeClose() {
  if (_refreshLevelButton) _refreshLevelButton->onClick.RemoveListener<&GamePanelUI::OnRestartClicked>(this);
  if (_vibrateButton) _vibrateButton->onClick.RemoveListener<&GamePanelUI::OnVibrationClicked>(this);
  if (_soundButton) _soundButton->onClick.RemoveListener<&GamePanelUI::OnSoundClicked>(this);
  Subscribe(false);
  if (_primaryFeedbackHandler) _primaryFeedbackHandler->Dispose();
  if (_secondaryFeedbackHandler) _secondaryFeedbackHandler->Dispose();
  CloseHideableObjects(false);
}

void GamePanelUI::OnDestroy() {
  // Clears the shared reference only if it still points here, so destroying an old panel can't
  // drop one that opened after it.
  if (_instance == this) _instance = nullptr;
}

void GamePanelUI::Subscribe(bool on) {
  // A repeated call with the same value does nothing, so no event is ever connected twice and a
  // score isn't animated twice.
  if (on == _subscribed) return;
  _subscribed = on;
  if (!on) {
    _openConnections.DisconnectAll();
    return;
  }
  _openConnections += LevelManager::Scored.Subscribe<&GamePanelUI::OnScored>(this);
  _openConnections += LevelManager::SecondaryScored.Subscribe<&GamePanelUI::OnSecondaryScored>(this);
  // Money that changes outside a mini-game takes the same path as a scored amount, with the same
  // counter run and feedback.
  _openConnections += LevelManager::NonMiniGameRelatedScoreUpdated.Subscribe<&GamePanelUI::OnScored>(this);
  _openConnections += LevelManager::NonMiniGameRelatedSecondaryScoreUpdated.Subscribe<&GamePanelUI::OnSecondaryScored>(this);
  _openConnections += LevelManager::LevelRestarted.Subscribe<&GamePanelUI::OnLevelRestarted>(this);
  _openConnections += LevelManager::LevelSessionStarted.Subscribe<&GamePanelUI::OnLevelSessionStarted>(this);
  _openConnections += MiniGameSystemManager::MiniGameStartedWithHideRestartOption.Subscribe<&GamePanelUI::HideRestartButton>(this);
  _openConnections += MiniGameSystemManager::MiniGameFinishedWithHideRestartOption.Subscribe<&GamePanelUI::ShowRestartButton>(this);
  // Either popup hides the menu and the counters as it opens; the start of the next level session
  // shows them again through OpenHideableObjects.
  _openConnections += Popups::LevelEndPopupUI::OnLevelEndPopUpOpening.Subscribe<&GamePanelUI::HideMenu>(this);
  _openConnections += Popups::RewardedOptionPopupUI::OnRewardedOptionPopUpOpening.Subscribe<&GamePanelUI::HideMenu>(this);
}

void GamePanelUI::OpenHideableObjects() {
  if (_hideableObjects) _hideableObjects->SetActive(true);
  for (auto& handler : _feedbackHandlers)
    if (handler && handler->EnabledInGame) handler->Enable();
}

// With showMoney the counters stay on while the other hideable objects go; without it both are
// hidden. Handlers that were inactive at initialisation are left alone in both cases.
void GamePanelUI::CloseHideableObjects(bool showMoney) {
  if (_hideableObjects) _hideableObjects->SetActive(false);
  for (auto& handler : _feedbackHandlers) {
    if (!handler || !handler->EnabledInGame) continue;
    if (showMoney)
      handler->Enable();
    else
      handler->Disable();
  }
}

void GamePanelUI::OnRestartClicked() {
  SdkDictionary data = SdkDictionary::object();
  auto* host = Managers::GameManager::MiniGameSystemManager();
  // The play time is read before RestartLevelClicked is raised, since a listener may restart the
  // level. Without a host the duration is sent as 0.
  data["m_LevelDuration"] = host ? host->GetGameplayTime(true, true) : 0.0f;
  QuillopSDK::SendAnalyticEvent("UI_Button_Refresh", data, WithGameProgress());
  RestartLevelClicked.Raise();
}

void GamePanelUI::OnVibrationClicked() {
  // The event goes first so that its listeners can change the setting; SetToggleFaces then reads
  // the new value. In the other order the button would show the old state.
  VibrationButtonClicked.Raise();
  SetToggleFaces();
}

void GamePanelUI::OnSoundClicked() {
  SoundButtonClicked.Raise();
  SetToggleFaces();
}

// One image of each pair is on and the other off, read from the stored settings and not from what
// is shown now.
void GamePanelUI::SetToggleFaces() {
  const bool vibrate = GameData::GameDataManager::IsVibrateEnabled();
  if (_vibrateOn) _vibrateOn->SetActive(vibrate);
  if (_vibrateOff) _vibrateOff->SetActive(!vibrate);
  const bool sound = GameData::GameDataManager::IsSoundEnabled();
  if (_soundOn) _soundOn->SetActive(sound);
  if (_soundOff) _soundOff->SetActive(!sound);
}

void GamePanelUI::Play(GamePanelFeedbackHandler* handler, int amount, const GameData::FeedbackTypeList& kinds) {
  if (!handler) return;
  handler->PlayUIScoreAnimation(amount);
  // An empty list still runs the counter, just without further feedback.
  for (auto kind : kinds) handler->PlayFeedbackAnimation(amount, kind);
}

void GamePanelUI::OnScored(int amount, const GameData::FeedbackTypeList& kinds) {
  Play(_primaryFeedbackHandler.Get(), amount, kinds);
}

void GamePanelUI::OnSecondaryScored(int amount, const GameData::FeedbackTypeList& kinds) {
  Play(_secondaryFeedbackHandler.Get(), amount, kinds);
}

void GamePanelUI::OnLevelSessionStarted() {
  // The index counts from 0: with the authored text "Level" and index 4 the label reads "Level 5".
  // Building on the stored text keeps numbers from piling up.
  if (_levelText) _levelText->text = _levelTextDefault + " " + std::to_string(GameData::SaturatingAdd(LevelManager::Session.CurrentLevelIndex(), 1));
  if (_primaryFeedbackHandler) _primaryFeedbackHandler->SetCurrentUIScoreText();
  if (_secondaryFeedbackHandler) _secondaryFeedbackHandler->SetCurrentUIScoreText();
  OpenHideableObjects();
}

void GamePanelUI::HideRestartButton() {
  if (_refreshLevelButton) _refreshLevelButton->gameObject()->SetActive(false);
}

void GamePanelUI::ShowRestartButton() {
  if (_refreshLevelButton) _refreshLevelButton->gameObject()->SetActive(true);
}

void GamePanelUI::HideMenu() { CloseHideableObjects(false); }

}  // namespace MiniGameSystem::UI::Panels
