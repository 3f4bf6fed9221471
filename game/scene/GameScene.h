#pragma once
// The one game scene: the default lighting, the loading screen, the root GameManager and the
// resolution optimizer with the root's child managers in their order (the canvas with every screen under the screen manager, the
// mini-game host with its snapshot and transition cameras, the micro-game host), the authored
// level list, the sound list and both template lists, and the no-touch interstitial. Build it
// once the SDK's load stages have run; GameManager wakes when the build ends and waits for
// remote configuration.
#include <memory>

#include "game/framework/gamedata/GameDataManager.h"
#include "game/framework/managers/ConnectionCheckerManager.h"
#include "game/framework/managers/GameManager.h"
#include "game/framework/managers/LevelManager.h"
#include "game/framework/managers/MiniGameSystemManager.h"
#include "game/framework/managers/NoTouchInterstitialManager.h"
#include "game/framework/managers/TutorialManager.h"
#include "game/framework/screen/ResolutionOptimizer.h"
#include "game/framework/ui/LoadingScreenController.h"
#include "game/scene/SceneCanvas.h"
#include "game/microgames/MicroGameSystemManager.h"
#include "platform/engine/Bootstrap.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"

namespace MiniGameSystem::Scene {

class GameScene {
 public:
  // Clip lengths of the authored sound list, by SoundTypes value.
  static constexpr int SoundClipCount = 22;

  // The game's load-stage registrations: its analytics provider and its remote-configuration
  // client (the SDK's services register through their own bootstrap first).
  static void RegisterLoadStages(engine::Bootstrap& bootstrap);
  // Registers the template lists and builds the scene. The scene's canvas builds the popups'
  // variants when they open, so the scene is kept for as long as the engine runs.
  static std::unique_ptr<GameScene> Build();

  engine::GameObject* root = nullptr;
  Managers::GameManager* gameManager = nullptr;
  Utilities::ResolutionOptimizer* resolutionOptimizer = nullptr;
  GameData::GameDataManager* gameData = nullptr;
  Managers::LevelManager* levelManager = nullptr;
  Managers::MiniGameSystemManager* host = nullptr;
  GameMechBehaviours::MicroGames::MicroGameSystemManager* microHost = nullptr;
  Managers::TutorialManager* tutorialManager = nullptr;
  Managers::ConnectionCheckerManager* connectionChecker = nullptr;
  Managers::NoTouchInterstitialManager* noTouch = nullptr;
  UI::LoadingScreenController* loadingScreen = nullptr;
  engine::Light* sun = nullptr;
  SceneCanvas canvas;
};

}  // namespace MiniGameSystem::Scene
