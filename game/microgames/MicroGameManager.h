#pragma once
// The base of every micro-game: the component on the root of a micro-game template that the
// micro-game host activates once and destroys after its one deactivation. It owns what every
// micro-game shares: the activation and deactivation steps, the global time scale while open,
// its render settings, the three standard buttons (watch a video, buy with money, no thanks)
// with their rewarded placement and purchase, the closing flag and the events the host and
// callers hook. A micro-game adds its behaviour through the ten abstract operations.
//
// Conventions for every micro-game kind:
// - Its code and `<Kind>Template.cpp` live in game/microgames/<Kind>/ (the kind's name from
//   ToString); the template is registered in game/scene/TemplateLists.cpp at the kind's address.
//   A kind without a template is not built: naming it logs "Address of micro game is not valid"
//   and counts as a micro-game finished at once.
// - The kinds' one name table (MicroGameTypes.h) gives addresses, placements and flow lines;
//   the host's condition rows are one per kind, in kind order.
// - `_timeScale` is 0 for screens that ask the player (wheel, offers, character popups), whose
//   animators, tweens and delays then run on unscaled time; 1 for the rest.
// - The template's root holds the micro-game's component on a child (the ISaltScripts parent
//   object is that root) or on itself; 3D kinds bring their own camera and their buttons on a
//   canvas of their own above the game panel.
// - Making a rewarded item the selected one goes through GameDataManager::SelectRewardedItem.
// - The autoplayer answers the kind with a scripted answer in game/autoplay/microgames/.
#include <any>
#include <memory>
#include <string>

#include "game/framework/gamedata/MiniGameTypes.h"
#include "game/framework/managers/ILightAndShadowSettingsOverridable.h"
#include "game/microgames/MicroGameTypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "sdk/core/QuillopSDK.h"

namespace MiniGameSystem::Managers {
class MiniGameManager;
}

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

class MicroGameManager : public engine::Behaviour, public Managers::AuthoredLightAndShadowSettings {
 public:
  static constexpr const char* NoVideoText = "No video available!";

  MicroGameManager() { SetFrameCallbacks(engine::CallbackNone); }

  // ---- authored render settings (the lighting ones in the base) ----
  engine::DefaultReflectionMode _defaultReflectionMode = engine::DefaultReflectionMode::Skybox;

  // ---- authored ----
  // Shown over the running mini-game under the overlays, rather than a 3D scene instead of it.
  bool Is2DGame = false;
  // The standard buttons never close it.
  bool _stayOpen = false;
  engine::Ref<engine::Button> _rewardedButton;
  engine::Ref<engine::Button> _buyMoneyButton;
  engine::Ref<engine::Button> _noThanksButton;
  engine::Ref<engine::GameObject> _rewardedButtonObject;
  engine::Ref<engine::GameObject> _buyMoneyButtonObject;
  engine::Ref<engine::GameObject> _noThanksButtonObject;
  float _timeScale = 1;
  bool _hideGamePanel = false;
  bool _showMoneyInPanel = false;

  // ---- properties ----
  MicroGameTypes MicroGameType() const { return _microGameType; }
  void SetMicroGameType(MicroGameTypes type) { _microGameType = type; }
  bool IsClosing() const { return _isClosing; }
  // The host's closing steps mark a micro-game closing before they close it.
  void MarkClosing() { _isClosing = true; }
  bool IsActivated() const { return _activated; }
  bool IsDeactivated() const { return _deactivated; }
  Managers::MiniGameManager* MiniGame() const;
  int Prize() const { return _prize; }
  float TimeScaleFromBefore() const { return _timeScaleFromBefore; }
  engine::DefaultReflectionMode EnvironmentReflectionsSource() const { return _defaultReflectionMode; }
  // The mini-game's kind name followed by this micro-game's kind name.
  std::string Placement() const;

  // ---- events ----
  engine::OwnedEvent<MicroGameManager, MicroGameManager*> Started;
  engine::OwnedEvent<MicroGameManager, MicroGameManager*, bool> Finished;  // rewarded watched
  engine::OwnedEvent<MicroGameManager> BeforeActivatedFinished;
  engine::OwnedEvent<MicroGameManager> AfterActivatedFinished;
  engine::OwnedEvent<MicroGameManager> BeforeDeactivatedFinished;
  engine::OwnedEvent<MicroGameManager> AfterDeactivatedFinished;

  // ---- the sequence ----
  // Once, by the host after instantiation; a second call is ignored.
  void ActivateMicroGame(Managers::MiniGameManager* miniGame);
  // Ends the micro-game, once: a later call is ignored (one level-end report, one Finished).
  void DeActivateMicroGame(bool rewardedWatched);
  void HandleMicroGameClosing(bool rewardedWatched);
  // Base: deactivates at once.
  virtual void _HandleMicroGameClosing(bool rewardedWatched) { DeActivateMicroGame(rewardedWatched); }
  // Base: unless already closing, marks closing and deactivates.
  virtual void ForceMicroGameClosing(bool rewardedWatched);
  // Deactivates at once without the micro-game's own closing behaviour (a restart's dismissal:
  // no reward, no closing animation); it still reports its level end.
  void Dismiss();
  virtual void PauseMicroGame() {}
  virtual void ResumeMicroGame() {}

  // ---- the standard buttons ----
  void SetButtonsActive() { EnableButtons(true); }
  void SetButtonsDeactive() { EnableButtons(false); }
  void OnRewardedPressed();
  void OnBuyMoneyPressed();
  void OnNoThanksClicked();
  // The bus listener of rewarded results (payload: the rewarded result).
  void OnRewardedAdWatched(const std::any& result);

  void OnDestroy() override;

 protected:
  // Adds or removes the owner's handler on the button's click list; no button, nothing.
  template <auto Handler, class Owner>
  static void WireClick(engine::Button* button, Owner* owner, bool attach) {
    if (!button) return;
    if (attach)
      button->onClick.AddListener<Handler>(owner);
    else
      button->onClick.RemoveListener<Handler>(owner);
  }

  virtual void OnJustBeforeMicroGameActivated() = 0;
  virtual void OnJustAfterMicroGameActivated() = 0;
  virtual void OnJustBeforeMicroGameDeActivated() = 0;
  virtual void OnJustAfterMicroGameDeActivated() = 0;
  virtual void HandleRewardedButtonEvent() = 0;
  virtual void HandleMoneyButtonEvent() = 0;
  virtual void HandleNoThanksButtonEvent() = 0;
  virtual void DoOnRewardedAdWatched() = 0;
  virtual void DoOnBoughtWithMoney() = 0;
  virtual void DoOnNoThanksClicked() = 0;

 private:
  void AttachButtons(bool attach);
  void EnableButtons(bool on);
  void Show();
  void StopListeningForRewards();

  MicroGameTypes _microGameType = MicroGameTypes::RewardedObjectPopupCharacterRW;
  engine::Ref<Managers::MiniGameManager> _miniGameManager;
  GameData::MiniGameTypes _miniGameType = GameData::MiniGameTypes::FakeDetector;
  float _timeScaleFromBefore = 1;
  int _prize = 0;
  bool _isClosing = false;
  bool _activated = false;
  bool _deactivated = false;
  com::quillop::sdk::SdkObjectCallback _rewardedListener;
  bool _listeningForRewards = false;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
