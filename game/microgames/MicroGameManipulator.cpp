/*
 * Starts a single micro-game without the host, doing the lookup, the placement and the activation
 * in one pass of Awake.
 */
#include "game/microgames/MicroGameManipulator.h"

#include "game/framework/managers/DefaultRenderSettings.h"
#include "game/framework/managers/MiniGameSystemManager.h"
#include "game/microgames/MicroGameManager.h"
#include "platform/engine/Log.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

void MicroGameManipulator::Awake() {
  auto* holder = MicroManagerObject.Get();
  auto* manager = holder ? holder->GetComponentInChildren<MicroGameManager>(true) : nullptr;
  if (!manager) {
    engine::Debug::LogError("MicroGameManipulator: no micro game under its micro manager object");
    return;
  }
  // Set only once a micro-game is found, so Manager() stays empty after the error above.
  _manager = manager;
  // Must come before the 3D branch applies its overrides, or those would be recorded as the
  // defaults.
  Managers::DefaultRenderSettings::Capture();
  if (manager->Is2DGame) {
    if (_2dCanvas) manager->transform()->SetParent(_2dCanvas.Get(), false);
  } else {
    Managers::MiniGameSystemManager::OpenLightAndShadowSettingsOverridedTemplate(*manager);
  }
  manager->ActivateMicroGame(MiniGameManager.Get());
}

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
