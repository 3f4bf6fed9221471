/*
 * Builds the whole mini-game in code: the manager with its camera and tutorial overlay, and a
 * builder function for each level. RegisterFakeDetectorTemplate puts the root builder behind an
 * address, and the levels are built later, when the manager calls the stored functions. A level
 * goes from its sheet to a shoe, then to the tools its clues need, then to the clues and one
 * checkpoint per clue. That order matters, because material clues are wired to the checker made
 * just before them. FakeDetectorModule hands the registration, the level count and the scripted
 * player to the shared mini-game code.
 */
#include "game/minigames/FakeDetector/FakeDetectorTemplate.h"

#include <memory>
#include <vector>

#include "game/framework/gamedata/GameDataManager.h"
#include "game/minigames/FakeDetector/AnimationEventTrigger.h"
#include "game/minigames/FakeDetector/FakeDetectorFillBehaviour.h"
#include "game/minigames/FakeDetector/FakeDetectorLevelManager.h"
#include "game/minigames/FakeDetector/FakeDetectorMinigameManager.h"
#include "game/minigames/FakeDetector/FakeDetectorPlayer.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Collider.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using MiniGameSystem::Input::GenericInputHandler;

namespace {

// ---- authored values (60 frames a second, 100 pixels a world unit) ----
constexpr float RotateSpeed = 0.3f;           // degrees a pixel of horizontal drag
constexpr float DeltaAcceptValue = 25;        // pixels in one drag event
constexpr float ForceAmount = 14;             // world units a second
constexpr float ParticleEmissionRate = 12;    // particles a second
constexpr float CheckpointAnimationTime = 0.25f;
constexpr float FillBarDetectSeconds = 1.0f;
constexpr float MaterialDetectSeconds = 1.2f;
constexpr float SmellDetectSeconds = 1.5f;
constexpr float CameraEnterSeconds = 1.0f;
// Must stay within CameraEnterSeconds, because it is the time of an event inside that clip.
constexpr float ShoeAppearsAt = 0.6f;         // into the camera's entry clip
constexpr float LabelReadySeconds = 0.3f;
constexpr float ShoeHeight = 1;
// The camera looks straight down, so z runs up the screen and -6 puts the tools in its lower part,
// 3.6 units above the bottom edge at -9.6.
constexpr float ToolRestZ = -6;
const Vector3 CustomerPosition{0, 1, 7};

using Authoring::AddAnimator;
using Authoring::Child;
using Authoring::TriggerController;

GameObject* Hidden(const char* name, Transform* parent) {
  auto* o = Child(name, parent);
  o->SetActive(false);
  return o;
}

// A detecting volume on its own object, out of reach of touches.
template <class T>
T* DetectorVolume(Transform* tool, float radius) {
  // The volume sits on a child so that it can have its own layer, the one the camera's raycaster
  // mask leaves out. Touches then reach the tool's box, while the detector component shares an
  // object with the collider whose triggers it handles.
  auto* o = Child("Detector", tool);
  o->layer = engine::LayerMask::IgnoreRaycast;
  auto* sphere = o->AddComponent<engine::SphereCollider>();
  sphere->isTrigger = true;
  sphere->SetRadius(radius);
  return o->template AddComponent<T>();
}

// The box is what a finger hits, so it is solid and stays on a layer the raycaster sees. Only x
// differs between tools, which lines them up in a row.
GameObject* ToolBody(const char* name, Transform* parent, float x) {
  auto* o = Child(name, parent, Vector3(x, ShoeHeight, ToolRestZ));
  o->AddComponent<engine::BoxCollider>()->SetSize(Vector3(1.2f, 0.6f, 1.2f));
  o->AddComponent<GenericInputHandler>();
  return o;
}

// The order is the item number: 0 is the standard skin, visible from the start, and 1 is the
// rewarded one, hidden until chosen.
std::vector<engine::Ref<GameObject>> Skins(Transform* tool) {
  return {Child("Skin_Standard", tool), Hidden("Skin_Rewarded", tool)};
}

// ---- level content ----

struct ClueSheet {
  ToolType tool;
  bool fake;
  float x, z;         // on the shoe, before it is turned
  bool obj1 = false;  // material clues: which display
};

// One row of level content. The order of the clues carries through to the level's clue list.
struct LevelSheet {
  const char* name;
  bool tutorial;
  std::vector<ClueSheet> clues;
};

// The tools built for one level; a pointer stays null when no clue in the sheet needs that tool.
struct Tools {
  FakeDetectorUVLighterController* lamp = nullptr;
  FakeDetectorMagnifyingGlassController* glass = nullptr;
  FakeDetectorMaterialCheckerController* checker = nullptr;
  FakeDetectorSmellDetector* smell = nullptr;
};

// Makes only the tools the sheet's clues call for, and one of each however many clues share it.
// Each branch sets both the level's containing flag and its controller pointer; the two must
// agree, since the tutorial handler tests both.
Tools BuildTools(FakeDetectorLevelManager* level, const LevelSheet& sheet) {
  auto uses = [&](ToolType t) {
    for (const auto& c : sheet.clues)
      if (c.tool == t) return true;
    return false;
  };
  Transform* root = level->transform();
  Tools tools;
  if (uses(ToolType::UVLight)) {
    auto* o = ToolBody("UVLighter", root, -3.6f);
    auto* lamp = o->AddComponent<FakeDetectorUVLighterController>();
    lamp->_objects = Skins(o->transform());
    lamp->UV_Area = Hidden("UV_Area", o->transform());
    lamp->_light = Hidden("Light", o->transform());
    // The radius of 0.35 is smaller than the tool's 1.2 wide box, so the tool is easy to grab but
    // has to be brought close to a clue to detect it.
    lamp->uvLightTriggerDetector = DetectorVolume<TriggerDetector>(o->transform(), 0.35f);
    lamp->uvLightTriggerDetector->ToolType = ToolType::UVLight;
    lamp->uvLightTriggerDetector->_delayTimeToDetect = FillBarDetectSeconds;
    level->IsContainingUVLighter = true;
    level->UVLighterController = lamp;
    tools.lamp = lamp;
  }
  if (uses(ToolType::MagnifyingGlass)) {
    auto* o = ToolBody("MagnifyingGlass", root, -1.2f);
    auto* glass = o->AddComponent<FakeDetectorMagnifyingGlassController>();
    glass->_objects = Skins(o->transform());
    glass->magnifyingGlassTriggerDetector = DetectorVolume<TriggerDetector>(o->transform(), 0.35f);
    glass->magnifyingGlassTriggerDetector->ToolType = ToolType::MagnifyingGlass;
    glass->magnifyingGlassTriggerDetector->_delayTimeToDetect = FillBarDetectSeconds;
    level->IsContainingMagnifyingGlass = true;
    level->MagnifyingGlassController = glass;
    tools.glass = glass;
  }
  if (uses(ToolType::MaterialChecker)) {
    auto* o = ToolBody("MaterialChecker", root, 1.2f);
    auto* checker = o->AddComponent<FakeDetectorMaterialCheckerController>();
    checker->materialCheckerTrigger = DetectorVolume<TriggerDetector>(o->transform(), 0.35f);
    checker->materialCheckerTrigger->ToolType = ToolType::MaterialChecker;
    checker->materialCheckerTrigger->_delayTimeToDetect = MaterialDetectSeconds;
    // The checker's detecting volume starts switched off, unlike those of the lamp and the
    // magnifying glass, so no clue is detected until something activates it.
    checker->materialCheckerTrigger->gameObject()->SetActive(false);
    // The label's entry clip writes its first text through the checker.
    auto* label = Child("Label", o->transform());
    checker->_text = label->AddComponent<engine::TextLabel3D>();
    auto labelClip = engine::AnimationClip::Create("Label_Ready", LabelReadySeconds);
    // The event sits at time 0, so the scan text is written as the clip begins and not after its
    // 0.3 seconds.
    labelClip->AddEvent(0, AnimationEventTrigger::EventName);
    auto labelController = std::make_shared<engine::AnimatorController>("CheckerLabel");
    labelController->AddState("Label_Ready", labelClip);
    AddAnimator(label, labelController);
    label->AddComponent<AnimationEventTrigger>()->Event.AddPersistent(
        checker, [checker] { checker->ChangeText(FakeDetectorMaterialCheckerController::ScanText); });
    checker->_obj1_mat = Hidden("Material_Leather", o->transform());
    checker->_obj2_mat = Hidden("Material_Plastic", o->transform());
    // The gauge starts at 100, and each material clue is later given this same mesh.
    checker->_filler = Authoring::Gauge(o->transform(), "Empty", 100);
    level->IsContainingMaterialChecker = true;
    level->MaterialCheckerController = checker;
    tools.checker = checker;
  }
  if (uses(ToolType::SmellDetector)) {
    // This tool does not use ToolBody: its single sphere is both the touch target and the
    // detecting volume. It must therefore stay off the IgnoreRaycast layer, and it must be a
    // trigger on the same object as the detector, which handles the trigger callbacks itself.
    auto* o = Child("SmellDetector", root, Vector3(3.6f, ShoeHeight, ToolRestZ));
    auto* nose = o->AddComponent<engine::SphereCollider>();
    nose->isTrigger = true;
    nose->SetRadius(0.5f);
    o->AddComponent<GenericInputHandler>();
    auto* smell = o->AddComponent<FakeDetectorSmellDetector>();
    smell->_filler = Authoring::Gauge(o->transform(), "Empty", 100);
    smell->_animator = AddAnimator(o, TriggerController("SmellDetector", "Sniff", {}, 0.5f));
    smell->_delayTimeToDetect = SmellDetectSeconds;
    // The one display that starts visible, in agreement with the detector's initial Normal state.
    smell->_normalState = Child("State_Normal", o->transform());
    smell->_smellingState = Hidden("State_Smelling", o->transform());
    smell->_realSmell = Hidden("State_Real", o->transform());
    smell->_fakeSmell = Hidden("State_Fake", o->transform());
    level->IsContainingSmellDetector = true;
    level->SmellDetector = smell;
    tools.smell = smell;
  }
  return tools;
}

// Needs the tools of the same level to exist already, as material clues take their controller and
// gauge from them.
void BuildClues(FakeDetectorLevelManager* level, Transform* shoeBody, const LevelSheet& sheet, const Tools& tools) {
  int index = 0;
  for (const auto& c : sheet.clues) {
    // The parent is the shoe body, so a clue keeps its place on the shoe when the shoe is turned.
    // The running index keeps names distinct even when two clues use the same tool.
    auto* o = Child(("Clue_" + std::to_string(index++)).c_str(), shoeBody, Vector3(c.x, 0, c.z));
    o->layer = engine::LayerMask::IgnoreRaycast;
    auto* column = o->AddComponent<engine::BoxCollider>();
    column->isTrigger = true;
    // The tall column makes the match depend on x and z alone. Centred at height 1 it spans -4 to
    // 6, so a smell detector lifted from 1 to 2 is still well inside it.
    column->SetSize(Vector3(0.5f, 10, 0.5f));
    auto* clue = o->AddComponent<FakeDetectorClueBehaviour>();
    clue->ToolType = c.tool;
    clue->IsFake = c.fake;
    // Lamp and magnifying glass clues show progress on a bar of their own, while material clues
    // use the gauge on the checker.
    if (c.tool == ToolType::UVLight || c.tool == ToolType::MagnifyingGlass) {
      clue->IsFillBarAnimated = true;
      auto* bar = Hidden("FillBar", o->transform());
      auto* fill = o->AddComponent<FakeDetectorFillBehaviour>();
      fill->_fillObjParent = bar;
      auto controller = std::make_shared<engine::AnimatorController>("FillBar");
      controller->AddFloat(FakeDetectorFillBehaviour::FillAmountParameter);
      const int state = controller->AddState("Fill", engine::AnimationClip::Create("Fill", 1));
      // The parameter, not elapsed time, sets the position in the clip, so the bar stands wherever
      // the fill amount puts it.
      controller->State(state).timeParameter = FakeDetectorFillBehaviour::FillAmountParameter;
      fill->_fillerAnimator = AddAnimator(bar, controller);
      fill->_realParticle = Authoring::Burst("RealParticle", o->transform());
      fill->_fakeParticle = Authoring::Burst("FakeParticle", o->transform());
      clue->_fillBehaviour = fill;
    } else if (c.tool == ToolType::MaterialChecker && tools.checker) {
      // All material clues of a level share one checker and one gauge. The clue is also added to
      // the checker's own list below, so the link runs both ways.
      clue->_materialCheckerController = tools.checker;
      clue->_gaugeMesh = tools.checker->_filler;
      clue->_scanBody = Hidden("ScanBody", o->transform());
      clue->_isObj1 = c.obj1;
      tools.checker->_clueBehaviours.push_back(clue);
    }
    // Sheet order is kept here, and the scripted player works through the clues in this order.
    level->_clueBehaviours.push_back(clue);
  }
}

void BuildCheckpoints(FakeDetectorLevelManager* level, Transform* canvas, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    // Icons are 150 apart starting at -300, so four clues give -300, -150, 0 and 150. The row is
    // not centred on the count.
    auto* o = Child(("Checkpoint_" + std::to_string(i)).c_str(), canvas, Vector3(-300 + 150.0f * static_cast<float>(i), 800, 0));
    auto* icon = o->AddComponent<FakeDetectorUICheckpoint>();
    icon->_uvLightIconParent = Child("Icon_UVLight", o->transform());
    icon->_magnifyingIconParent = Child("Icon_Magnifier", o->transform());
    icon->_materialScannerIconParent = Child("Icon_Scanner", o->transform());
    icon->_smellDetectorIconParent = Child("Icon_Smell", o->transform());
    icon->_realParent = Child("Real", o->transform());
    icon->_fakeParent = Child("Fake", o->transform());
    // The result marks start at zero scale but active, so they can be scaled up without being
    // switched on first.
    icon->_realParent->transform()->SetLocalScale(Vector3(0.0f));
    icon->_fakeParent->transform()->SetLocalScale(Vector3(0.0f));
    icon->_animationCompletionTime = CheckpointAnimationTime;
    level->_checkpoints.push_back(icon);
  }
}

// Builds one playable level under the given parent and wires its parts to the level manager, which
// sits on the level's root.
GameObject* BuildLevel(Transform* parent, const LevelSheet& sheet) {
  auto* root = Child(sheet.name, parent);
  auto* level = root->AddComponent<FakeDetectorLevelManager>();
  level->IsHavingTutorial = sheet.tutorial;

  auto* canvas = Child("Canvas", root->transform());
  level->Canvas = canvas->AddComponent<engine::Canvas>();
  auto* stage2 = Child("Stage2Overlay", canvas->transform());
  level->_stage_2_animator = AddAnimator(stage2, TriggerController("Stage2Overlay", "Hidden", {"Enter"}, 0.4f));

  // This plate lies at height 10, between the camera at 20 and everything on the table, and its 12
  // by 20 size spans the 19.2 unit high view. While active it would take the touches meant for the
  // tools and the shoe, so it starts inactive. The scripted player takes its activation as the
  // start of the decision stage.
  auto* decision = Child("DecisionInput", root->transform(), Vector3(0, 10, 0));
  decision->AddComponent<engine::BoxCollider>()->SetSize(Vector3(12, 0.1f, 20));
  level->_inputHandler = decision->AddComponent<GenericInputHandler>();
  decision->SetActive(false);

  auto* customer = Child("Customer", root->transform(), CustomerPosition);
  customer->AddComponent<engine::BoxCollider>()->SetSize(Vector3(3, 4, 1));
  level->_customerBehaviour = customer->AddComponent<FakeDetectorCustomerBehaviour>();
  level->_customerBehaviour->_animator = AddAnimator(customer, TriggerController("Customer", "Waiting", {"Happy", "Sad"}, 1.0f));

  auto* shoe = Child("Shoe", root->transform(), Vector3(0, ShoeHeight, 0));
  auto* body = shoe->AddComponent<engine::Rigidbody>();
  // Kinematic keeps gravity and collisions from moving the shoe while it is being inspected.
  body->isKinematic = true;
  auto* object = shoe->AddComponent<FakeDetectorObjectBehaviour>();
  object->_rigidbody = body;
  object->_forceAmount = ForceAmount;
  object->_deltaAcceptValue = DeltaAcceptValue;
  object->_targetTransform = customer->transform();
  object->IsHavingObjParticles = true;
  object->_particleEmissionRates = ParticleEmissionRate;
  for (const char* name : {"Sparkle_Left", "Sparkle_Right"}) {
    auto* p = Child(name, shoe->transform())->AddComponent<engine::ParticleSystem>();
    // The sparkles start silent; the rate meant for them is kept in _particleEmissionRates above.
    p->emission.rateOverTime = 0;
    object->_particles.push_back(p);
  }
  level->_objectBehaviour = object;

  // The turning part is a child of the shoe, so a drag rotates the body and its clues but not the
  // rigidbody or the sparkles. The input handler has to be on this same object, because the
  // inspect manager looks for it there when it initializes.
  auto* shoeBody = Child("ShoeBody", shoe->transform());
  shoeBody->AddComponent<engine::BoxCollider>()->SetSize(Vector3(3, 1, 1.4f));
  shoeBody->AddComponent<GenericInputHandler>();
  level->InspectManager = shoeBody->AddComponent<FakeDetectorShoeInspectManager>();
  level->InspectManager->_rotateSpeed = RotateSpeed;

  // Shoe body first, then tools, then clues: each step uses what the one before it made.
  const Tools tools = BuildTools(level, sheet);
  BuildClues(level, shoeBody->transform(), sheet, tools);
  BuildCheckpoints(level, canvas->transform(), sheet.clues.size());
  return root;
}

// The list is static because the level builders keep references to its entries; a temporary list
// would leave them dangling. A shoe is fake if any of its clues is, so the sneaker is real and the
// boot and loafer are fake. The loafer has four clues but three tools, as two clues share the
// magnifying glass.
const std::vector<LevelSheet>& Levels() {
  static const std::vector<LevelSheet> levels = {
      {"Level_Sneaker", true,
       {{ToolType::UVLight, false, -0.9f, 0.3f}, {ToolType::MagnifyingGlass, false, 0.9f, -0.3f}}},
      {"Level_Boot", false,
       {{ToolType::UVLight, false, -1.1f, 0.3f},
        {ToolType::MaterialChecker, false, 0.0f, -0.3f, true},
        {ToolType::MagnifyingGlass, true, 1.1f, 0.3f}}},
      {"Level_Loafer", false,
       {{ToolType::MagnifyingGlass, false, -1.1f, -0.3f},
        {ToolType::MaterialChecker, false, 0.0f, 0.3f, false},
        {ToolType::SmellDetector, true, 1.1f, -0.3f},
        {ToolType::MagnifyingGlass, true, -0.45f, -0.3f}}},
  };
  return levels;
}

}  // namespace

GameObject* BuildFakeDetectorTemplate(Transform* parent) {
  auto* root = GameObject::Create("FakeDetector", parent);
  // The root is switched off before anything is added, so no part of it becomes active while the
  // wiring is incomplete.
  root->SetActive(false);
  auto* manager = root->AddComponent<FakeDetectorMinigameManager>();
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::FakeDetector;
  manager->_hasRewardedObjects = true;
  // The rewarded tool skin (item 1; item 0 is the standard one) as a picture, and its price.
  manager->RewardedObjectsShowIs2D = true;
  manager->RewardedObjectSpritesHideable = {engine::Sprite::Create(
      MiniGameSystem::GameData::GameDataManager::CastItemDataToString(MiniGameSystem::GameData::MiniGameTypes::FakeDetector, 1),
      nullptr)};
  manager->ObjectPrizeForRewardedObjectPopupWithMoney = 400;
  manager->_endGameScore = 50;

  // The camera looks straight down from height 20. Half the view is 9.6 units, so on a screen 1920
  // pixels high one unit is 100 pixels, and a tool at x -3.6 and z -6 appears near (180, 360).
  auto* cameraObject = Child("MiniGameCamera", root->transform(), Vector3(0, 20, 0));
  cameraObject->transform()->SetEulerAngles(Vector3(90, 0, 0));
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 9.6f;
  camera->depth = 1;
  auto* raycaster = cameraObject->AddComponent<engine::PhysicsRaycaster>();
  // Everything can be touched except the IgnoreRaycast layer, which holds the clue columns and the
  // separate detector volumes. Without this the columns, which rise above the shoe, could take
  // touches meant for it.
  raycaster->eventMask = engine::LayerMask::Everything & ~(1 << engine::LayerMask::IgnoreRaycast);
  auto cameraController = std::make_shared<engine::AnimatorController>("MiniGameCamera");
  auto enterClip = engine::AnimationClip::Create("Camera_Enter", CameraEnterSeconds);
  // The entry clip drives the start of play: 0.6 seconds in, this event reaches the trigger
  // component on the camera, which calls TutorialEnter on the manager.
  enterClip->AddEvent(ShoeAppearsAt, AnimationEventTrigger::EventName);
  cameraController->AddState("Camera_Enter", enterClip);
  cameraController->AddTrigger("Camera_Exit");
  const int exitState = cameraController->AddState("Camera_Exit", engine::AnimationClip::Create("Camera_Exit", 0.8f));
  // The transition starts from state 0, which is Camera_Enter only because that state was added
  // first. Adding another state before it would break the exit.
  cameraController->AddTransition(0, exitState).AddCondition(engine::AnimatorConditionMode::If, 0, "Camera_Exit");
  manager->_camera = camera;
  manager->_camAnimator = AddAnimator(cameraObject, cameraController);
  cameraObject->AddComponent<AnimationEventTrigger>()->Event.AddPersistent<&FakeDetectorMinigameManager::TutorialEnter>(manager);

  auto* tutorial = Child("TutorialOverlay", root->transform());
  auto tutorialController = TriggerController("TutorialOverlay", "Hidden", {"Enter", "FirstStage", "SecondStage", "Exit"}, 0.5f);
  // The event is added to the clip of the SecondStage state alone, so the other tutorial stages do
  // not arm a tool.
  tutorialController->State(tutorialController->StateIndex("SecondStage")).clip->AddEvent(0, AnimationEventTrigger::EventName);
  manager->_tutorialAnimator = AddAnimator(tutorial, tutorialController);
  // The second stage points at the level's tutorial tool (the lamp, else the checker) and makes
  // its next pick-up end the tutorial.
  tutorial->AddComponent<AnimationEventTrigger>()->Event.AddPersistent(manager, [manager] {
    // The level is looked up when the event fires, since none exists yet while the template is
    // being built.
    auto* level = manager->CurrentLevel();
    if (!level) return;
    if (level->IsContainingUVLighter && level->UVLighterController) level->UVLighterController->TutorialActivated();
    else if (level->IsContainingMaterialChecker && level->MaterialCheckerController) level->MaterialCheckerController->TutorialActivated();
  });

  for (const auto& sheet : Levels()) {
    // Each entry pairs an address, the template's address plus a slash and the level name, with a
    // function that builds the level on demand. The captured sheet belongs to the static list, so
    // the reference outlives this function.
    manager->_levelTemplates.push_back({std::string(FakeDetectorTemplateAddress) + "/" + sheet.name,
                                        [&sheet](Transform* levelParent) { return BuildLevel(levelParent, sheet); }});
  }
  return root;
}

// Registering stores only the builder; no objects are created until the template is asked for.
void RegisterFakeDetectorTemplate(const std::string& address) {
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildFakeDetectorTemplate(parent); });
}

MiniGameModule FakeDetectorModule() {
  MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::FakeDetector;
  module.RegisterTemplate = &RegisterFakeDetectorTemplate;
  // The count is a separate constant and is not taken from Levels(), so adding or removing a level
  // means checking both.
  module.LevelCount = FakeDetectorLevelCount;
  module.CanFail = true;
  // The player is attached through a function typed on this game's player and manager, so the
  // shared code needs to know neither class.
  module.AddPlayer = &AddPlayerTo<FakeDetectorPlayer, FakeDetectorMinigameManager>;
  return module;
}

}  // namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts
