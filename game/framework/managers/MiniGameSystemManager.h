#pragma once
// The mini-game host: instantiates the running level's mini-game, drives it through the
// activation sequence, opens the micro-games before, over, during and after it, runs the
// gameplay timer, wires the second-chance popup to it, forwards its scores and keys, runs the
// finish chain (micro-games close, vanish, level-end report, freeze-frame, deactivation,
// disposal) and owns the scene's default render settings.
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/framework/gamedata/FeedbackType.h"
#include "game/framework/gamedata/MiniGameTypes.h"
#include "game/framework/managers/ILightAndShadowSettingsOverridable.h"
#include "game/framework/managers/LevelEndParameters.h"
#include "game/framework/managers/MiniGameManager.h"
#include "game/framework/managers/MiniGamesTemplateList.h"
#include "game/framework/ui/UITypes.h"
#include "game/microgames/MicroGameManager.h"
#include "game/microgames/MicroGameTypes.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/tween/Tween.h"
#include "platform/engine/ui/Image.h"
#include "sdk/core/QuillopSDK.h"

namespace MiniGameSystem::Managers {

class MiniGameSystemManager : public engine::Behaviour {
 public:
  static constexpr float FreezeFrameHoldSeconds = 0.5f;
  static constexpr auto PrimaryMoneyOverlay = UI::OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI;
  static constexpr auto SecondaryMoneyOverlay = UI::OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI;
  static constexpr auto TutorialHandOverlay = UI::OverlayTypes::TutorialHandOverlayUI;
  static constexpr auto DescriptionOverlay = UI::OverlayTypes::MiniGameDescriptionOverlayUI;

  MiniGameSystemManager() { SetFrameCallbacks(engine::CallbackNone); }

  static inline engine::Ref<MiniGameManager> CurrentMiniGameManager;

  // ---- authored ----
  engine::Ref<engine::Camera> _transitionCamera;
  engine::Ref<engine::Camera> _snapshotCamera;
  engine::Ref<engine::RawImage> _backgroundImage;

  // ---- static events ----
  static inline engine::OwnedEvent<MiniGameSystemManager, GameData::MiniGameTypes> MiniGameStarted;
  static inline engine::OwnedEvent<MiniGameSystemManager, GameData::MiniGameTypes, const LevelEndParameters&> MiniGameFinished;
  static inline engine::OwnedEvent<MiniGameSystemManager> MiniGameStartedWithHideRestartOption;
  static inline engine::OwnedEvent<MiniGameSystemManager> MiniGameFinishedWithHideRestartOption;
  static inline engine::OwnedEvent<MiniGameSystemManager> MiniGameRestartedWithoutOwnRestartOption;
  static inline engine::OwnedEvent<MiniGameSystemManager> MiniGameRestartedWithHasOwnRestartOption;
  static inline engine::OwnedEvent<MiniGameSystemManager, int, const GameData::FeedbackTypeList&> MiniGameScored;
  static inline engine::OwnedEvent<MiniGameSystemManager, int, const GameData::FeedbackTypeList&> MiniGameSecondaryScored;
  static inline engine::OwnedEvent<MiniGameSystemManager, const engine::Vector3&, const engine::Quaternion&> MiniGameInGameKeyCollected;

  void Initialize(std::shared_ptr<MiniGamesTemplateList> templateList);
  float GetGameplayTime(bool reset, bool stopNow);
  void PauseMinigame(bool deactivateMinigame);
  void ResumeMinigame(bool activateMinigame);
  void Snapshot(engine::Camera* targetCamera, bool isInstant, std::function<void()> onComplete);
  static void OpenLightAndShadowSettingsOverridedTemplate(const ILightAndShadowSettingsOverridable& settings);

  const std::shared_ptr<engine::RenderTexture>& RenderTexture() const { return _renderTexture; }
  // The gameplay time since the timer started, on game time (the contract's stage durations).
  float MeasureGameplayTime();
  // Stores the measured time as the gameplay time (a stage end), without taking it.
  float SetGameplayTimeToNow();
  bool IsInitialized() const { return _isInitialized; }

  void OnDestroy() override;

 private:
  void OnLevelDataLoaded(bool restarted);
  void StartMiniGame(bool restarted);
  void OnBeforeActivatedFinished(bool isRestarted);
  void ContinueActivation(bool isRestarted);
  void OnAfterActivatedFinished();
  void OnClosingMiniGameSequenceStarted(bool success);
  void OnDelayedClosingMiniGameSequenceStarted();
  void OnMiniGameFinished(bool success, const MiniGameManager::FinishParameters& parameters);
  void OnBeforeDeactivateFinished(bool restarted);
  void FreezeFrameAndDeactivate();
  void OnAfterDeactivateFinished(bool success);
  void DisposeMiniGame(bool isFinished, bool isSuccessful);
  void OnLevelRestarted();
  void OnRestartedInternally();
  void OnRewardedPopupOpening();
  void OnLevelSessionStarted() {}
  void ForwardScored(int amount, const GameData::FeedbackTypeList& feedback);
  void ForwardSecondaryScored(int amount, const GameData::FeedbackTypeList& feedback);
  void ForwardKeyCollected(const engine::Vector3& position, const engine::Quaternion& rotation);

  void SubscribeTo(MiniGameManager* miniGame);
  void WireFailScreen(MiniGameManager* miniGame);
  void UnwireFailScreen();
  // The front or end entry of the running level as a micro-game kind, if it names one.
  static std::optional<GameMechBehaviours::MicroGames::MicroGameTypes> EntryAt(const std::vector<int>& order);
  // Outside: a 3D kind instead of the mini-game; inside: a 2D kind over it.
  bool ShouldOpen(std::optional<GameMechBehaviours::MicroGames::MicroGameTypes> kind, bool restarted, bool outside) const;
  // Where a micro-game opens: instead of the mini-game before its activation (3D), over it (2D),
  // or instead of its last view after its deactivation (3D).
  enum class MicroGamePlace { InsteadOfActivation, Over, InsteadOfLastView };
  // The one way through the micro-game host: opens the entry's kind when its rule lets it open
  // at that place and goes on once it has finished, with next(true), or with next(false) when
  // it could not open or none was to open (then at once). Nothing goes on for a mini-game gone
  // meanwhile.
  void OpenMicroGameThen(std::optional<GameMechBehaviours::MicroGames::MicroGameTypes> kind, bool restarted,
                         MicroGamePlace place, std::function<void(bool shown)> next);
  // One-shot listeners of the micro-game host, removed when they run or at disposal.
  void OnceMicroGameStarted(std::function<void(GameMechBehaviours::MicroGames::MicroGameManager*)> step);
  void OnceMicroGameFinished(std::function<void()> step);
  void OnceAllMicroGamesFinished(std::function<void()> step);
  void RemovePendingSteps();
  static void RestoreDefaultRenderSettings();

  std::shared_ptr<engine::RenderTexture> _renderTexture;
  std::vector<UI::OverlayTypes> _toBeClosedOverlaysList;
  float _gamePlayTime = 0;
  double _gamePlayStartTime = 0;
  bool _gamePlayTimeSentOnThisGameplay = false;
  int _miniGameLevelIndex = 0;
  bool _isSuccessful = false;
  bool _isInitialized = false;
  bool _failScreenWired = false;
  bool _ownRestartUnderWay = false;
  engine::ListenerId _microGameStartedStep = 0;
  engine::ListenerId _microGameFinishedStep = 0;
  engine::ListenerId _allMicroGamesFinishedStep = 0;
  engine::TweenDescr _freezeFrameHold;
  engine::ScopedConnections _connections;
  // The running mini-game's events and its fail screen's buttons, dropped as it is disposed.
  engine::ScopedConnections _miniGameConnections;
  engine::ScopedConnections _failScreenConnections;
  com::quillop::sdk::SdkObjectCallback _rewardedResultListener;
};

}  // namespace MiniGameSystem::Managers
