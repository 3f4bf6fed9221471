#pragma once
// The root component of the game scene: waits for remote configuration, fixes the level order,
// finds its child managers once, initialises them in a fixed order, loads the two template
// lists and, when both are in, hands over to the level chain. Afterwards every game part
// reaches the managers through its static properties; it opens the level-complete popup at
// the end of every level.
#include <cstdint>
#include <memory>

#include "game/framework/gamedata/LevelDataList.h"
#include "game/framework/managers/LevelEndParameters.h"
#include "game/framework/managers/SoundManagerSoundsList.h"
#include "game/framework/managers/MiniGamesTemplateList.h"
#include "game/framework/managers/TikTokEventKeyHolder.h"
#include "game/microgames/MicroGamesTemplateList.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScopedConnections.h"
#include "sdk/core/QuillopSDK.h"

namespace MiniGameSystem::GameData {
class GameDataManager;
}
namespace MiniGameSystem::GameMechBehaviours::MicroGames {
class MicroGameSystemManager;
}

namespace MiniGameSystem::Managers {

class AssetsManager;
class UIManager;
class LevelManager;
class MiniGameSystemManager;
class TutorialManager;
class RateUsManager;
class SoundManager;
class MGSBridge;
class ConnectionCheckerManager;

class GameManager : public engine::Behaviour {
 public:
  static constexpr const char* InvalidMiniGameListError = "Address of mini games list is not valid";
  static constexpr const char* InvalidMicroGameListError = "Address of micro games list is not valid";
  static constexpr const char* LoadFailedError = "Loading asset from reference was not succeded!";
  static constexpr int TweenCapacity = 800;

  GameManager() { SetFrameCallbacks(engine::CallbackNone); }

  // ---- authored ----
  engine::AssetReference MiniGamesTemplateListReference;
  engine::AssetReference MicroGamesTemplateListReference;
  GameData::LevelDataList LevelManagerLevelList;
  Managers::SoundManagerSoundsList SoundManagerSoundsList;
  std::shared_ptr<Managers::TikTokEventKeyHolder> _tikTokEventKeyHolder;

  // False until every manager is initialised; scores, stage analytics and character
  // refreshes are ignored until then.
  static inline bool Initialized = false;

  // ---- the managers (null while no GameManager exists) ----
  static bool Exists() { return static_cast<bool>(_instance); }
  static Managers::UIManager* UIManager();
  static Managers::LevelManager* LevelManager();
  static GameData::GameDataManager* GameDataManager();
  static Managers::AssetsManager* AssetsManager();
  static Managers::MiniGameSystemManager* MiniGameSystemManager();
  static GameMechBehaviours::MicroGames::MicroGameSystemManager* MicroGameSystemManager();
  static Managers::TutorialManager* TutorialManager();
  static Managers::ConnectionCheckerManager* ConnectionCheckerManager();
  static Managers::SoundManager* SoundManager();
  static bool IsCallableMGS();
  static const Managers::TikTokEventKeyHolder* TikTokEventKeyHolder();
  // The authored sound list handed to the sound manager.
  static const Managers::SoundManagerSoundsList& SoundsList();

  void Awake() override;
  void OnDestroy() override;

 private:
  void SetLevelOrderAndInitialize();
  void InitializeManagers();
  void RegisterToGamePlayEventsBeforeInitialization();
  void OnLevelSessionStarted();
  void OnLevelSessionCompleted(const LevelEndParameters& parameters);
  void OnMiniGameListLoaded(engine::AsyncHandle<MiniGamesTemplateList> handle);
  void OnMicroGameListLoaded(engine::AsyncHandle<GameMechBehaviours::MicroGames::MicroGamesTemplateList> handle);
  void RunRemainingInitializersIfBothLoaded();

  static inline engine::Ref<GameManager> _instance;

  engine::Ref<Managers::AssetsManager> _assetsManager;
  engine::Ref<GameData::GameDataManager> _gameDataManager;
  engine::Ref<Managers::UIManager> _uIManager;
  engine::Ref<Managers::LevelManager> _levelManager;
  engine::Ref<Managers::MiniGameSystemManager> _miniGameSystemManager;
  engine::Ref<GameMechBehaviours::MicroGames::MicroGameSystemManager> _microGameSystemManager;
  engine::Ref<Managers::TutorialManager> _tutorialManager;
  engine::Ref<Managers::RateUsManager> _rateUsManager;
  engine::Ref<Managers::SoundManager> _soundManager;
  engine::Ref<Managers::MGSBridge> _MGSBridge;
  engine::Ref<Managers::ConnectionCheckerManager> _connectionCheckerManager;

  engine::AsyncHandle<MiniGamesTemplateList> _miniGameLoadHandle;
  engine::AsyncHandle<GameMechBehaviours::MicroGames::MicroGamesTemplateList> _microGameLoadHandle;
  std::uint64_t _miniGameLoadCallback = 0;
  std::uint64_t _microGameLoadCallback = 0;
  std::shared_ptr<MiniGamesTemplateList> _loadedMiniGameList;
  bool _miniGameListDone = false;
  bool _microGameListDone = false;
  bool _remainingInitialized = false;
  bool _isCallableMGS = false;
  bool _startedUp = false;
  com::quillop::sdk::SdkCallback _onFetchingCompleted;
  engine::ScopedConnections _connections;
};

}  // namespace MiniGameSystem::Managers
