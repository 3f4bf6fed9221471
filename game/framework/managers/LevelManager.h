#pragma once
// The level chain: orders the authored levels by the level order, loads one level at a time
// (its mini-game template, then the host runs it) behind the interstitial gate, keeps the
// running level's data behind the read-only static view Session, raises the level-session
// events, routes scores into the session, and restarts or advances the chain.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/framework/gamedata/FeedbackType.h"
#include "game/framework/gamedata/LevelData.h"
#include "game/framework/gamedata/LevelIDs.h"
#include "game/framework/gamedata/MiniGameTypes.h"
#include "game/framework/managers/LevelEndParameters.h"
#include "game/framework/managers/MiniGamesTemplateList.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScopedConnections.h"

namespace MiniGameSystem::Managers {

class MiniGameManager;
class InterstitialWait;

class LevelManager : public engine::Behaviour {
 public:
  static constexpr const char* NoMiniGameEvent = "CG_MGS_NoMinigame_Exception";
  static constexpr const char* PlayedKeyPrefix = "MiniGamePlayed_";

  LevelManager() { SetFrameCallbacks(engine::CallbackNone); }

  // A view of the running level: each property reads the current session when read. Before the
  // first level has loaded it has no value, and the properties answer level 0 and Aa.
  class SessionData {
   public:
    bool HasValue() const { return _currentSession.has_value(); }
    int CurrentLevelIndex() const { return _currentSession ? _currentSession->CurrentLevelIndex : 0; }
    GameData::LevelIDs CurrentLevelID() const {
      return _currentSession ? _currentSession->CurrentLevelId : GameData::LevelIDs::Aa;
    }
    // CurrentLevelIndex wrapped onto the ordered level list.
    int ModdedLevelIndex() const;
    MiniGameManager* MiniGameManagerTemplate() const;
    GameData::MiniGameTypes MiniGameType() const;
    int MiniGameLevelIndex() const { return _currentSession ? _currentSession->MiniGameLevelIndex : 0; }
    int Score() const { return _currentSession ? _currentSession->Score : 0; }
    int SecondaryScore() const { return _currentSession ? _currentSession->SecondaryScore : 0; }
    bool IsPrimaryMoneyBubbledLevel() const { return _currentSession && _currentSession->IsPrimaryMoneyBubbledLevel; }
    bool IsSecondaryMoneyBubbledLevel() const {
      return _currentSession && _currentSession->IsSecondaryMoneyBubbledLevel;
    }
    bool IsKeyUsingLevel() const { return _currentSession && _currentSession->IsKeyUsingLevel; }
    std::string GameDescription() const { return _currentSession ? _currentSession->GameDescription : std::string(); }
    std::string GameType() const { return _currentSession ? _currentSession->GameType : std::string(); }
    bool HasPlayedThisMiniGameBefore() const {
      return _currentSession && _currentSession->HasPlayedThisMiniGameBefore;
    }
    // The loaded template of the running level, which the host instantiates.
    std::shared_ptr<engine::Template> TemplateAsset() const {
      return _currentSession ? _currentSession->TemplateAsset : nullptr;
    }
  };

  static const SessionData Session;

  // LevelManager.Initialize has completed.
  static bool IsInitialized() { return _isInitialized; }

  // Level-session events; listeners run in subscription order.
  static inline engine::OwnedEvent<LevelManager, bool> LevelDataLoaded;  // restarted
  static inline engine::OwnedEvent<LevelManager> LevelSessionStarted;
  static inline engine::OwnedEvent<LevelManager, const LevelEndParameters&> LevelSessionCompleted;
  static inline engine::OwnedEvent<LevelManager> LevelRestarted;
  static inline engine::OwnedEvent<LevelManager, int, const GameData::FeedbackTypeList&> Scored;
  static inline engine::OwnedEvent<LevelManager, int, const GameData::FeedbackTypeList&> SecondaryScored;
  static inline engine::OwnedEvent<LevelManager, int, const GameData::FeedbackTypeList&> NonMiniGameRelatedScoreUpdated;
  static inline engine::OwnedEvent<LevelManager, int, const GameData::FeedbackTypeList&> NonMiniGameRelatedSecondaryScoreUpdated;

  // Orders the levels (no explicit order: GameConfig's), wires the no-touch interstitial and
  // loads the saved level through the gate; in host mode enables the main world instead.
  void Initialize(const std::vector<GameData::LevelData>& levels, std::shared_ptr<MiniGamesTemplateList> templateList,
                  std::optional<std::vector<GameData::LevelIDs>> order = std::nullopt);
  // Through the gate: the level after the running one, not restarted.
  void LoadNextLevel();
  // The interstitial gate: runs the action at once when the interstitial is in its gap or none
  // is ready, else when it has closed or failed to show; then requests an interstitial.
  static void ContinueWithInterstitial(std::function<void()> action);
  void LoadLevel(int levelIndex, bool restarted);

  // Host mode.
  void LoadLevelForCallableMGS(GameData::MiniGameTypes type, int levelIndex, bool restarted);
  void RestartLevelForCallableMGS(GameData::MiniGameTypes type, int levelIndex);

  // The ordered level list.
  const std::vector<GameData::LevelData>& Levels() const { return _levels; }
  // A template load or its loader is under way.
  bool IsLoading() const { return _isLoading; }

  // Consecutive unloadable levels after which the chain stops with an error: one whole cycle.
  static constexpr const char* NoLoadableLevelError = "No level of the list can be loaded, stopping the level chain!";

  void OnDestroy() override;

 protected:
  // The data of the running level, replaced at every load.
  struct CurrentSessionData {
    int CurrentLevelIndex = 0;
    GameData::LevelIDs CurrentLevelId = GameData::LevelIDs::Aa;
    engine::Ref<MiniGameManager> MiniGameManagerTemplate;
    std::shared_ptr<engine::Template> TemplateAsset;
    int MiniGameLevelIndex = 0;
    int Score = 0;
    int SecondaryScore = 0;
    std::optional<GameData::MiniGameTypes> MiniGameType;
    std::string GameType;
    bool IsPrimaryMoneyBubbledLevel = false;
    bool IsSecondaryMoneyBubbledLevel = false;
    bool IsKeyUsingLevel = false;
    std::string GameDescription;
    bool HasPlayedThisMiniGameBefore = false;
  };
  static inline std::optional<CurrentSessionData> _currentSession;
  static inline bool _isInitialized = false;
  static inline int _orderedLevelCount = 0;

 private:
  friend class InterstitialWait;

  void OnLevelSessionCompleted(const LevelEndParameters& parameters);
  void OnRestartLevelClicked();
  void OnMiniGameScored(int amount, const GameData::FeedbackTypeList& feedback);
  void OnMiniGameSecondaryScored(int amount, const GameData::FeedbackTypeList& feedback);
  void OnMiniGameRestartedWithoutOwnRestartOption();
  void OnMiniGameRestartedWithHasOwnRestartOption();
  void OnRealScoreUpdated(int amount, const GameData::FeedbackTypeList& feedback);
  void OnRealSecondaryScoreUpdated(int amount, const GameData::FeedbackTypeList& feedback);
  void OnMiniGameStartedCallback(GameData::MiniGameTypes type);
  void OnMiniGameFinishedCallback(GameData::MiniGameTypes type, const LevelEndParameters& parameters);
  void UnloadPreviousLevelOnRestart();
  void RestartThroughGate();

  // The template of a level's mini-game, or null with the skip reported.
  const engine::AssetReference* TemplateReferenceOf(const GameData::LevelData& level) const;
  void ReportNoMiniGame(int levelIndex, GameData::LevelIDs levelId, bool withGameProgress);
  // Skips to levelIndex + 1 on the next frame as a restart, or stops after a whole cycle.
  void SkipUnloadableLevel(int levelIndex);
  void StartTemplateLoad(const engine::AssetReference& reference, std::function<void(bool, MiniGameManager*)> onLoaded);
  // The loaded template's MiniGameManager, read on an inactive copy kept per address.
  MiniGameManager* MiniGameManagerOfTemplate(const std::shared_ptr<engine::Template>& tmpl);
  void BuildSession(int levelIndex, const GameData::LevelData& level, MiniGameManager* templateManager,
                    std::shared_ptr<engine::Template> tmpl);
  engine::Routine Loader(int levelIndex, bool restarted);
  void SubscribeOneShots();

  GameData::LevelData _currentLevelData;
  std::vector<GameData::LevelData> _levels;
  std::vector<GameData::LevelData> _authoredLevels;
  std::shared_ptr<MiniGamesTemplateList> _templateList;
  engine::AsyncHandle<engine::Template> _loadHandle;
  std::uint64_t _loadCallbackId = 0;
  engine::RoutineHandle _loader;
  engine::Ref<engine::GameObject> _templateProbes;
  std::map<std::string, engine::Ref<MiniGameManager>> _probeByAddress;
  bool _isLoading = false;
  bool _oneShotsSubscribed = false;
  bool _stopped = false;
  int _consecutiveSkips = 0;
  std::uint64_t _loadGeneration = 0;
  std::shared_ptr<InterstitialWait> _levelStartWait;
  engine::ScopedConnections _connections;
};

inline const LevelManager::SessionData LevelManager::Session{};

}  // namespace MiniGameSystem::Managers
