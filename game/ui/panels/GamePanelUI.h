#pragma once
// The in-game panel, open for the whole run: the level label, the money counters with their
// feedback, the restart button, the vibration and sound toggles, and the hideable objects
// that micro-games and popups hide. Its static button events have their listeners in the
// save data (the toggles) and the level chain (restart).
#include <string>
#include <vector>

#include "game/framework/gamedata/FeedbackType.h"
#include "game/framework/managers/LevelEndParameters.h"
#include "game/framework/ui/ISaltScripts.h"
#include "game/framework/ui/PanelUI.h"
#include "game/ui/panels/GamePanelFeedbackHandler.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGameSystem::UI::Panels {

class GamePanelUI : public PanelUI, public ISaltScripts {
 public:
  static inline engine::OwnedEvent<GamePanelUI> VibrationButtonClicked;
  static inline engine::OwnedEvent<GamePanelUI> SoundButtonClicked;
  static inline engine::OwnedEvent<GamePanelUI> RestartLevelClicked;

  // Seconds of the primary handler's positive image-particle clip; 0 while that handler is
  // off. Without an open panel: the length a subclass set (0 by default).
  static float GetPositiveImageParticleFeedbackAnimationLength();
  // The open panel, if any.
  static GamePanelUI* Instance() { return _instance.Get(); }

  // Authored.
  engine::Ref<engine::GameObject> _mainObject;
  engine::Ref<engine::TextLabel> _levelText;
  engine::Ref<engine::Button> _refreshLevelButton;
  engine::Ref<engine::Button> _vibrateButton;
  engine::Ref<engine::Button> _soundButton;
  engine::Ref<engine::GameObject> _vibrateOff;
  engine::Ref<engine::GameObject> _vibrateOn;
  engine::Ref<engine::GameObject> _soundOn;
  engine::Ref<engine::GameObject> _soundOff;
  engine::Ref<engine::GameObject> _hideableObjects;

  void OpenHideableObjects();
  void CloseHideableObjects(bool showMoney);

  GamePanelFeedbackHandler* PrimaryFeedbackHandler() const { return _primaryFeedbackHandler.Get(); }
  GamePanelFeedbackHandler* SecondaryFeedbackHandler() const { return _secondaryFeedbackHandler.Get(); }

  engine::GameObject* ParentObject() const override { return gameObject(); }
  engine::GameObject* MainObject() const override { return _mainObject.Get(); }

 protected:
  static inline float _positiveImageParticleFeedbackAnimationLength = 0;

  void OnInitialize() override;
  void OnBeforeOpen(const std::any& parameters) override;
  void OnAfterOpen(const std::any&) override {}
  void OnBeforeClose() override;
  void OnAfterClose() override {}
  void OnDestroy() override;

 private:
  void OnRestartClicked();
  void OnVibrationClicked();
  void OnSoundClicked();
  void SetToggleFaces();
  void OnScored(int amount, const GameData::FeedbackTypeList& kinds);
  void OnSecondaryScored(int amount, const GameData::FeedbackTypeList& kinds);
  void OnLevelRestarted() {}
  void OnLevelSessionStarted();
  void HideRestartButton();
  void ShowRestartButton();
  void HideMenu();
  static void Play(GamePanelFeedbackHandler* handler, int amount, const GameData::FeedbackTypeList& kinds);
  void Subscribe(bool on);

  std::vector<engine::Ref<GamePanelFeedbackHandler>> _feedbackHandlers;
  engine::Ref<GamePanelFeedbackHandler> _primaryFeedbackHandler;
  engine::Ref<GamePanelFeedbackHandler> _secondaryFeedbackHandler;
  std::string _levelTextDefault;
  bool _subscribed = false;
  engine::ScopedConnections _openConnections;  // while the panel is open
  static inline engine::Ref<GamePanelUI> _instance;
};

}  // namespace MiniGameSystem::UI::Panels
