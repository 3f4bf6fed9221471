/*
 * Builds the mini-game's object tree in code from constants and a table of level sheets.
 * BuildCakeOrRealTemplate makes the shared part (camera, canvas, prompt) and gives the manager one
 * builder function per sheet, so a level's objects are made only when its builder is called.
 * BuildLevel then assembles the meter, knife, targets and objects and wires them into the level
 * manager. CakeOrRealModule hands the registration, the level count and the scripted player to the
 * mini-game framework.
 */
#include "game/minigames/CakeOrReal/CakeOrRealTemplate.h"

#include <memory>
#include <vector>

#include "game/minigames/CakeOrReal/CakeOrRealLevelManager.h"
#include "game/minigames/CakeOrReal/CakeOrRealMinigameManager.h"
#include "game/minigames/CakeOrReal/CakeOrRealPlayer.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Collider.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGames::CakeOrReal_Minigame::CakeOrRealScripts {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// ---- authored values (60 frames a second; world units are metres of the table) ----
constexpr float TableY = 1.0f;
const Vector3 ScaleTop{0, TableY + 0.1f, 0};
const Vector3 PlatePosition{-2.5f, TableY + 0.05f, 0.5f};
const Vector3 BasketPosition{2.5f, TableY - 0.3f, 0.5f};
const Vector3 KnifeRest{-3.6f, TableY + 0.02f, -0.6f};
const Vector3 KnifeRestEuler{0, 0, 90};
// The start poses lie at y 1.05 + 1.2 = 2.25. The tallest object, 0.7 high, reaches 1.75 on the
// plate, so the knife starts clear of it.
constexpr float KnifeHover = 1.2f;   // above the plate
// In world x the cuts lie at -2.5 + 0.2 = -2.3 and -2.5 - 0.2 = -2.7. The second must be further
// to -x, because the piece left for it is the one on that side of the first.
constexpr float FirstCutX = 0.2f;    // from the plate's centre; the lower piece is on -x
constexpr float SecondCutX = -0.2f;
constexpr float StrokeBottom = 0.08f;  // above the plate
constexpr float FlightSeconds = 0.45f;
constexpr float NotePadClipSeconds = 1.0f;
constexpr float CounterClipSeconds = 0.4f;
const engine::Vector2 PromptHintSize{300, 160};

using Authoring::AddAnimator;
using Authoring::Child;
using Authoring::Element;
using Authoring::TriggerController;

// A box mesh of the size, its base at the origin.
std::shared_ptr<engine::Mesh> BoxMesh(const Vector3& size) {
  // The size goes into the vertices and not into the transform, because SliceHandler resets each
  // cut piece to local scale 1. The cube spans -0.5 to 0.5, so adding 0.5 to y puts the base at 0:
  // a height of 0.7 runs from 0 to 0.7.
  auto mesh = engine::Mesh::CreatePrimitive(engine::PrimitiveType::Cube);
  std::vector<Vector3> vertices = mesh->vertices();
  for (auto& v : vertices) v = Vector3(v.x * size.x, (v.y + 0.5f) * size.y, v.z * size.z);
  mesh->SetVertices(std::move(vertices));
  mesh->RecalculateBounds();
  return mesh;
}

// ---- level content ----

struct ObjectSheet {
  const char* name;
  bool cake;
  float weight;
  // The narrowest objects are 0.6 wide and reach 0.3 to each side of the centre, beyond the cuts
  // at 0.2 and -0.2. At a width of 0.4 or less the planes would miss the inside of the mesh.
  Vector3 size;  // every size is cut by both knife poses: wider than 2 × FirstCutX
};

struct LevelSheet {
  const char* name;
  std::vector<ObjectSheet> objects;
};

// The table is static because the level builders keep references to its sheets and run long after
// the template is built.
const std::vector<LevelSheet>& Levels() {
  static const std::vector<LevelSheet> levels = {
      {"Level_Breakfast", {{"Mug", false, 0.45f, {0.6f, 0.7f, 0.6f}}, {"Croissant", true, 0.2f, {0.9f, 0.4f, 0.5f}}}},
      {"Level_Closet",
       {{"Sneaker", true, 0.3f, {1.0f, 0.45f, 0.4f}},
        {"Handbag", false, 0.7f, {0.9f, 0.7f, 0.35f}},
        {"Soap", true, 0.15f, {0.7f, 0.3f, 0.45f}}}},
      {"Level_Toolbox",
       {{"Drill", false, 0.85f, {0.8f, 0.6f, 0.3f}},
        {"Sponge", true, 0.1f, {0.8f, 0.35f, 0.5f}},
        {"Brick", false, 1.0f, {0.9f, 0.45f, 0.45f}},
        {"Phone", true, 0.25f, {0.6f, 0.15f, 1.0f}}}},
  };
  return levels;
}

// The root carries the behaviour and does the flying, while the mesh sits in the child Obj. A cut
// can thus swap the child for a new piece under the same root. Every object of a level starts at
// the same spot on the scale.
CakeOrRealObjectBehaviour* BuildObject(Transform* parent, const ObjectSheet& sheet, Transform* plate, Transform* basket) {
  auto* root = Child(sheet.name, parent, ScaleTop);
  auto* object = root->AddComponent<CakeOrRealObjectBehaviour>();
  object->IsCake = sheet.cake;
  object->Weight = sheet.weight;
  object->_plateTarget = plate;
  object->_basketTarget = basket;
  object->_animReachSpeed = FlightSeconds;
  auto* part = Child("Obj", root->transform());
  // The same tag that SliceHandler puts on the remaining piece, so the first and the second cut
  // meet a part marked alike.
  part->tag = SliceHandler::SliceableTag;
  part->AddComponent<engine::MeshFilter>()->sharedMesh = BoxMesh(sheet.size);
  part->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
      std::make_shared<engine::Material>(std::string(sheet.name) + (sheet.cake ? "_Sponge" : "_Surface")));
  part->AddComponent<engine::MeshCollider>()->convex = true;
  object->Obj = part->transform();
  return object;
}

CakeOrRealMeterBehaviour* BuildMeter(Transform* parent) {
  auto* o = Child("Scale", parent, Vector3(0, TableY, 0));
  auto* meter = o->AddComponent<CakeOrRealMeterBehaviour>();
  meter->_meterArrow = Child("Needle", o->transform(), Vector3(0, 0.05f, -0.35f))->transform();
  meter->_tepsiParent = Child("Tray", o->transform(), Vector3(0, 0.1f, 0))->transform();
  auto* counter = Child("Counter", o->transform(), Vector3(0.25f, 0.05f, -0.36f));
  auto* label = counter->AddComponent<engine::TextLabel3D>();
  label->text = "0";
  meter->_text = label;
  AddAnimator(counter, TriggerController("Counter", "Pulse", {}, CounterClipSeconds))->SetEnabled(false);
  return meter;
}

CakeOrRealKnifeBehaviour* BuildKnife(Transform* parent) {
  // Poses hang under the level and not under the knife, so they stay fixed while the knife moves
  // between them.
  auto pose = [parent](const char* name, const Vector3& at, const Vector3& euler) {
    auto* o = Child(name, parent, at);
    o->transform()->SetEulerAngles(euler);
    return o->transform();
  };
  auto* o = Child("Knife", parent, KnifeRest);
  o->layer = engine::LayerMask::IgnoreRaycast;
  auto* blade = o->AddComponent<engine::BoxCollider>();
  // As a trigger the blade detects overlaps without pushing the object away.
  blade->isTrigger = true;
  blade->SetSize(Vector3(0.04f, 0.3f, 1.4f));
  blade->SetCenter(Vector3(0, 0.15f, 0));
  auto* knife = o->AddComponent<CakeOrRealKnifeBehaviour>();
  knife->_tablePos = pose("KnifeRest", KnifeRest, KnifeRestEuler);
  knife->_targetStart1 = pose("KnifeStart1", PlatePosition + Vector3(FirstCutX, KnifeHover, 0), Vector3(0.0f));
  knife->_targetStart2 = pose("KnifeStart2", PlatePosition + Vector3(SecondCutX, KnifeHover, 0), Vector3(0.0f));
  // World height 1.05 + 0.08 = 1.13, just above the plate.
  knife->_targetReachY = PlatePosition.y + StrokeBottom;
  knife->_knifeBody = Child("Body", o->transform());
  auto* broken = Child("Broken", o->transform());
  for (int i = 0; i < 2; ++i) {
    auto* piece = Child(i == 0 ? "Handle" : "Blade", broken->transform(), Vector3(0, 0.15f, i == 0 ? -0.5f : 0.3f));
    piece->AddComponent<engine::BoxCollider>()->SetSize(Vector3(0.05f, 0.2f, 0.6f));
    auto* body = piece->AddComponent<engine::Rigidbody>();
    // Kinematic, so physics leaves the pieces in place within the knife until this is switched
    // off.
    body->isKinematic = true;
    knife->_knifeParts.push_back(body);
  }
  broken->SetActive(false);
  knife->_knifeBrokenParent = broken;
  auto* slicer = o->AddComponent<SliceHandler>();
  slicer->CrossMaterial = std::make_shared<engine::Material>("CakeCrossSection");
  // Being a child of the knife, the plane moves and turns with it. At the start poses the knife's
  // Euler angles are zero, so the plane's right vector is +x and the cut is upright; in the rest
  // pose, turned 90° about z, it would lie flat.
  slicer->CutPlane = Child("CutPlane", o->transform())->transform();
  knife->SliceHandler = slicer;
  return knife;
}

GameObject* BuildLevel(Transform* parent, const LevelSheet& sheet) {
  auto* root = Child(sheet.name, parent);
  auto* level = root->AddComponent<CakeOrRealLevelManager>();
  // Made before the objects, since each of them takes both transforms as its flight targets.
  auto* plate = Child("Plate", root->transform(), PlatePosition)->transform();
  auto* basket = Child("Basket", root->transform(), BasketPosition)->transform();
  level->_meterBehaviour = BuildMeter(root->transform());
  level->_knifeBehaviour = BuildKnife(root->transform());
  // The order of the sheet becomes the order of _objectBehaviours, which the scripted player
  // follows by index.
  for (const auto& object : sheet.objects) level->_objectBehaviours.push_back(BuildObject(root->transform(), object, plate, basket));
  auto* particle = Child("BasketCrumbs", basket)->AddComponent<engine::ParticleSystem>();
  particle->main.playOnAwake = false;
  particle->main.loop = false;
  particle->main.duration = 0.8f;
  level->_cakeParticleOnBasket = particle;
  auto* notePad = Child("NotePad", root->transform(), Vector3(1.2f, TableY, -0.8f));
  level->_notePadAnimator = AddAnimator(notePad, TriggerController("NotePad", "Scribble", {}, NotePadClipSeconds));
  level->_notePadAnimator->SetEnabled(false);
  return root;
}

}  // namespace

GameObject* BuildCakeOrRealTemplate(Transform* parent) {
  auto* root = GameObject::Create("CakeOrReal", parent);
  // Switched off before any component is added, so the whole tree is wired while inactive; the
  // root is returned in that state.
  root->SetActive(false);
  auto* manager = root->AddComponent<CakeOrRealMinigameManager>();
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::CakeOrReal;
  manager->_endGameScore = 50;

  auto* pivot = Child("CameraPivot", root->transform());
  auto* cameraObject = Child("MiniGameCamera", pivot->transform(), Vector3(0, 4.5f, -6));
  // Pitched 30° down from height 4.5 at 6 m distance, the view drops 6 × tan 30° ≈ 3.46 and meets
  // z = 0 at about y 1.04, the height of the table. The camera is a child of the pivot, so turning
  // the pivot swings the whole view.
  cameraObject->transform()->SetLocalEulerAngles(Vector3(30, 0, 0));
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->fieldOfView = 50;
  camera->depth = 1;
  manager->_camera = camera;
  manager->_camParent = pivot;

  auto* canvas = Authoring::GameCanvas(root->transform());
  manager->_canvas = canvas;
  manager->_inputHandler = Authoring::DragArea(canvas->transform());
  auto* prompt = Element("DecisionStage", canvas->transform(), {0, -500}, {1000, 200});
  prompt->transform()->SetLocalScale(Vector3(0.0f));
  // The hints stand on the side of the matching swipe, cake left and real right. They ignore
  // raycasts so that they don't take touches meant for the drag area.
  for (const auto& [hint, x] : {std::pair{"Hint_Cake", -300.0f}, std::pair{"Hint_Real", 300.0f}})
    Element(hint, prompt->transform(), {x, 0}, PromptHintSize)->AddComponent<engine::Image>()->raycastTarget = false;
  manager->_decisionStage = prompt;

  // The lambda holds the sheet by reference, which stays valid only because Levels() returns a
  // static table.
  for (const auto& sheet : Levels())
    manager->_levelTemplates.push_back({std::string(CakeOrRealTemplateAddress) + "/" + sheet.name,
                                        [&sheet](Transform* levelParent) { return BuildLevel(levelParent, sheet); }});
  return root;
}

void RegisterCakeOrRealTemplate(const std::string& address) {
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildCakeOrRealTemplate(parent); });
}

MiniGameModule CakeOrRealModule() {
  MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::CakeOrReal;
  module.RegisterTemplate = &RegisterCakeOrRealTemplate;
  // Must equal the number of sheets in Levels(); a level added there needs this constant raised as
  // well.
  module.LevelCount = CakeOrRealLevelCount;
  module.CanFail = true;
  module.AddPlayer = &AddPlayerTo<CakeOrRealPlayer, CakeOrRealMinigameManager>;
  return module;
}

}  // namespace MiniGames::CakeOrReal_Minigame::CakeOrRealScripts
