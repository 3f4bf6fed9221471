/*
 * Initialises the scene's game data in Awake, logging an error when none is set, and hands closing
 * to the steps shared with Manipulator, which accept a null mini-game.
 */
#include "game/framework/screen/CreativeSceneManipulator.h"

#include "game/framework/screen/Manipulator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace MiniGameSystem::Utilities {

void CreativeSceneManipulator::Awake() {
  if (!GameDataManager) {
    engine::Debug::LogError("CreativeSceneManipulator: no GameDataManager on " + gameObject()->name);
    return;
  }
  GameDataManager->Initialize();
}

void CreativeSceneManipulator::FinishMiniGame() { CloseStandaloneMiniGame(_manager.Get()); }

}  // namespace MiniGameSystem::Utilities
