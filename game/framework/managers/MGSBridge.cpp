/*
 * Switches between the host's main world and a mini-game. Going in, it hands the world's camera to
 * Snapshot, then hides the world and lets LevelManager load the level; coming back, it hands over
 * the mini-game's camera, then destroys the mini-game and shows the world. Each switch is a
 * callback given to Snapshot, or run directly when there is no system manager to take one.
 * Initialize sets the static Instance through which LevelManager reaches the world.
 */
#include "game/framework/managers/MGSBridge.h"

#include "game/framework/gamedata/GameDataManager.h"
#include "game/framework/managers/DefaultRenderSettings.h"
#include "game/framework/managers/GameManager.h"
#include "game/framework/managers/LevelManager.h"
#include "game/framework/managers/MiniGameManager.h"
#include "game/framework/managers/MiniGameSystemManager.h"
#include "game/framework/managers/ScreenCalls.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RenderSettings.h"

namespace MiniGameSystem::Managers {

namespace {

// These settings belong to the scene and not to a mini-game's objects, so destroying the mini-game
// would not undo changes to them.
void RestoreReflectionAndAmbient() {
  auto& scene = engine::RenderSettings::Current();
  scene.customReflection = DefaultRenderSettings::Cubemap;
  scene.ambientLight = DefaultRenderSettings::AmbientColor;
}

}  // namespace

void MGSBridge::Initialize(Managers::GameManager* gameManager) {
  Instance = this;
  GameManager = gameManager;
  if (_callableMGSMainWorld) _callableMGSMainWorld->Initialize();
}

void MGSBridge::EnableWorld() {
  if (_callableMGSMainWorld) _callableMGSMainWorld->Enable();
}

void MGSBridge::DisableWorld() {
  if (_callableMGSMainWorld) _callableMGSMainWorld->Disable();
}

void MGSBridge::LoadLevel(GameData::MiniGameTypes type, int levelIndex, bool restarted) {
  ScreenCalls::ShowTransition(Transition);
  auto* host = Managers::GameManager::MiniGameSystemManager();
  engine::Ref<MGSBridge> self(this);
  // Hiding the world is left to this callback, so that it is still active when its camera is
  // handed to Snapshot.
  auto proceed = [self, type, levelIndex, restarted] {
    if (!self) return;
    if (self->_callableMGSMainWorld) self->_callableMGSMainWorld->gameObject()->SetActive(false);
    if (auto* levels = Managers::GameManager::LevelManager()) levels->LoadLevelForCallableMGS(type, levelIndex, restarted);
  };
  if (!host) {
    proceed();
    return;
  }
  host->Snapshot(_callableMGSMainWorld ? _callableMGSMainWorld->Camera() : nullptr, false, proceed);
}

void MGSBridge::RestartLevel(MiniGameManager* currentMinigame, int levelIndex) {
  // The type to restart is read from the live manager, so without one there is nothing to ask for.
  if (!currentMinigame) return;
  if (auto* levels = Managers::GameManager::LevelManager())
    levels->RestartLevelForCallableMGS(currentMinigame->GameType(), levelIndex);
}

void MGSBridge::ReturnToMainWorld(MiniGameManager* currentMinigameManager, bool showTransition) {
  if (showTransition) ScreenCalls::ShowTransition(Transition);
  if (_callableMGSMainWorld) _callableMGSMainWorld->RefreshWorld();
  ScreenCalls::OpenGamePanelHideableObjects();
  RestoreReflectionAndAmbient();
  // Either object may be gone by the time the callback runs, so both are held as Refs and tested
  // there.
  engine::Ref<MiniGameManager> miniGame(currentMinigameManager);
  engine::Ref<MGSBridge> self(this);
  auto finish = [self, miniGame] {
    if (miniGame) {
      miniGame->gameObject()->SetActive(false);
      // Destroyed immediately, so the mini-game is gone before the world's light and objects come
      // back in this same call.
      engine::DestroyImmediate(miniGame->gameObject());
    }
    // Tested only after the mini-game is removed, so that removal happens even if the bridge
    // itself no longer exists.
    if (!self || !self->_callableMGSMainWorld) return;
    if (auto* light = self->_callableMGSMainWorld->Light()) light->gameObject()->SetActive(true);
    self->_callableMGSMainWorld->gameObject()->SetActive(true);
  };
  auto* host = Managers::GameManager::MiniGameSystemManager();
  if (!host || !miniGame) {
    finish();
    return;
  }
  host->Snapshot(miniGame->MiniGameCamera(), false, finish);
}

// Takes no snapshot and destroys no mini-game. The world is activated before it is refreshed,
// whereas ReturnToMainWorld refreshes first and activates it in its callback.
void MGSBridge::OnLevelEndPopupClosed() {
  ScreenCalls::OpenGamePanelHideableObjects();
  RestoreReflectionAndAmbient();
  if (_callableMGSMainWorld) {
    _callableMGSMainWorld->gameObject()->SetActive(true);
    _callableMGSMainWorld->RefreshWorld();
  }
}

void MGSBridge::MiniGameRelatedScore(int score) { GameData::GameDataManager::MGSBridgeSessionScore(score, {}, true); }

void MGSBridge::NonMiniGameRelatedScore(int score) {
  GameData::GameDataManager::MGSBridgePermanentScore(score, {}, true);
}

}  // namespace MiniGameSystem::Managers
