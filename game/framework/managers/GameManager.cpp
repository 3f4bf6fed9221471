/*
 * Drives start-up as a chain of gated steps: Awake waits for the remote configuration,
 * SetLevelOrderAndInitialize runs once, InitializeManagers looks up the children and starts two
 * asynchronous loads, and the last load to succeed triggers the remaining initialisers. The
 * boolean flags record which gates have been passed, and a failed load leaves its gate closed. The
 * static accessors read the shared _instance, so it has to be set before any manager is
 * initialised. Level completion later comes back through a subscription and opens a popup.
 */
#include "game/framework/managers/GameManager.h"

#include <utility>

#include "game/framework/config/GameConfig.h"
#include "game/framework/gamedata/GameDataManager.h"
#include "game/framework/managers/AssetsManager.h"
#include "game/framework/managers/ConnectionCheckerManager.h"
#include "game/framework/managers/LevelManager.h"
#include "game/framework/managers/MGSBridge.h"
#include "game/framework/managers/MiniGameSystemManager.h"
#include "game/framework/managers/RateUsManager.h"
#include "game/framework/managers/ScreenCalls.h"
#include "game/framework/managers/SoundManager.h"
#include "game/framework/managers/TutorialManager.h"
#include "game/framework/managers/UIManager.h"
#include "game/microgames/MicroGameSystemManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGameSystem::Managers {

using com::quillop::sdk::QuillopEvent;
using com::quillop::sdk::QuillopSDK;
using com::quillop::sdk::SdkCallback;
using Config::GameConfig;
using GameMechBehaviours::MicroGames::MicroGamesTemplateList;

// ---- the managers ----

Managers::UIManager* GameManager::UIManager() { return _instance ? _instance->_uIManager.Get() : nullptr; }
// Two cases give null: no GameManager exists, or the child has not been looked up yet or was not
// found. Callers have to check the result even while Exists() is true.
Managers::LevelManager* GameManager::LevelManager() { return _instance ? _instance->_levelManager.Get() : nullptr; }
GameData::GameDataManager* GameManager::GameDataManager() {
  return _instance ? _instance->_gameDataManager.Get() : nullptr;
}
Managers::AssetsManager* GameManager::AssetsManager() { return _instance ? _instance->_assetsManager.Get() : nullptr; }
Managers::MiniGameSystemManager* GameManager::MiniGameSystemManager() {
  return _instance ? _instance->_miniGameSystemManager.Get() : nullptr;
}
GameMechBehaviours::MicroGames::MicroGameSystemManager* GameManager::MicroGameSystemManager() {
  return _instance ? _instance->_microGameSystemManager.Get() : nullptr;
}
Managers::TutorialManager* GameManager::TutorialManager() {
  return _instance ? _instance->_tutorialManager.Get() : nullptr;
}
Managers::ConnectionCheckerManager* GameManager::ConnectionCheckerManager() {
  return _instance ? _instance->_connectionCheckerManager.Get() : nullptr;
}
Managers::SoundManager* GameManager::SoundManager() { return _instance ? _instance->_soundManager.Get() : nullptr; }
bool GameManager::IsCallableMGS() { return _instance && _instance->_isCallableMGS; }
const Managers::SoundManagerSoundsList& GameManager::SoundsList() {
  // The function returns a reference, so the case without an instance needs a list that outlives
  // the call.
  static const Managers::SoundManagerSoundsList none;
  return _instance ? _instance->SoundManagerSoundsList : none;
}
const Managers::TikTokEventKeyHolder* GameManager::TikTokEventKeyHolder() {
  return _instance ? _instance->_tikTokEventKeyHolder.get() : nullptr;
}

// ---- creation ----

void GameManager::Awake() {
  engine::Debug::Log("GameManager created; waiting for remote configuration");
  ScreenCalls::InitializeVibration(gameObject());
  engine::Tween::Init(TweenCapacity);
  // Set before the configuration check, because that check can run the whole manager
  // initialisation inside this Awake and the static accessors must already work by then.
  _instance = this;
  Initialized = false;
  engine::Application::SetTargetFrameRate(60);
  engine::Application::SetMultiTouchEnabled(true);
  // Configuration that has already arrived is used at once; otherwise a listener waits for the
  // event.
  if (QuillopSDK::IsEventEmitted(QuillopEvent::RConf::FetchingCompleted)) {
    SetLevelOrderAndInitialize();
    return;
  }
  // The callback may fire after this component is gone, so it holds a Ref and tests it instead of
  // capturing this.
  engine::Ref<GameManager> self(this);
  _onFetchingCompleted = SdkCallback(std::function<void()>([self] {
    if (self) self->SetLevelOrderAndInitialize();
  }));
  QuillopSDK::AddListener(QuillopEvent::RConf::FetchingCompleted, _onFetchingCompleted);
}

// Detaches the callbacks that are still pending. The static state is cleared only when it belongs
// to this object, so destroying an old manager does not unhook a newer one that has taken over
// _instance.
void GameManager::OnDestroy() {
  if (_onFetchingCompleted) {
    QuillopSDK::RemoveListener(QuillopEvent::RConf::FetchingCompleted, _onFetchingCompleted);
    _onFetchingCompleted = {};
  }
  // An id of 0 means that no callback is registered: it is the initial value, and the load
  // handlers put it back once they have run.
  if (_miniGameLoadCallback) _miniGameLoadHandle.RemoveCompleted(_miniGameLoadCallback);
  if (_microGameLoadCallback) _microGameLoadHandle.RemoveCompleted(_microGameLoadCallback);
  if (_instance == this) {
    _instance = nullptr;
    Initialized = false;
  }
}

void GameManager::SetLevelOrderAndInitialize() {
  // The listener is present only when Awake had to wait; it is removed before the guard below, so
  // even a repeated call leaves none behind.
  if (_onFetchingCompleted) {
    QuillopSDK::RemoveListener(QuillopEvent::RConf::FetchingCompleted, _onFetchingCompleted);
    _onFetchingCompleted = {};
  }
  // A second call must not subscribe to the level events or start the loads again.
  if (_startedUp) return;
  _startedUp = true;
  const auto levelOrder = QuillopSDK::RC_GetString("LevelOrder", "");
  // An empty string skips the remote order; LevelOrderParse still runs in InitializeManagers in
  // both cases.
  if (!levelOrder.empty()) GameConfig::LevelOrderParser(levelOrder);
  InitializeManagers();
}

// Runs before any manager is initialised, so a session event raised during their start-up already
// finds its handler. The connections are kept in _connections for the lifetime of this object.
void GameManager::RegisterToGamePlayEventsBeforeInitialization() {
  _connections += LevelManager::LevelSessionCompleted.Subscribe<&GameManager::OnLevelSessionCompleted>(this);
  _connections += LevelManager::LevelSessionStarted.Subscribe<&GameManager::OnLevelSessionStarted>(this);
}

void GameManager::InitializeManagers() {
  GameConfig::LevelOrderParse();
  RegisterToGamePlayEventsBeforeInitialization();
  ScreenCalls::CreateAnimationController();

  auto* root = gameObject();
  // All lookups are done before the first Initialize call, so a manager that reaches for another
  // through the static accessors finds it. A missing child stays null and its initialisation is
  // skipped.
  _assetsManager = root->GetComponentInChildren<Managers::AssetsManager>();
  _gameDataManager = root->GetComponentInChildren<GameData::GameDataManager>();
  _uIManager = root->GetComponentInChildren<Managers::UIManager>();
  _miniGameSystemManager = root->GetComponentInChildren<Managers::MiniGameSystemManager>();
  _microGameSystemManager = root->GetComponentInChildren<GameMechBehaviours::MicroGames::MicroGameSystemManager>();
  _tutorialManager = root->GetComponentInChildren<Managers::TutorialManager>();
  _levelManager = root->GetComponentInChildren<Managers::LevelManager>();
  _rateUsManager = root->GetComponentInChildren<Managers::RateUsManager>();
  _soundManager = root->GetComponentInChildren<Managers::SoundManager>();
  _MGSBridge = root->GetComponentInChildren<Managers::MGSBridge>();
  _connectionCheckerManager = root->GetComponentInChildren<Managers::ConnectionCheckerManager>();

  // Host mode is decided only by whether an MGSBridge child exists, and the flag is set before the
  // initialisers below can ask for it.
  _isCallableMGS = static_cast<bool>(_MGSBridge);
  AssetsManager::_instance = _assetsManager;

  if (_gameDataManager) _gameDataManager->Initialize();
  ScreenCalls::InitializeScreens();
  if (_isCallableMGS) _MGSBridge->Initialize(this);

  // An invalid key ends start-up here: neither list is loaded and Initialized stays false. An
  // invalid micro-game key further down leaves the mini-game load running, but the joint step is
  // still not reached.
  if (!MiniGamesTemplateListReference.RuntimeKeyIsValid()) {
    engine::Debug::LogError(InvalidMiniGameListError);
    return;
  }
  _miniGameLoadHandle = MiniGamesTemplateListReference.LoadAssetAsync<MiniGamesTemplateList>();
  engine::Ref<GameManager> self(this);
  _miniGameLoadCallback = _miniGameLoadHandle.AddCompleted([self](engine::AsyncHandle<MiniGamesTemplateList> handle) {
    if (self) self->OnMiniGameListLoaded(handle);
  });

  if (!MicroGamesTemplateListReference.RuntimeKeyIsValid()) {
    engine::Debug::LogError(InvalidMicroGameListError);
    return;
  }
  _microGameLoadHandle = MicroGamesTemplateListReference.LoadAssetAsync<MicroGamesTemplateList>();
  _microGameLoadCallback = _microGameLoadHandle.AddCompleted([self](engine::AsyncHandle<MicroGamesTemplateList> handle) {
    if (self) self->OnMicroGameListLoaded(handle);
  });
}

// Initialises the mini-game manager as soon as its own list is in, without waiting for the other
// load. On failure _miniGameListDone stays false, so the remaining managers are not initialised.
void GameManager::OnMiniGameListLoaded(engine::AsyncHandle<MiniGamesTemplateList> handle) {
  handle.RemoveCompleted(_miniGameLoadCallback);
  _miniGameLoadCallback = 0;
  if (handle.Status() != engine::AsyncStatus::Succeeded) {
    engine::Debug::LogError(LoadFailedError);
    return;
  }
  // Kept as a member because the level manager needs the list later, possibly only after the other
  // load has finished.
  _loadedMiniGameList = handle.Result();
  if (_miniGameSystemManager) _miniGameSystemManager->Initialize(_loadedMiniGameList);
  _miniGameListDone = true;
  RunRemainingInitializersIfBothLoaded();
}

void GameManager::OnMicroGameListLoaded(engine::AsyncHandle<MicroGamesTemplateList> handle) {
  handle.RemoveCompleted(_microGameLoadCallback);
  _microGameLoadCallback = 0;
  if (handle.Status() != engine::AsyncStatus::Succeeded) {
    engine::Debug::LogError(LoadFailedError);
    return;
  }
  if (_microGameSystemManager) _microGameSystemManager->Initialize(*handle.Result());
  _microGameListDone = true;
  RunRemainingInitializersIfBothLoaded();
}

// Joins the two loads in either order. If the mini-game list arrives first, the flags are true and
// false and the call returns; the micro-game handler then calls again with both true and the body
// runs, once only.
void GameManager::RunRemainingInitializersIfBothLoaded() {
  if (!_miniGameListDone || !_microGameListDone || _remainingInitialized) return;
  _remainingInitialized = true;
  if (_tutorialManager) _tutorialManager->Initialize();
  if (_rateUsManager) _rateUsManager->Initialize();
  ScreenCalls::InitializeSound();
  if (_connectionCheckerManager) _connectionCheckerManager->Initialize();
  // Set before the level manager starts, because work that is ignored while this is false would
  // otherwise be lost for the first level.
  Initialized = true;
  if (_levelManager) _levelManager->Initialize(LevelManagerLevelList.Levels, _loadedMiniGameList);
}

void GameManager::OnLevelSessionStarted() {}

void GameManager::OnLevelSessionCompleted(const LevelEndParameters& parameters) {
  // The parameters travel as a copy inside std::any, so the receiver has to cast to exactly
  // LevelEndParameters.
  ScreenCalls::ChangeToPopup(UI::PopupTypes::LevelCompletePopup, std::any(parameters));
}

}  // namespace MiniGameSystem::Managers
