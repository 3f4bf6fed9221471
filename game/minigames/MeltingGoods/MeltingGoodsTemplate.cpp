/*
 * Builds the game's object tree in code and wires the references that the runtime components read.
 * The root, made once, holds the manager, controller, camera, canvas, tool and intro stage, while
 * the level is stored as a builder function that runs when the level is wanted. Goods and their
 * points come from a table, whose order sets both the play order and the blend shape and material
 * indices. The module function at the end hands the registration, level count and scripted player
 * to the game list.
 */
#include "game/minigames/MeltingGoods/MeltingGoodsTemplate.h"

#include <memory>
#include <tuple>
#include <vector>

#include "game/minigames/MeltingGoods/AnimEventTrigger.h"
#include "game/minigames/MeltingGoods/CameraController.h"
#include "game/minigames/MeltingGoods/ControlPointTrigger.h"
#include "game/minigames/MeltingGoods/MeltingGoodsMiniGameManager.h"
#include "game/minigames/MeltingGoods/MeltingGoodsPlayer.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Collider.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/animation/AnimatorController.h"

namespace MiniGames::MeltingGoods_Minigame::MeltingGoodsScripts {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// ---- authored values (60 frames a second; the goods stand on the plane z = 0) ----
const Vector3 ToolRig{0, 1, 0};
const Vector3 ToolRest{0, -1.5f, 0};       // in the rig, below the goods
// The heat touches a point's volume once their centres are within 0.15 + 0.2 = 0.35 units. Points
// of one good must stay over 0.7 apart, or one tool position could heat two of them; the closest
// such pair here is about 0.76 apart.
constexpr float HeatRadius = 0.15f, PointRadius = 0.2f;
constexpr float ZoneDepth = 3;             // the rotator's sensor and zones, clear of the goods
constexpr float BlendSharpness = 4;
constexpr float IntroSeconds = 1.2f;

using Authoring::AddAnimator;
using Authoring::Child;
using Authoring::Hidden;
using Authoring::TriggerController;

// ---- level content ----

struct PointSheet {
  // The position is set as a world position, not relative to the good.
  Vector3 at;  // world, on the goods' plane
  // The material starts with the first colour; the second becomes the control point's target
  // colour.
  Color from, to;
};
struct GoodSheet {
  const char* name;
  std::vector<PointSheet> points;
};

// The volumes do not sit under the hidden models, so those of both goods are in the scene
// together. The closest pair, (-0.5, 1.3) and (0, 1.7), is about 0.64 apart: heat centred on one
// reaches 0.35 and stays off the other.
const std::vector<GoodSheet>& Goods() {
  // Every point volume keeps clear of every other, of either good.
  static const std::vector<GoodSheet> goods = {
      {"Good_Chocolate",
       {{{-0.5f, 1.3f, 0}, {0.36f, 0.2f, 0.1f, 1}, {0.2f, 0.1f, 0.05f, 1}}, {{0.5f, 0.7f, 0}, {0.36f, 0.2f, 0.1f, 1}, {0.2f, 0.1f, 0.05f, 1}}}},
      {"Good_IceCream",
       {{{0, 1.7f, 0}, {1, 0.9f, 0.95f, 1}, {1, 0.6f, 0.7f, 1}},
        {{-0.7f, 0.6f, 0}, {0.95f, 0.95f, 0.8f, 1}, {0.9f, 0.8f, 0.5f, 1}},
        {{0.7f, 1.4f, 0}, {0.6f, 0.9f, 0.6f, 1}, {0.4f, 0.8f, 0.4f, 1}}}},
  };
  return goods;
}

// Makes one good in two passes over its points. The first gives the mesh a blend shape and the
// renderer a material for each point, the second creates the point objects that refer to them by
// index. Both passes must run in the same order, or a point would melt and colour another point's
// part.
ObjectToControl* BuildGood(Transform* level, const GoodSheet& sheet) {
  auto* o = Child(sheet.name, level);
  auto* good = o->AddComponent<ObjectToControl>();
  // Just the model is hidden until the good's turn; the good and its points stay active beside it.
  auto* model = Hidden("Model", o->transform());
  good->_modelParent = model;
  // One blend shape and one material a point.
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetVertices({Vector3(-0.8f, 0.5f, 0), Vector3(0.8f, 0.5f, 0), Vector3(0, 1.8f, 0)});
  auto* skin = model->AddComponent<engine::SkinnedMeshRenderer>();
  int index = 0;
  for (const auto& p : sheet.points) {
    // At weight 100 a shape lowers the base by 0.2 and the tip by 0.4. The shapes add up, so with
    // both of the chocolate's at 100 the tip sinks from 1.8 to 1.0.
    mesh->AddBlendShapeFrame("Melt_" + std::to_string(index), 100, {Vector3(0, -0.2f, 0), Vector3(0, -0.2f, 0), Vector3(0, -0.4f, 0)});
    // A material of its own lets a point change colour without touching its neighbours.
    auto material = std::make_shared<engine::Material>(std::string(sheet.name) + "_" + std::to_string(index));
    material->SetColor(ControlPoint::ColorProperty, p.from);
    skin->sharedMaterials.push_back(material);
    ++index;
  }
  skin->sharedMesh = mesh;
  index = 0;
  for (const auto& p : sheet.points) {
    auto* pointObject = Child(("Point_" + std::to_string(index)).c_str(), o->transform());
    pointObject->transform()->SetPosition(p.at);
    auto* point = pointObject->AddComponent<ControlPoint>();
    point->_skinnedMeshRenderer = skin;
    point->_blendKey = index;
    point->_materialIndex = index;
    point->_blendShapeLerpSharpness = BlendSharpness;
    point->_targetColor = p.to;
    auto* volume = Child("Volume", pointObject->transform());
    // Keeps the volume out of the way of pointer raycasts, while trigger contacts still work.
    volume->layer = engine::LayerMask::IgnoreRaycast;
    auto* sphere = volume->AddComponent<engine::SphereCollider>();
    sphere->isTrigger = true;
    sphere->SetRadius(PointRadius);
    auto* trigger = volume->AddComponent<ControlPointTrigger>();
    // The link goes both ways: the trigger can report to its point, and the point can reach its
    // trigger.
    trigger->_controlPoint = point;
    point->_controlPointTrigger = trigger;
    auto* circle = Hidden("GuideCircle", pointObject->transform());
    auto* sprite = circle->AddComponent<engine::SpriteRenderer>();
    sprite->SetSharedMaterial(std::make_shared<engine::Material>("GuideCircle"));
    point->_guideCircleSpriteRenderer = sprite;
    point->_pointCheckedParticle = Hidden("MeltPuff", pointObject->transform());
    good->_controlPoints.push_back(point);
    ++index;
  }
  return good;
}

GameObject* BuildLevel(Transform* parent) {
  auto* root = Child("Level_Sweets", parent);
  auto* level = root->AddComponent<Level>();
  for (const auto& sheet : Goods()) level->_objectToControls.push_back(BuildGood(root->transform(), sheet));
  return root;
}

// Builds the tool as a rig with two siblings, the movement target that drags move and the model
// that follows it. If the model were a child of the target, it would be carried along at once
// instead of easing after it.
ToolController* BuildTool(Transform* root) {
  // The target's bounds of -1 to 1 are local to the rig. With the rig at y = 1 they cover heights
  // 0 to 2, which takes in the points from 0.6 to 1.7.
  auto* rig = Child("HeatingTool", root, ToolRig);
  auto* tool = rig->AddComponent<ToolController>();
  tool->_movementTargetTransform = Child("MovementTarget", rig->transform())->transform();
  auto* model = Child("ToolModel", rig->transform(), ToolRest);
  tool->_objectTransform = model->transform();
  auto* nozzle = Child("Nozzle", model->transform());
  // Hidden at first because a press switches it on and a release off; if it were active from the
  // start, the tool would heat without a touch.
  auto* heat = Hidden("Heat", model->transform());
  heat->layer = engine::LayerMask::IgnoreRaycast;
  auto* heatVolume = heat->AddComponent<engine::SphereCollider>();
  heatVolume->isTrigger = true;
  heatVolume->SetRadius(HeatRadius);
  tool->_toolTrigger = heat;
  // The sensor hangs on the model and not on the nozzle, so tilting the nozzle does not swing it
  // in or out of a zone.
  auto* sensor = Child("RotatorSensor", model->transform(), Vector3(0, 0, ZoneDepth));
  sensor->layer = engine::LayerMask::IgnoreRaycast;
  auto* sensorVolume = sensor->AddComponent<engine::SphereCollider>();
  sensorVolume->isTrigger = true;
  sensorVolume->SetRadius(0.3f);
  auto* rotator = sensor->AddComponent<ToolRotator>();
  rotator->_targetRotateTransform = nozzle->transform();
  tool->_toolRotator = rotator;
  auto* visual = rig->AddComponent<ToolVisual>();
  // The open clip lasts 0.35 s, the same as the tool's AttachDelay, so input begins as the clip
  // ends. The push clips run on the nozzle's own animator and can play without disturbing the open
  // state.
  visual->_openCloseAnimator = AddAnimator(model, TriggerController("ToolOpenClose", "Closed", {"Open", "Close"}, 0.35f));
  visual->_pushReleaseAnimator = AddAnimator(nozzle, TriggerController("ToolPush", "Resting", {"Push", "Release"}, 0.2f));
  tool->_toolVisual = visual;
  // The zones that tilt the nozzle, left and right, behind the goods.
  for (const auto& [name, x, tilt] : {std::tuple{"Zone_Left", -0.9f, 20.0f}, std::tuple{"Zone_Right", 0.9f, -20.0f}}) {
    auto* zone = Child(name, root, Vector3(x, ToolRig.y, ZoneDepth));
    zone->layer = engine::LayerMask::IgnoreRaycast;
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    // A zone centred at x = 0.9 spans 0.5 to 1.3, and the sensor's radius is 0.3, so the tilt
    // begins when the model passes x = 0.2. Between -0.2 and 0.2 the sensor touches neither zone.
    box->SetSize(Vector3(0.8f, 4, 1));
    auto* guide = Child("Guide", zone->transform());
    // The tilt is on an empty child, which leaves the zone's box upright.
    guide->transform()->SetEulerAngles(Vector3(0, 0, tilt));
    zone->AddComponent<ToolRotatorTrigger>()->_rotateGuideTransform = guide->transform();
  }
  return tool;
}

}  // namespace

GameObject* BuildMeltingGoodsTemplate(Transform* parent) {
  auto* root = GameObject::Create("MeltingGoods", parent);
  // The root stays inactive during the build and is returned that way, so its components do not
  // run before their references are set. The caller has to activate it.
  root->SetActive(false);
  auto* manager = root->AddComponent<MeltingGoodsMiniGameManager>();
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::MeltingGoods;
  manager->_hasRewardedObjects = true;
  manager->_endGameScore = 50;

  auto* controllerObject = Child("Controller", root->transform());
  auto* controller = controllerObject->AddComponent<Controller>();
  manager->_controller = controller;

  auto* cameraObject = Child("MiniGameCamera", root->transform(), Vector3(0, 1.5f, -6));
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->fieldOfView = 40;
  camera->depth = 1;
  controller->_gameCamera = camera;
  auto* cameraControl = cameraObject->AddComponent<CameraController>();
  cameraControl->_cameraTransform = cameraObject->transform();
  cameraControl->_cameraLookTarget = Child("CameraLookTarget", root->transform(), Vector3(0, 1.1f, 0))->transform();
  auto* canvas = Authoring::GameCanvas(root->transform());
  controller->_gameCanvas = canvas;
  controller->_inputHandler = Authoring::DragArea(canvas->transform());
  controller->_toolController = BuildTool(root->transform());

  // The intro starts the play once, at its end; "Finish" plays the outro.
  auto* stage = Child("Stage", root->transform());
  auto stageController = std::make_shared<engine::AnimatorController>("Stage");
  auto intro = engine::AnimationClip::Create("Intro", IntroSeconds);
  // The event sits on the clip's last moment, and the clip does not loop, so the play starts once.
  intro->AddEvent(IntroSeconds, AnimEventTrigger::StartEvent);
  const int introState = stageController->AddState("Intro", intro);
  const int idle = stageController->AddState("Idle", engine::AnimationClip::Create("Idle", 1, true));
  stageController->AddTransition(introState, idle).WithExitTime(1);
  stageController->AddTrigger("Finish");
  const int finish = stageController->AddState("Finish", engine::AnimationClip::Create("Finish", 0.8f));
  // The source -1 ties the transition to no single state, so the outro can start wherever the
  // stage is.
  stageController->AddTransition(-1, finish).AddCondition(engine::AnimatorConditionMode::If, 0, "Finish");
  controller->_startFinishAnimator = AddAnimator(stage, stageController);
  stage->AddComponent<AnimEventTrigger>();

  controller->_normalModels = {Child("Stand", root->transform(), Vector3(0, 0.4f, 0.3f)), Child("HeatGun", root->transform(), Vector3(1.6f, 0.4f, -0.5f))};
  // The rewarded model stands exactly where the normal heat gun does, so a swap needs no move.
  controller->_rewardedModel = Hidden("HeatGun_Golden", root->transform(), Vector3(1.6f, 0.4f, -0.5f));
  controller->_levels.push_back({std::string(MeltingGoodsTemplateAddress) + "/Level_Sweets", [](Transform* p) { return BuildLevel(p); }});
  return root;
}

void RegisterMeltingGoodsTemplate(const std::string& address) {
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildMeltingGoodsTemplate(parent); });
}

MiniGameModule MeltingGoodsModule() {
  MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::MeltingGoods;
  module.RegisterTemplate = &RegisterMeltingGoodsTemplate;
  // The template pushes one level, and this constant is 1 to match; adding a level means changing
  // both.
  module.LevelCount = MeltingGoodsLevelCount;
  module.CanFail = false;
  module.AddPlayer = &AddPlayerTo<MeltingGoodsPlayer, MeltingGoodsMiniGameManager>;
  return module;
}

}  // namespace MiniGames::MeltingGoods_Minigame::MeltingGoodsScripts
