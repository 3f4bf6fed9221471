/*
 * Drives a mini-game through activation in Awake and through closing when its delayed-closing
 * signal calls FinishMiniGame; CloseStandaloneMiniGame holds the closing order for callers outside
 * this class too.
 */
#include "game/framework/screen/Manipulator.h"

#include "game/framework/managers/DefaultRenderSettings.h"
#include "game/framework/managers/MiniGameSystemManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace MiniGameSystem::Utilities {

void CloseStandaloneMiniGame(Managers::MiniGameManager* manager) {
  if (!manager) return;
  manager->VanishMinigame();
  manager->BeforeDeactivateMiniGame();
  manager->AfterDeactivateMinigame();
  manager->gameObject()->SetActive(false);
  engine::Destroy(manager->gameObject());
}

void Manipulator::Awake() {
  // Must come before the template's lighting is applied, or the overridden settings would be
  // captured as the defaults.
  Managers::DefaultRenderSettings::Capture();
  if (!_manager) {
    engine::Debug::LogError("Manipulator: no mini-game to run on " + gameObject()->name);
    return;
  }
  Managers::MiniGameSystemManager::OpenLightAndShadowSettingsOverridedTemplate(*_manager);
  _closing += _manager->DelayedClosingMiniGameSequenceStarted.Subscribe<&Manipulator::FinishMiniGame>(this);
  _manager->BeforeActivationMiniGame(_miniGameLevelIndex, false);
  _manager->gameObject()->SetActive(true);
  _manager->AfterActivationMiniGame();
}

void Manipulator::FinishMiniGame() {
  // Disconnected first, so a closing signal raised during the steps below cannot enter this method
  // again.
  _closing.DisconnectAll();
  CloseStandaloneMiniGame(_manager.Get());
}

}  // namespace MiniGameSystem::Utilities
