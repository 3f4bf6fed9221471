/*
 * Builds the game's object tree in code and registers it as a template.
 * BuildLightweightFakeTemplate creates the manager and controller, then hangs camera, canvas, box,
 * suitcase, tool and collection area under one inactive root and stores the references between
 * them. Levels are not built along with it: the controller gets a list of named factories and
 * instantiates the chosen one in Init. The module at the end offers the registration function, the
 * level count and the scripted player to the rest of the program.
 */
#include "game/minigames/LightweightFake/LightweightFakeTemplate.h"

#include <memory>
#include <vector>

#include "game/minigames/LightweightFake/AnimEventTrigger.h"
#include "game/minigames/LightweightFake/LightweightFakePlayer.h"
#include "game/minigames/LightweightFake/LightweightFakesMiniGameManager.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Collider.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/animation/AnimatorController.h"

namespace MiniGames::LightweightFakes_Minigame::LightweightFakesScripts {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// ---- authored values (60 frames a second; the tool and the items at one height) ----
constexpr float ToolHeight = 1;
const Vector3 CameraAt{0, 7, 0};
constexpr float CameraFieldOfView = 40;
constexpr float IntroSeconds = 1.0f;  // the suitcase opens at the intro's end
constexpr float OutroSeconds = 1.0f;
// The collect zone of 0.15 and a pick-up sphere of 0.12 touch when their centres are within 0.27.
constexpr float ToolAreaRadius = 0.1f, CollectZoneRadius = 0.15f, PickUpRadius = 0.12f, ItemRadius = 0.1f;
const Vector3 CollectionAreaAt{0.75f, ToolHeight, 0.75f};  // within the target's ±1 reach
// Around its centre the box spans x and z from 0.55 to 0.95 and y from 0.7 to 1.3, so a tool at
// height 1 passes through its middle, while the items lie at negative z, clear of it.
const Vector3 CollectionAreaSize{0.4f, 0.6f, 0.4f};
// Offsets from the tool object, 0.15 apart and 0.15 above it. Three slots hold three items at a
// time, so the five items of the level take at least two trips, for example three and then two.
const std::vector<Vector3> MagnetSlots = {{-0.15f, 0.15f, 0}, {0, 0.15f, 0}, {0.15f, 0.15f, 0}};

using Authoring::AddAnimator;
using Authoring::Child;
using Authoring::Hidden;
using Authoring::TriggerController;

// ---- level content: the items' places in the suitcase, each clear of the others' reach ----

struct LevelSheet {
  const char* name;
  std::vector<Vector3> items;
};

// Kept in a static, so the reference stays valid when the level factory runs later. The closest
// pair, Item_2 and Item_4, lies 0.38 apart, more than the 0.27 contact distance, so a zone centred
// on one item does not touch another.
const LevelSheet& LevelAHa() {
  static const LevelSheet sheet{"Level_Suitcase",
                                {{-0.7f, ToolHeight, -0.7f},
                                 {-0.25f, ToolHeight, -0.75f},
                                 {0.2f, ToolHeight, -0.7f},
                                 {-0.5f, ToolHeight, -0.3f},
                                 {0.05f, ToolHeight, -0.35f}}};
  return sheet;
}

CollectibleObject* BuildItem(Transform* parent, int index, const Vector3& at) {
  auto* o = Child(("Item_" + std::to_string(index)).c_str(), parent, at);
  auto* item = o->AddComponent<CollectibleObject>();
  item->_modelParent = Child("Model", o->transform());
  // The body and its collider stay off until the item is dropped.
  auto* body = o->AddComponent<engine::Rigidbody>();
  body->isKinematic = true;
  item->_rigidbody = body;
  auto* sphere = o->AddComponent<engine::SphereCollider>();
  sphere->SetRadius(ItemRadius);
  sphere->SetEnabled(false);
  item->_sphereCollider = sphere;
  // A child of its own, so the pick-up can be switched off as a whole object while the item stays
  // active.
  auto* pickUp = Child("PickUpTrigger", o->transform());
  pickUp->layer = engine::LayerMask::IgnoreRaycast;
  auto* volume = pickUp->AddComponent<engine::SphereCollider>();
  volume->isTrigger = true;
  volume->SetRadius(PickUpRadius);
  auto* trigger = pickUp->AddComponent<CollectibleTrigger>();
  trigger->_collectibleObject = item;
  // The links run both ways: a contact reaches the item through the trigger, and the item uses
  // this one to switch the trigger off.
  item->_collectibleTrigger = trigger;
  return item;
}

GameObject* BuildLevel(Transform* parent, const LevelSheet& sheet) {
  auto* root = Child(sheet.name, parent);
  auto* level = root->AddComponent<Level>();
  // Hidden as a group, so one SetActive on the parent in the controller's opening routine reveals
  // the items together.
  level->_objectsParent = Hidden("Objects", root->transform());
  int index = 0;
  for (const auto& at : sheet.items) level->_collectibleObjectList.push_back(BuildItem(level->_objectsParent->transform(), index++, at));
  return root;
}

ToolController* BuildTool(Transform* root) {
  auto* rig = Child("MagnetTool", root, Vector3(0, ToolHeight, 0));
  auto* tool = rig->AddComponent<ToolController>();
  auto* movement = rig->AddComponent<ToolMovement>();
  // Target and tool object are siblings, so moving the target does not by itself carry the tool
  // along.
  movement->_movementTargetTransform = Child("MovementTarget", rig->transform())->transform();
  auto* object = Child("ToolObject", rig->transform());
  movement->_objectTransform = object->transform();
  tool->_toolMovement = movement;
  object->layer = engine::LayerMask::IgnoreRaycast;
  auto* areaSphere = object->AddComponent<engine::SphereCollider>();
  areaSphere->isTrigger = true;
  areaSphere->SetRadius(ToolAreaRadius);
  object->AddComponent<ToolMovementAreaTrigger>()->_toolController = tool;

  auto* visual = rig->AddComponent<ToolVisual>();
  auto* model = Child("Model", object->transform());
  // Zero scale hides the tool until it is shown. Slots and collect zone hang on the tool object,
  // not on this model, so they keep their full size.
  model->transform()->SetLocalScale(Vector3(0.0f));
  visual->_modelParent = model;
  visual->_leftMagnetParticle = Hidden("MagnetParticle_Left", model->transform(), Vector3(-0.2f, 0, 0));
  visual->_rightMagnetParticle = Hidden("MagnetParticle_Right", model->transform(), Vector3(0.2f, 0, 0));
  auto* fill = Child("FillBar", model->transform(), Vector3(0, 0.05f, 0))->AddComponent<engine::MeshRenderer>();
  // A material made for this build, so writing the fill value affects no other tool.
  auto fillMaterial = std::make_shared<engine::Material>("MagnetFill");
  fillMaterial->SetFloat(ToolVisual::FillProperty, 0);
  fill->SetSharedMaterial(fillMaterial);
  visual->_fillRenderer = fill;
  tool->_toolVisual = visual;

  auto* magnet = rig->AddComponent<ToolMagnet>();
  int index = 0;
  for (const auto& at : MagnetSlots)
    magnet->_onMagnetPosTransforms.push_back(Child(("MagnetSlot_" + std::to_string(index++)).c_str(), object->transform(), at)->transform());
  tool->_toolMagnet = magnet;

  // Starts hidden, so contacts with items pick nothing up until the zone is switched on.
  auto* zone = Hidden("CollectZone", object->transform());
  zone->layer = engine::LayerMask::IgnoreRaycast;
  auto* zoneSphere = zone->AddComponent<engine::SphereCollider>();
  zoneSphere->isTrigger = true;
  zoneSphere->SetRadius(CollectZoneRadius);
  auto* toolTrigger = zone->AddComponent<ToolTrigger>();
  toolTrigger->_toolController = tool;
  tool->_toolTrigger = toolTrigger;
  return tool;
}

// The box: its intro runs once and calls the controller through its event trigger when the
// suitcase opens, at the clip's end; "BoxOutro" plays the outro.
engine::Animator* BuildBox(Transform* root, Controller* controller) {
  auto* box = Child("Box", root);
  auto states = std::make_shared<engine::AnimatorController>("Box");
  auto intro = engine::AnimationClip::Create("Intro", IntroSeconds);
  intro->AddEvent(IntroSeconds, AnimEventTrigger::EventName);
  const int introState = states->AddState("Intro", intro);
  const int idle = states->AddState("Idle", engine::AnimationClip::Create("Idle", 1, true));
  states->AddTransition(introState, idle).WithExitTime(1);
  // Must match the string that Controller::FinishRoutine sets.
  states->AddTrigger("BoxOutro");
  const int outro = states->AddState("BoxOutro", engine::AnimationClip::Create("BoxOutro", OutroSeconds));
  states->AddTransition(-1, outro).AddCondition(engine::AnimatorConditionMode::If, 0, "BoxOutro");
  auto* animator = AddAnimator(box, states);
  // The trigger listens for events on its own object, so it has to sit on the box beside the
  // animator.
  box->AddComponent<AnimEventTrigger>()->AnimEvent.AddPersistent<&Controller::AnimEvent_OpenSuitcase>(controller);
  return animator;
}

}  // namespace

GameObject* BuildLightweightFakeTemplate(Transform* parent) {
  auto* root = GameObject::Create("LightweightFake", parent);
  // Switched off before anything is added and left off on return, so the tree stays inactive until
  // it is activated from outside.
  root->SetActive(false);
  auto* manager = root->AddComponent<LightweightFakesMiniGameManager>();
  // The same kind as in LightweightFakeModule; the two must agree.
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::LightweightFake;
  manager->_endGameScore = 50;

  // Created before the box, whose event callback is bound to it.
  auto* controller = Child("Controller", root->transform())->AddComponent<Controller>();
  manager->_controller = controller;
  auto* camera = Authoring::GameCamera(root->transform(), CameraAt, CameraFieldOfView);
  camera->transform()->SetEulerAngles(Vector3(90, 0, 0));  // straight down, screen up along +z
  controller->_gameCamera = camera;
  controller->_cameraAnimator = AddAnimator(camera->gameObject(), TriggerController("GameCamera", "CameraIdle", {"CameraOutro"}, OutroSeconds));
  auto* canvas = Authoring::GameCanvas(root->transform());
  controller->_gameCanvas = canvas;
  // Controller::Init later hands this handler to the tool.
  controller->_genericInputHandler = Authoring::DragArea(canvas->transform());

  controller->_boxAnimator = BuildBox(root->transform(), controller);
  controller->_suitcaseObject = Hidden("Suitcase_Open", root->transform(), Vector3(0, 0.5f, -0.5f));
  controller->_characterAnimator =
      AddAnimator(Child("Character", root->transform(), Vector3(-1.5f, 0, 1.2f)), TriggerController("Character", "Idle", {"Fall"}, OutroSeconds));
  controller->_collectedCollectibleParent = Child("CollectedItems", root->transform())->transform();
  controller->_toolController = BuildTool(root->transform());

  auto* area = Child("CollectionArea", root->transform(), CollectionAreaAt);
  area->layer = engine::LayerMask::IgnoreRaycast;
  auto* box = area->AddComponent<engine::BoxCollider>();
  box->isTrigger = true;
  box->SetSize(CollectionAreaSize);
  // The scripted player finds the area by this component and aims at its object's position.
  area->AddComponent<CollectionAreaTrigger>();

  // The address is the template's own with /Level_Suitcase added; the factory builds the level
  // only when it is called.
  controller->_levels.push_back(
      {std::string(LightweightFakeTemplateAddress) + "/" + LevelAHa().name, [](Transform* p) { return BuildLevel(p, LevelAHa()); }});
  return root;
}

void RegisterLightweightFakeTemplate(const std::string& address) {
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildLightweightFakeTemplate(parent); });
}

MiniGameModule LightweightFakeModule() {
  MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::LightweightFake;
  module.RegisterTemplate = &RegisterLightweightFakeTemplate;
  module.LevelCount = LightweightFakeLevelCount;
  // The controller has no failing path, and the scripted player likewise plays a requested failure
  // to the normal end.
  module.CanFail = false;
  module.AddPlayer = &AddPlayerTo<LightweightFakePlayer, LightweightFakesMiniGameManager>;
  return module;
}

}  // namespace MiniGames::LightweightFakes_Minigame::LightweightFakesScripts
