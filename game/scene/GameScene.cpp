/*
 * Assembles the game scene in code and keeps pointers to its main parts in a GameScene. Build
 * registers the template lists, makes the lighting and loading screen, then the root with the game
 * manager's data, and then the child managers. The canvas screens come before the managers that
 * are handed parts of them, such as the background, the tutorial hand and the no-connection popup.
 * The no-touch interstitial is made last, outside the root.
 */
#include "game/scene/GameScene.h"

#include <memory>
#include <string>

#include "game/framework/config/RCClientSetup.h"
#include "game/framework/managers/AssetsManager.h"
#include "game/framework/managers/InGameAnalyticsProvider.h"
#include "game/framework/managers/RateUsManager.h"
#include "game/framework/managers/SoundManager.h"
#include "game/framework/screen/ResolutionOptimizer.h"
#include "game/scene/AuthoredLevels.h"
#include "game/scene/SceneParts.h"
#include "game/scene/TemplateLists.h"
#include "platform/engine/Assets.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/Canvas.h"
#include "sdk/services/notouch/NoTouchInterstitialController.h"

namespace MiniGameSystem::Scene {

namespace {

using namespace Managers;

// Clip names and lengths in SoundTypes order.
Managers::SoundManagerSoundsList AuthoredSounds() {
  // The position in the table is the clip's index: "PopIt" is 0 and "Wilhelm" is 21. An entry too
  // many does not compile, but one too few leaves a null name and a length of 0 at the end, so
  // change the count and the table together.
  static constexpr std::pair<const char*, float> Clips[GameScene::SoundClipCount] = {
      {"PopIt", 0.3f},          {"PopSoap", 0.35f},          {"SanderSoft", 1.2f},  {"SanderMid", 1.2f},
      {"SanderHard", 1.2f},     {"PlaneDrag", 0.8f},         {"PlaneRelease", 0.6f}, {"PlasmaElectric", 1.5f},
      {"PlasmaStar", 0.5f},     {"Success", 1.1f},           {"Aaahhh", 1.4f},      {"Eat", 0.6f},
      {"LevelCompleted", 2.0f}, {"LevelFailed", 1.8f},       {"Slice", 0.4f},       {"CrashThings", 1.0f},
      {"Eat2", 0.6f},           {"FidgetSpinner", 2.5f},     {"Eat3", 0.6f},        {"Squish", 0.45f},
      {"HydraulicDrag", 1.6f},  {"Wilhelm", 1.3f}};
  Managers::SoundManagerSoundsList list;
  for (const auto& [name, length] : Clips) list.AudioClips.push_back(std::make_shared<engine::AudioClip>(name, length));
  return list;
}

// Puts a manager on a new child of its own under the root, so the order of the calls in Build is
// the order in which the children are created.
template <class T>
T* Manager(engine::GameObject* root, const char* name) {
  return engine::GameObject::Create(name, root->transform())->template AddComponent<T>();
}

engine::Light* BuildLighting() {
  auto* object = engine::GameObject::Create("Directional Light");
  object->transform()->SetLocalEulerAngles({50, -30, 0});
  auto* light = object->AddComponent<engine::Light>();
  light->type = engine::LightType::Directional;
  light->color = engine::Color(1.0f, 0.956f, 0.839f, 1.0f);
  light->shadows = engine::LightShadows::Soft;
  // These settings are shared by the whole engine, not held by the scene, so building the light
  // also changes the current sun, ambient mode and fog.
  auto& settings = engine::RenderSettings::Current();
  settings.sun = light;
  settings.ambientMode = engine::AmbientMode::Skybox;
  settings.fog = false;
  return light;
}

UI::LoadingScreenController* BuildLoadingScreen() {
  // Made without a parent, so the loading screen does not belong to GameRoot, which is created
  // after it.
  auto* object = Child(nullptr, "LoadingScreen");
  auto* canvas = object->AddComponent<engine::Canvas>();
  canvas->sortingOrder = 100;
  object->GetComponent<engine::RectTransform>()->SetSizeDelta({SceneCanvas::ReferenceWidth, SceneCanvas::ReferenceHeight});
  auto* cover = object->AddComponent<engine::Image>();
  cover->raycastTarget = true;  // nothing below takes a touch until the screen has gone
  auto* bar = Child(object, "FillingBar")->AddComponent<engine::Image>();
  bar->raycastTarget = false;
  Label(object, "Title", "VERIMO 3D");
  auto* loading = object->AddComponent<UI::LoadingScreenController>();
  loading->_fillingBar = bar;
  return loading;
}

}  // namespace

void GameScene::RegisterLoadStages(engine::Bootstrap& bootstrap) {
  InGameAnalyticsProvider::Register(bootstrap);
  Config::RCClientSetup::Register(bootstrap);
}

std::unique_ptr<GameScene> GameScene::Build() {
  TemplateLists::Register();
  // The scene lives on the heap because its canvas hands its own address to the popup templates;
  // returning the pointer moves neither the scene nor the canvas.
  auto built = std::make_unique<GameScene>();
  GameScene& scene = *built;
  // Lasts until Build returns, so the references set below are in place when the game manager
  // wakes at the end of the build.
  engine::BuildScope scope;
  scene.sun = BuildLighting();
  scene.loadingScreen = BuildLoadingScreen();

  scene.root = engine::GameObject::Create("GameRoot");
  auto* game = scene.root->AddComponent<GameManager>();
  scene.gameManager = game;
  // The template lists are referred to by address; Register, at the top of Build, has to use the
  // same addresses.
  game->MiniGamesTemplateListReference = {TemplateLists::MiniGameListAddress};
  game->MicroGamesTemplateListReference = {TemplateLists::MicroGameListAddress};
  game->LevelManagerLevelList = AuthoredLevels::Build();
  game->SoundManagerSoundsList = AuthoredSounds();
  scene.resolutionOptimizer = scene.root->AddComponent<Utilities::ResolutionOptimizer>();

  Manager<AssetsManager>(scene.root, "AssetsManager");
  scene.gameData = Manager<GameData::GameDataManager>(scene.root, "GameDataManager");
  // The customizable character's head-item pictures, in unlock-order position.
  for (const char* headItem : {"FirstItem", "SecondItem", "ThirdItem"})
    scene.gameData->RewardedObjectSpritesHideable.push_back(engine::Sprite::Create(headItem, nullptr));
  // Has to come before the lines below that read from the canvas: the host's background, the
  // tutorial hand, which is dereferenced, and the no-connection popup.
  scene.canvas.BuildScreens(scene.root);
  scene.host = Manager<MiniGameSystemManager>(scene.root, "MiniGameSystemManager");
  auto* snapshot = engine::GameObject::Create("SnapshotCamera", scene.host->transform())->AddComponent<engine::Camera>();
  // Only the snapshot camera is switched off here; the transition camera stays as it was created.
  snapshot->SetEnabled(false);
  auto* transition = engine::GameObject::Create("TransitionCamera", scene.host->transform())->AddComponent<engine::Camera>();
  scene.host->_snapshotCamera = snapshot;
  scene.host->_transitionCamera = transition;
  scene.host->_backgroundImage = scene.canvas.background;
  scene.microHost = Manager<GameMechBehaviours::MicroGames::MicroGameSystemManager>(scene.root, "MicroGameSystemManager");
  // One open-rule row per kind, in kind order.
  for (int kind = 0; kind < GameMechBehaviours::MicroGames::MicroGameTypesCount; ++kind)
    scene.microHost->_microGameConditions.emplace_back(static_cast<GameMechBehaviours::MicroGames::MicroGameTypes>(kind));
  scene.tutorialManager = Manager<TutorialManager>(scene.root, "TutorialManager");
  scene.tutorialManager->_tutorialHandOverlayUi = scene.canvas.hand;
  // The tutorial manager shares the hand overlay's main object instead of having one of its own,
  // so switching it affects both.
  scene.tutorialManager->_mainObject = scene.canvas.hand->_mainObject;
  scene.levelManager = Manager<LevelManager>(scene.root, "LevelManager");
  Manager<RateUsManager>(scene.root, "RateUsManager");
  Manager<SoundManager>(scene.root, "SoundManager");
  scene.connectionChecker = Manager<ConnectionCheckerManager>(scene.root, "ConnectionCheckerManager");
  scene.connectionChecker->_noConnectionPopupUI = scene.canvas.noConnectionPopup;

  // Also made without a parent. The controller and its manager share one object, and the manager
  // is given the controller directly.
  auto* noTouchObject = engine::GameObject::Create("NoTouchInterstitial");
  auto* controller = noTouchObject->AddComponent<::NoTouchInterstitialController>();
  scene.noTouch = noTouchObject->AddComponent<NoTouchInterstitialManager>();
  scene.noTouch->_controller = controller;
  return built;
}

}  // namespace MiniGameSystem::Scene
