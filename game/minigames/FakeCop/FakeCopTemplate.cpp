/*
 * Assembles the mini-game's object tree in code and wires the references its components need.
 * BuildFakeCopTemplate makes the shared parts (manager, controller, camera, canvas, input area,
 * environment and tool), while each level is stored in the controller as an address with a
 * builder, to be run when that level is instantiated. The helpers above it build an item, a level
 * and the tool from the authored values. RegisterFakeCopTemplate and FakeCopModule expose the
 * result to the rest of the game.
 */
#include "game/minigames/FakeCop/FakeCopTemplate.h"

#include <memory>
#include <vector>

#include "game/minigames/FakeCop/Controller.h"
#include "game/minigames/FakeCop/FakeCopMiniGameManager.h"
#include "game/minigames/FakeCop/FakeCopPlayer.h"
#include "game/minigames/FakeCop/ItemToCheck.h"
#include "game/minigames/FakeCop/Level.h"
#include "game/minigames/FakeCop/ToolController.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"

namespace MiniGames::FakeCop_Minigame::FakeCopScripts {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// ---- authored values (60 frames a second; the camera at z -6 looks down +z; the tool and
// the items' zones share the plane z -1, the tool's reach a square of 1 around ToolCentre) ----
const Vector3 CameraAt{0, 0.2f, -6};
const Vector3 ToolCentre{0, 0.2f, -1};
// Local to the tool, so the model starts at world y 0.2 - 4 = -3.8.
const Vector3 ModelAway{0, -4, 0};          // below the view until the tool comes in
const Vector3 ModelInHand{0, -0.35f, 0};
const Vector3 ModelInHandEuler{0, 0, 20};
constexpr float ToolInSeconds = 0.5f;
constexpr float ToolOutSeconds = 0.3f;
// Together with ZoneSize this sets the aiming tolerance: moving straight along x or y, the sphere
// touches a zone once its centre is within 0.18 + 0.08 = 0.26 of the item's.
constexpr float ContactRadius = 0.08f;
const Vector3 ZoneSize{0.36f, 0.36f, 0.4f};
// Items are children of the officer but are placed in world space, so this depth does not push
// them out of the tool's plane.
const Vector3 CharacterAt{0, 0, 1.5f};
constexpr float ClipSeconds = 0.5f;

struct ItemSheet {
  const char* name;
  Vector2 at;  // world x and y in the tool's plane
};
struct LevelSheet {
  const char* name;
  std::vector<ItemSheet> items;
};
// The static list is built once and lives until the program ends. The level builders keep
// references to its elements, so it must not become a temporary or change after they are made. Its
// size has to match FakeCopLevelCount.
const std::vector<LevelSheet>& Levels() {
  static const std::vector<LevelSheet> levels = {
      {"Level_BadgeAndPapers", {{"Badge", {-0.55f, 0.6f}}, {"Papers", {0.5f, -0.35f}}}},
      {"Level_BadgeCapAndPapers", {{"Badge", {-0.6f, 0.65f}}, {"Cap", {0.6f, 0.85f}}, {"Papers", {0.3f, -0.55f}}}},
  };
  return levels;
}

using Authoring::AddAnimator;
using Authoring::Child;
using Authoring::TriggerController;

ItemToCheck* BuildItem(Transform* character, const ItemSheet& sheet) {
  auto* o = Child((std::string("Item_") + sheet.name).c_str(), character, Vector3(0.0f));
  // World placement overrides the officer's offset: with the level at the origin, an officer at z
  // 1.5 gives the item a local z of -1 - 1.5 = -2.5.
  o->transform()->SetPosition({sheet.at.x, sheet.at.y, ToolCentre.z});
  auto* item = o->AddComponent<ItemToCheck>();
  item->_fillRaiseValue = FillRaiseValue;
  item->_vibrateFrequency = VibrateFrequency;
  item->_animator = AddAnimator(o, TriggerController("Item", "Unchecked", {"Checked"}, ClipSeconds));
  // The camera looks along +z, so a smaller z is nearer to it: the stamp at -0.05 sits in front of
  // the circle at -0.02. It stays hidden until the item is completed.
  auto* stamp = Child("FakeStamp", o->transform(), {0, 0, -0.05f});
  stamp->SetActive(false);
  item->_fakeImage = stamp;
  auto* circle = Child("CheckCircle", o->transform(), {0, 0, -0.02f});
  auto* renderer = circle->AddComponent<engine::MeshRenderer>();
  // Each item gets its own material, so filling one circle leaves the others as they are.
  auto material = std::make_shared<engine::Material>("CheckCircle", "Custom/FillCircle");
  material->SetFloat(ItemToCheck::FillProperty, 0);
  renderer->SetSharedMaterial(material);
  circle->SetActive(false);
  item->_fillRenderer = renderer;
  // The zone is a separate child so that it can be switched off after the check while the item and
  // its stamp stay visible.
  auto* zone = Child("Zone", o->transform());
  auto* box = zone->AddComponent<engine::BoxCollider>();
  box->SetSize(ZoneSize);
  box->isTrigger = true;
  zone->AddComponent<ItemToCheckTrigger>()->_itemToCheck = item;
  return item;
}

GameObject* BuildLevel(Transform* parent, const LevelSheet& sheet) {
  auto* root = Child(sheet.name, parent);
  auto* level = root->AddComponent<Level>();
  auto* o = Child("Officer", root->transform(), CharacterAt);
  auto* character = o->AddComponent<CharacterToCheck>();
  // The trigger names must equal those set by CharacterToCheck::FinishAnim, here CopOutro and, for
  // the bubble, BubbleClose.
  character->_characterAnimator = AddAnimator(o, TriggerController("Officer", "Standing", {"CopOutro"}, 1.0f));
  character->_bubbleAnimator =
      AddAnimator(Child("Bubble", o->transform(), {1.2f, 1.5f, 0}), TriggerController("Bubble", "Open", {"BubbleClose"}, ClipSeconds));
  // The sheet's order becomes the order of the character's list, which the scripted player
  // follows.
  for (const auto& item : sheet.items) character->_itemToChecks.push_back(BuildItem(o->transform(), item));
  level->_characterToCheck = character;
  return root;
}

// The movement target is a child of a fixed area at ToolCentre, so its local position starts at
// zero and measures the offset from the centre. The tool itself is a sibling of that area, not its
// child, and starts at the same point.
ToolController* BuildTool(Transform* root) {
  auto* area = Child("ToolArea", root, ToolCentre);
  auto* target = Child("ToolTarget", area->transform());
  auto* o = Child("Tool", root, ToolCentre);
  auto* movement = o->AddComponent<ToolMovement>();
  movement->_objectTransform = o->transform();
  movement->_movementTargetTransform = target->transform();
  auto* visual = o->AddComponent<ToolVisual>();
  visual->_handAnimator = AddAnimator(Child("Hand", o->transform()), TriggerController("Hand", "Open", {"Select", "Release"}, 0.2f));
  visual->_modelParent = Child("ToolModel", o->transform(), ModelAway);
  // An empty object that only marks the in-hand pose; the model itself starts at ModelAway.
  auto* inHand = Child("ModelInHand", o->transform(), ModelInHand);
  inHand->transform()->SetLocalEulerAngles(ModelInHandEuler);
  visual->_modelParentOnControlPos = inHand->transform();
  visual->_startTweenDuration = ToolInSeconds;
  visual->_finishTweenDuration = ToolOutSeconds;
  auto* volume = Child("ContactVolume", o->transform());
  auto* sphere = volume->AddComponent<engine::SphereCollider>();
  sphere->SetRadius(ContactRadius);
  sphere->isTrigger = true;
  // Must sit on the same object as the sphere, because items recognise the tool by looking for
  // ToolTrigger on the touching collider's object.
  volume->AddComponent<ToolTrigger>();
  // Starts inactive, so the tool cannot fill an item before the volume is switched on.
  volume->SetActive(false);
  auto* tool = o->AddComponent<ToolController>();
  tool->_toolVisual = visual;
  tool->_toolMovement = movement;
  tool->_toolTrigger = volume;
  return tool;
}

}  // namespace

GameObject* BuildFakeCopTemplate(Transform* parent) {
  auto* root = GameObject::Create("FakeCop", parent);
  // Switched off before any component is added, so the tree stays inactive while it is only partly
  // wired.
  root->SetActive(false);
  auto* manager = root->AddComponent<FakeCopMiniGameManager>();
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::FakeCop;
  manager->_endGameScore = 50;
  auto* controller = root->AddComponent<Controller>();
  manager->_controller = controller;

  controller->_gameCamera = Authoring::GameCamera(root->transform(), CameraAt, 50);
  controller->_gameCanvas = Authoring::GameCanvas(root->transform());
  // Needs the canvas from the line above as its parent.
  controller->_inputHandler = Authoring::DragArea(controller->_gameCanvas->transform());
  controller->_sceneAnimator =
      AddAnimator(Child("Environment", root->transform()), TriggerController("Environment", "Day", {"EnvironmentOutro"}, 1.0f));
  controller->_toolController = BuildTool(root->transform());

  // Each address joins the template's own with the level name, as in
  // MiniGames/FakeCop/Level_BadgeAndPapers. The lambda captures the sheet by reference, which
  // stays valid because Levels() returns a static list.
  for (const auto& sheet : Levels())
    controller->_levels.push_back({std::string(FakeCopTemplateAddress) + "/" + sheet.name,
                                   [&sheet](Transform* levelParent) { return BuildLevel(levelParent, sheet); }});
  return root;
}

void RegisterFakeCopTemplate(const std::string& address) {
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildFakeCopTemplate(parent); });
}

MiniGameModule FakeCopModule() {
  MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::FakeCop;
  module.RegisterTemplate = &RegisterFakeCopTemplate;
  // A separate constant, so adding a level to Levels() means changing it as well.
  module.LevelCount = FakeCopLevelCount;
  module.CanFail = false;
  module.AddPlayer = &AddPlayerTo<FakeCopPlayer, FakeCopMiniGameManager>;
  return module;
}

}  // namespace MiniGames::FakeCop_Minigame::FakeCopScripts
