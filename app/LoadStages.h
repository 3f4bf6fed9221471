#pragma once
// The start-up stages' registrations, in the order the loaded code presents them: every SDK
// service's module through the services bootstrap, then the game's own (its analytics provider
// and its remote-configuration client), then the tester console's and the SDK debug module's. The app and the tests that build the whole game call it.
#include "game/scene/GameScene.h"
#include "platform/engine/Bootstrap.h"
#include "sdk/services/SdkServicesBootstrap.h"
#include "tools/console/ConsoleBootstrap.h"

namespace verimo {

inline void RegisterLoadStages(engine::Bootstrap& bootstrap) {
  com::quillop::sdk::SdkServicesBootstrap::Register(bootstrap);
  MiniGameSystem::Scene::GameScene::RegisterLoadStages(bootstrap);
  com::Quillop::InGameConsole::ConsoleBootstrap::Register(bootstrap);
}

}  // namespace verimo
