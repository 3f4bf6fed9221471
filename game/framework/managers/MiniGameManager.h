#pragma once
// The contract of every mini-game: the base component on the root of a mini-game template.
// The host drives it through the framework steps and hears it through its instance events;
// a mini-game answers only through the operations offered here (score, secondary score,
// stage completed, collect key, the second-chance popup, finish, restart).
#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/framework/gamedata/AttributeLevels.h"
#include "game/framework/gamedata/FeedbackType.h"
#include "game/framework/gamedata/MiniGameTypes.h"
#include "game/framework/managers/ILightAndShadowSettingsOverridable.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/Sprite.h"
#include "game/framework/tween/TweenWrapper.h"
#include "platform/engine/ui/Canvas.h"

namespace com::quillop::sdk {
struct RewardedResult;
}

namespace MiniGameSystem::Managers {

class MiniGameManager : public engine::Behaviour, public AuthoredLightAndShadowSettings {
 public:
  using FinishParameters = std::optional<std::map<std::string, std::any>>;

  MiniGameManager() { SetFrameCallbacks(engine::CallbackNone); }

  // ---- authored fields (the lighting ones in the base) ----
  std::string Notes =
      "A changed skybox is only used for the background unless a reflection cubemap is baked with it.";
  bool _hasRewardedObjects = false;
  int ObjectPrizeForRewardedObjectPopupWithMoney = 0;
  bool RewardedObjectsShowIs2D = false;
  bool RewardedObjectsShowIs3D = false;
  std::vector<std::shared_ptr<engine::Sprite>> RewardedObjectSpritesHideable;
  std::vector<engine::Ref<engine::GameObject>> RewardedObjectsHideable;
  GameData::MiniGameTypes _gameType = GameData::MiniGameTypes::FakeDetector;
  int _endGameScore = 0;
  GameData::FeedbackTypeList _gainScoreFeedbackTypes;
  GameData::FeedbackTypeList _endgameGainScoreFeedbackTypes{GameData::FeedbackType::ImageParticleFeedback};

  // ---- read-only properties ----
  GameData::MiniGameTypes GameType() const { return _gameType; }
  int EndGameScore() const { return _endGameScore; }
  const GameData::FeedbackTypeList& GainScoreFeedbackTypes() const { return _gainScoreFeedbackTypes; }
  // The mini-game's attribute increments, a plain value (zeros: no increase).
  const GameData::AttributeLevels& AttributeLevels() const { return _attributeLevels; }
  int LostMoney() const { return _lostMoney; }
  const std::vector<std::shared_ptr<engine::Sprite>>& RewardedObjectSprites() const { return RewardedObjectSpritesHideable; }
  const std::vector<engine::Ref<engine::GameObject>>& RewardedObjects() const { return RewardedObjectsHideable; }
  bool IsFinished() const { return _isFinished; }

  // ---- what a mini-game provides ----
  virtual engine::Camera* MiniGameCamera() const = 0;
  virtual engine::Canvas* MiniGameCanvas() const = 0;
  virtual bool HasFailScreen() const = 0;
  virtual bool HideRestartButton() const = 0;
  virtual bool HasOwnKeyCollectionImplementation() const = 0;
  virtual bool HasOwnRestartSystem() const = 0;
  virtual void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) = 0;
  virtual void OnJustAfterMiniGameActivated() = 0;
  virtual void OnJustBeforeMiniGameDeActivated() = 0;
  virtual void OnJustAfterMiniGameDeActivated() = 0;
  virtual void HandleRewardedObject() {}
  virtual void HandleCustomizableCharacter();
  virtual void OpenRewardedPopup() { OpenRewardedPopupWith(0); }
  virtual void OpenRewardedPopup(int parameter) { OpenRewardedPopupWith(parameter); }
  virtual void OnRewardedAdWatched(const com::quillop::sdk::RewardedResult& result);
  virtual void OnNoThanksPressed();
  virtual void OnRewardedPressed();
  virtual void GainScore(int amount, const GameData::FeedbackTypeList& feedbackTypes);
  virtual void GainSecondaryScore(int amount);
  virtual void GainGameEndScore();

  // ---- events (the host is the only subscriber) ----
  engine::OwnedEvent<MiniGameManager> RestartedInternally;
  engine::OwnedEvent<MiniGameManager, bool, const FinishParameters&> ClosingMiniGameSequenceFinished;
  engine::OwnedEvent<MiniGameManager, bool> BeforeActivatedFinished;  // restarted
  engine::OwnedEvent<MiniGameManager> AfterActivatedFinished;
  engine::OwnedEvent<MiniGameManager, bool> ClosingMiniGameSequenceStarted;  // success
  engine::OwnedEvent<MiniGameManager> DelayedClosingMiniGameSequenceStarted;
  engine::OwnedEvent<MiniGameManager, bool> BeforeDeactivateFinished;  // restarted
  engine::OwnedEvent<MiniGameManager, bool> AfterDeactivateFinished;   // success
  engine::OwnedEvent<MiniGameManager> RewardedPopupOpening;
  engine::OwnedEvent<MiniGameManager, int, const GameData::FeedbackTypeList&> Scored;
  engine::OwnedEvent<MiniGameManager, int, const GameData::FeedbackTypeList&> SecondaryScored;
  engine::OwnedEvent<MiniGameManager, const engine::Vector3&, const engine::Quaternion&> InGameKeyCollected;  // screen point, rotation

  // ---- framework steps, called by the host in this order ----
  void BeforeActivationMiniGame(int miniGameLevelIndex, bool restarted);
  void AfterActivationMiniGame();
  void VanishMinigame();
  void BeforeDeactivateMiniGame();
  void AfterDeactivateMinigame();

  // ---- operations offered to mini-games ----
  void FinishMiniGame(bool isSuccessful, float delay, FinishParameters parameters = std::nullopt);
  void StageCompleted(bool isSuccess);
  void CollectKey(engine::Transform* keyTransform);
  void SendMiniGameCustomEvent(const std::string& name, const std::map<std::string, std::any>& parameters);
  void RestartMiniGame();

  // ---- offered to others ----
  bool IsRewardedObjectsValid() const;

  // The bus form of OnRewardedAdWatched (payload: the rewarded result).
  void OnRewardedResultedFromBus(const std::any& payload);

  void OnDestroy() override;

 private:
  void OpenRewardedPopupWith(int parameter);
  void CancelDelayedFinish();

  FinishParameters _finishParameters;
  bool _isRestarted = false;
  bool _isFinished = false;
  bool _isFinishedSuccessfully = false;
  TweenWrapper _delayedFinishTween;
  bool _gameEndScoreGained = false;
  int _stageIndex = 0;
  float _lastStageCompletedTime = 0;
  GameData::AttributeLevels _attributeLevels;
  int _lostMoney = 0;
  // The player's choice of rewarded item, heard while the game is active.
  engine::ScopedConnections _selectedObject;
};

}  // namespace MiniGameSystem::Managers
