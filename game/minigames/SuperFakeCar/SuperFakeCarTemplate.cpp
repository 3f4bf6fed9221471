/*
 * Builds the inspection's object tree in code and wires its components together by reference. The
 * root, with manager and controller, is made first; camera, character, particles and canvas are
 * then hung under it and handed to the controller. Levels are not built at that point: the
 * controller receives an address and a builder for each sheet, and running that builder goes
 * through BuildLevel and BuildPoint. The last two functions register the root's builder and
 * describe the game to the module list.
 */
#include "game/minigames/SuperFakeCar/SuperFakeCarTemplate.h"

#include <memory>
#include <vector>

#include "game/minigames/MiniGameAuthoring.h"
#include "game/minigames/SuperFakeCar/AlwaysLookAtCamera.h"
#include "game/minigames/SuperFakeCar/SuperFakeCarMiniGameManager.h"
#include "game/minigames/SuperFakeCar/SuperFakeCarPlayer.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// ---- authored values (60 frames a second; the canvas is the 1080 x 1920 screen) ----
constexpr float TapWaitDuration = 0.35f;
// 48 frames; the one length given for all the camera's moves.
constexpr float CameraClipSeconds = 0.8f;
// 18 frames, a little under the tap wait of 0.35 s, which is 21.
constexpr float PointClipSeconds = 0.3f;
constexpr int TouchParticles = 4;
const Vector3 CameraPosition{0, 4, -9};
const Vector3 PointSize{0.6f, 0.6f, 0.6f};

using Authoring::AddAnimator;
using Authoring::Child;
using Authoring::Element;
using Authoring::TriggerController;

// ---- level content ----

struct PointSheet {
  Vector3 at;
  // False leaves the point without an animator; its trigger and visual are built all the same.
  bool animated;
};

// The name serves twice, as the level object's name and as the last part of its address, so
// renaming a level also moves its address.
struct LevelSheet {
  const char* name;
  // The outer list holds the steps in playing order, the inner ones the points of a step.
  std::vector<std::vector<PointSheet>> steps;
};

// The list is built on the first call and lives until the program ends. The level builders keep
// references into it, so it must stay static and unchanged; returning it by value would leave them
// dangling.
const std::vector<LevelSheet>& Levels() {
  static const std::vector<LevelSheet> levels = {
      {"Level_Coupe",
       {{{{-2.0f, 1.0f, -1.5f}, true}, {{0.0f, 1.2f, -1.6f}, true}, {{2.0f, 1.0f, -1.5f}, true}},
        {{{-1.5f, 0.6f, -1.8f}, true}, {{1.5f, 0.6f, -1.8f}, true}},
        {{{-1.0f, 1.8f, -1.2f}, false}, {{1.0f, 1.8f, -1.2f}, false}}}},
  };
  return levels;
}

// Makes a point with two children: a trigger that takes the touches and a visual that marks the
// point as lit. Point and trigger refer to each other, so both links have to be set. The returned
// point belongs to the tree under parent.
ControlPoint* BuildPoint(Transform* parent, const std::string& name, const PointSheet& sheet) {
  auto* o = Child(name.c_str(), parent, sheet.at);
  auto* point = o->AddComponent<ControlPoint>();
  if (sheet.animated)
    point->_controlPointAnimator = AddAnimator(o, TriggerController("ControlPoint", "Idle", {"Tap1", "Tap2", "Tap3"}, PointClipSeconds));
  auto* triggerObject = Child("Trigger", o->transform());
  auto* collider = triggerObject->AddComponent<engine::BoxCollider>();
  collider->SetSize(PointSize);
  collider->SetEnabled(false);  // off until its step lights it
  auto* trigger = triggerObject->AddComponent<ControlPointTrigger>();
  trigger->_controlPoint = point;
  trigger->_genericInputHandler = triggerObject->AddComponent<MiniGameSystem::Input::GenericInputHandler>();
  trigger->_collider = collider;
  point->_controlPointTrigger = trigger;
  auto* visual = Child("TapVisual", o->transform());
  visual->AddComponent<AlwaysLookAtCamera>();
  // The scripted player reads this active flag as "lit", so a visual left on here would draw taps
  // before its step begins.
  visual->SetActive(false);
  point->_tapVisualObject = visual;
  return point;
}

// All points hang directly under the level's root, whatever their step; only the Step records
// group them. Names count from zero, so Point_1_0 is the first point of the second step.
GameObject* BuildLevel(Transform* parent, const LevelSheet& sheet) {
  auto* root = Child(sheet.name, parent);
  auto* level = root->AddComponent<Level>();
  Child("Car", root->transform());
  for (std::size_t s = 0; s < sheet.steps.size(); ++s) {
    Level::Step step;
    for (std::size_t i = 0; i < sheet.steps[s].size(); ++i)
      step.StepControlPoints.push_back(
          BuildPoint(root->transform(), "Point_" + std::to_string(s) + "_" + std::to_string(i), sheet.steps[s][i]));
    // The record is copied in once its points are complete; points added to the local step after
    // this would not reach the level.
    level->_steps.push_back(step);
  }
  return root;
}

}  // namespace

GameObject* BuildSuperFakeCarTemplate(Transform* parent) {
  auto* root = GameObject::Create("SuperFakeCar", parent);
  // Switched off before any component is added, so the tree stays inactive while its references
  // are still being filled in.
  root->SetActive(false);
  auto* manager = root->AddComponent<SuperFakeCarMiniGameManager>();
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::SuperFakeCar;
  manager->_endGameScore = 50;
  auto* controller = root->AddComponent<Controller>();
  manager->_controller = controller;
  controller->_tapWaitDuration = TapWaitDuration;

  auto* cameraObject = Child("MiniGameCamera", root->transform(), CameraPosition);
  cameraObject->transform()->SetEulerAngles(Vector3(15, 0, 0));
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->fieldOfView = 50;
  camera->depth = 1;
  cameraObject->AddComponent<engine::PhysicsRaycaster>();
  controller->_gameCamera = camera;
  auto* cameraMoves = cameraObject->AddComponent<CameraController>();
  // The outro trigger's name comes from CameraController, so the two cannot drift apart; the other
  // names are spelled out here and must match whatever sets them.
  cameraMoves->_cameraAnimator = AddAnimator(
      cameraObject, TriggerController("MiniGameCamera", "Idle",
                                      {"CameraIntro", "CameraRightFront", "CameraRightBack", "CameraBack", CameraController::OutroTrigger},
                                      CameraClipSeconds));
  controller->_cameraController = cameraMoves;

  controller->_finishCharacterAnimator =
      AddAnimator(Child("Character", root->transform(), {3, 0, 1}), TriggerController("Character", "Idle", {"Finish"}, 1.0f));

  // The particle objects are children of this controller's object, and its list holds them in
  // index order.
  auto* particles = Child("TouchParticles", root->transform())->AddComponent<ParticleController>();
  for (int i = 0; i < TouchParticles; ++i) {
    auto* o = Child(("TouchParticle_" + std::to_string(i)).c_str(), particles->transform());
    auto* p = o->AddComponent<engine::ParticleSystem>();
    // A single burst of half a second, on an object that stays inactive until it is wanted.
    p->main.loop = false;
    p->main.duration = 0.5f;
    o->SetActive(false);
    particles->_touchParticle.push_back(o);
  }
  controller->_particleController = particles;

  controller->_gameCanvas = Authoring::GameCanvas(root->transform());
  auto* canvasObject = controller->_gameCanvas->gameObject();
  auto* progress = Element("Progress", canvasObject->transform(), {0, 700}, {800, 60});
  auto* bar = progress->AddComponent<Bar::BarController>();
  auto* barObject = Element("Bar", progress->transform(), {0, 0}, {800, 60});
  // Only the inner object is hidden. The BarController sits on the parent, which stays active, and
  // can open the bar from there.
  barObject->SetActive(false);
  bar->_barParent = barObject;
  bar->_animator = AddAnimator(barObject, TriggerController("ProgressBar", "Hidden", {"Open"}, 0.5f));
  auto* fill = Element("Fill", barObject->transform(), {0, 0}, {800, 60})->AddComponent<engine::Image>();
  // The fill and the counter let touches through, so neither can block a control point behind the
  // canvas.
  fill->raycastTarget = false;
  fill->SetFillAmount(0);
  bar->_fillImage = fill;
  controller->_barController = bar;
  auto* label = Element("Counter", canvasObject->transform(), {0, 620}, {300, 80})->AddComponent<engine::TextLabel>();
  label->raycastTarget = false;
  controller->_processText = label;

  // Each entry pairs an address, such as MiniGames/SuperFakeCar/Level_Coupe, with a builder. The
  // builder captures its sheet by reference, which outlives this loop only because Levels()
  // returns a static list.
  for (const auto& sheet : Levels()) {
    controller->_levels.push_back({std::string(SuperFakeCarTemplateAddress) + "/" + sheet.name,
                                   [&sheet](Transform* levelParent) { return BuildLevel(levelParent, sheet); }});
  }
  return root;
}

// A different address moves the template alone; level addresses are still formed from
// SuperFakeCarTemplateAddress.
void RegisterSuperFakeCarTemplate(const std::string& address) {
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildSuperFakeCarTemplate(parent); });
}

// LevelCount comes from the header's constant, not from the size of Levels(), so a new sheet needs
// both changed. CanFail has to agree with the manager, which reports no fail screen.
MiniGameModule SuperFakeCarModule() {
  MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::SuperFakeCar;
  module.RegisterTemplate = &RegisterSuperFakeCarTemplate;
  module.LevelCount = SuperFakeCarLevelCount;
  module.CanFail = false;
  module.AddPlayer = &AddPlayerTo<SuperFakeCarPlayer, SuperFakeCarMiniGameManager>;
  return module;
}

}  // namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts
