/*
 * Builds the jewel inspection's inactive object tree from level sheets and offers it as a
 * template. Each level gets a drag stage followed by a spray stage, with their world objects under
 * the level, while the d-pads and the single decision panel hang under the shared canvas. Objects
 * a stage needs only once it opens start hidden and are listed on that stage. The spray's rig,
 * nozzle, box and spot positions form one geometry, so changing one usually means checking the
 * others.
 */
#include "game/minigames/FakeJewel/FakeJewelTemplate.h"

#include <memory>
#include <vector>

#include "game/framework/animation/AnimEventTriggerDetector.h"
#include "game/framework/widgets/General_Chronometer.h"
#include "game/minigames/FakeJewel/FakeJewelPlayer.h"
#include "game/minigames/FakeJewel/FakeJewel_DragObject.h"
#include "game/minigames/FakeJewel/FakeJewel_FisfisBehaviour.h"
#include "game/minigames/FakeJewel/FakeJewel_Gameplay.h"
#include "game/minigames/FakeJewel/FakeJewel_InputManager.h"
#include "game/minigames/FakeJewel/FakeJewel_Level.h"
#include "game/minigames/FakeJewel/FakeJewel_Minigame.h"
#include "game/minigames/FakeJewel/FakeJewel_ParticableObjects.h"
#include "game/minigames/FakeJewel/FakeJewel_RealOrFakeState.h"
#include "game/minigames/FakeJewel/FakeJewel_Stage.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Collider.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace MiniGames::FakeJewel {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// ---- authored values (60 frames a second; the jewel lies on the plane z = -2) ----
const Vector3 CameraPosition{0, 3.8f, -13};
constexpr float DistanceToAccept = 0.4f;
constexpr float PanelClipSeconds = 0.4f;
constexpr float PlayClipSeconds = 0.3f, SprayEventAt = 0.1f;
// With the parents at the origin, rig, bottle and nozzle add up to z = -3 + 0 + 1 = -2, the plane
// of the spots. Shift one alone and the trigger passes in front of the spots or behind them.
const Vector3 SprayRigPosition{0, 3.5f, -3};
const Vector3 BottleRest{0, -1.8f, 0};  // in the rig, below the jewel
const Vector3 NozzleOffset{0, 0, 1};    // the trigger's centre, on the jewel's plane
// The trigger meets a spot once their centres are within 0.35 + 0.2 = 0.55 units, so the aim need
// not be exact.
constexpr float NozzleRadius = 0.35f, SpotRadius = 0.2f;
// Limits for the bottle within the rig. With the rig at y = 3.5 they span world heights 2.5 to
// 4.8, which takes in the authored spots at 3.4 to 4.7. The rest position, y = -1.8, lies below
// the box.
constexpr float BoxLeft = -1.2f, BoxRight = 1.2f, BoxDown = -1.0f, BoxUp = 1.3f;

using Authoring::AddAnimator;
using Authoring::Child;
using Authoring::Hidden;
using Authoring::Element;
using Authoring::TriggerController;

// ---- level content ----

struct PartSheet {
  const char* name;
  // Both are world positions: where the loose part lies at first, and where it belongs.
  Vector3 start, place;
};
struct SpotSheet {
  Vector3 at;
  bool gonnaReveal;
};
struct LevelSheet {
  const char* name;
  // Copied to the level's isReal, from which the scripted player works out the right answer.
  bool real;
  std::vector<PartSheet> parts;
  std::vector<SpotSheet> spots;
};

const std::vector<LevelSheet>& Levels() {
  static const std::vector<LevelSheet> levels = {
      {"Level_Ring",
       true,
       {{"Gem", {-2, 2, -2}, {0, 4.3f, -2}}, {"Band", {2, 2, -2}, {0, 3.0f, -2}}},
       {{{-0.7f, 3.7f, -2}, true}, {{0.7f, 3.7f, -2}, true}, {{0, 4.6f, -2}, false}}},
      {"Level_Necklace",
       false,
       {{"Pendant", {-2, 2.2f, -2}, {0, 3.4f, -2}}, {"Chain", {2, 2.2f, -2}, {0, 4.5f, -2}}, {"Clasp", {0, 1.8f, -2}, {-0.9f, 4.2f, -2}}},
       {{{-0.6f, 3.4f, -2}, true}, {{0.6f, 4.0f, -2}, true}, {{0.2f, 4.7f, -2}, false}}},
  };
  return levels;
}

FakeJewel_DragDropStage* BuildDragDrop(Transform* level, const LevelSheet& sheet) {
  auto* o = Child("Stage_DragDrop", level);
  auto* stage = o->AddComponent<FakeJewel_DragDropStage>();
  // The base hangs under the level, beside the stage object and not inside it, so switching the
  // stage object off would not hide the assembled jewel. The places are its children and stay
  // hidden with it until it opens.
  auto* jewel = Hidden("JewelBase", level);
  stage->_initiallyClosedObjects.push_back(jewel);
  for (const auto& part : sheet.parts) {
    auto* placeObject = Child((std::string("Place_") + part.name).c_str(), jewel->transform());
    placeObject->transform()->SetPosition(part.place);
    auto* place = placeObject->AddComponent<FakeJewel_ObjectPlace>();
    place->_ghost = Hidden("Ghost", placeObject->transform());
    place->correctTransform = Child("Correct", placeObject->transform())->transform();
    auto* partObject = Child((std::string("Part_") + part.name).c_str(), o->transform());
    partObject->transform()->SetPosition(part.start);
    partObject->AddComponent<engine::BoxCollider>()->SetSize(Vector3(0.6f, 0.6f, 0.4f));
    auto* drag = partObject->AddComponent<FakeJewel_DragObject>();
    drag->_place = place;
    // Even the part that starts nearest, Band, lies about 2.24 units from its place, so no part
    // begins within the accepted distance.
    drag->_distanceToAccept = DistanceToAccept;
    stage->_objects.push_back(drag);
  }
  return stage;
}

// Runs once per level, so the canvas holds one full-size d-pad for each. They start inactive,
// which keeps an unopened level's pad from taking touches.
FakeJewel_InputManager* BuildDpad(Transform* canvas) {
  auto* area = Element("Dpad", canvas, {0, 0}, {1080, 1920});
  area->GetComponent<engine::RectTransform>()->Stretch();
  // A fully clear image shows nothing but gives the area a graphic that can receive touches.
  area->AddComponent<engine::Image>()->color = engine::Color::Clear();
  area->SetActive(false);
  return area->AddComponent<FakeJewel_InputManager>();
}

FakeJewel_FisfisBehaviour* BuildBottle(Transform* rig, FakeJewel_InputManager* dpad) {
  auto* o = Child("SprayBottle", rig, BottleRest);
  // The camera's raycaster leaves this layer out, so the bottle in front of the jewel does not
  // catch touches.
  o->layer = engine::LayerMask::IgnoreRaycast;
  auto* nozzle = o->AddComponent<engine::SphereCollider>();
  nozzle->isTrigger = true;
  nozzle->SetRadius(NozzleRadius);
  nozzle->SetCenter(NozzleOffset);
  auto* bottle = o->AddComponent<FakeJewel_FisfisBehaviour>();
  bottle->_leftPos = BoxLeft, bottle->_rightPos = BoxRight, bottle->_downPos = BoxDown, bottle->_upPos = BoxUp;
  auto* turning = Child("Body", o->transform());
  // Only the body carries the resting turn. The bottle object stays unrotated, so the nozzle
  // offset keeps to the rig's axes, as the scripted player's aiming expects.
  turning->transform()->SetLocalEulerAngles(Vector3(0, FakeJewel_FisfisBehaviour::RestYaw, 0));
  bottle->_rotationObject = turning->transform();
  bottle->_input = dpad;
  // Both effects sit at the nozzle and stay silent on waking; once started they loop until
  // something stops them.
  auto particles = [&](const char* name) {
    auto* p = Child(name, o->transform(), NozzleOffset)->AddComponent<engine::ParticleSystem>();
    p->main.playOnAwake = false;
    p->main.loop = true;
    return p;
  };
  bottle->_fisfisses = particles("Spray");
  bottle->_bubbles = particles("Bubbles");
  // The "Play" clip's parameterless event starts the spray.
  auto controller = TriggerController("SprayBottle", "Idle", {"Play", "Stop", "Exit"}, PlayClipSeconds);
  controller->State(controller->StateIndex("Play")).clip->AddEvent(SprayEventAt, "OnAnimEventNonParam");
  bottle->_anim = AddAnimator(o, controller);
  bottle->_detector = o->AddComponent<MiniGameSystem::Animation::AnimEventTriggerDetector>();
  return bottle;
}

FakeJewel_FisfisStage* BuildSpray(Transform* level, const LevelSheet& sheet, Transform* canvas) {
  auto* o = Child("Stage_Fisfis", level);
  auto* stage = o->AddComponent<FakeJewel_FisfisStage>();
  stage->_timer = o->AddComponent<MiniGameSystem::Widgets::General_Chronometer>();
  auto* rig = Hidden("SprayRig", level, SprayRigPosition);
  // The pad is made before the bottle, which keeps a pointer to it as its input.
  auto* dpad = BuildDpad(canvas);
  stage->_initiallyClosedObjects = {rig, dpad->gameObject()};
  stage->_fisfis = BuildBottle(rig->transform(), dpad);
  int index = 0;
  for (const auto& spot : sheet.spots) {
    // Spots belong to the level and not to the hidden rig, so they do not depend on the rig being
    // open. Names count from Spot_0 in sheet order.
    auto* s = Child(("Spot_" + std::to_string(index++)).c_str(), level);
    s->transform()->SetPosition(spot.at);
    // This layer is also masked out of the camera's raycaster, so a spot lying over a part does
    // not block its drag.
    s->layer = FakeJewel_FisfisBehaviour::SpotLayer;
    s->AddComponent<engine::SphereCollider>()->SetRadius(SpotRadius);
    auto* particable = s->AddComponent<FakeJewel_ParticableObjects>();
    particable->gonnaReveal = spot.gonnaReveal;
    // Of a spot's four looks only the plain stone starts visible; the foam and both revealed
    // stones are built hidden.
    auto* foam = Hidden("Foam", s->transform());
    particable->_animator = AddAnimator(foam, TriggerController("Foam", "Bubbling", {"Vanish"}, 0.5f));
    particable->_oldObject = Child("Stone", s->transform());
    particable->_revealedOriginalObject = Hidden("Stone_Genuine", s->transform());
    particable->_revealedFakeObject = Hidden("Stone_Glass", s->transform());
    stage->_reveables.push_back(particable);
  }
  return stage;
}

FakeJewel_RealOrFakeState* BuildPanel(Transform* canvas) {
  auto* panel = Element("RealOrFake", canvas, Vector2(0, -600), Vector2(1000, 400));
  // The scripted player takes the panel becoming active as its cue to decide, so it must start
  // switched off.
  panel->SetActive(false);
  auto* state = panel->AddComponent<FakeJewel_RealOrFakeState>();
  auto button = [&](const char* name, float x) {
    auto* b = Element(name, panel->transform(), Vector2(x, 0), Vector2(400, 220));
    b->AddComponent<engine::Image>();
    return b->AddComponent<engine::Button>();
  };
  // With centred pivots the 400-wide buttons cover x = -450 to -50 and 50 to 450, which leaves a
  // gap of 100 and fits the 1000-wide panel.
  state->_real = button("Real", -250);
  state->_fake = button("Fake", 250);
  state->_anim = AddAnimator(panel, TriggerController("RealOrFake", "Shown", {"RealTap", "FakeTap", "Gone"}, PanelClipSeconds));
  return state;
}

}  // namespace

GameObject* BuildFakeJewelTemplate(Transform* parent) {
  // Gives the layer number its name, so that a look-up by JewelSpotLayerName can find it.
  engine::LayerMask::SetLayerName(FakeJewel_FisfisBehaviour::SpotLayer, JewelSpotLayerName);
  auto* root = GameObject::Create("FakeJewel", parent);
  root->SetActive(false);
  auto* manager = root->AddComponent<FakeJewel_Minigame>();
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::FakeJewel;
  manager->_endGameScore = 50;

  auto* cameraObject = Child("MiniGameCamera", root->transform(), CameraPosition);
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->fieldOfView = 50;
  camera->depth = 1;
  // Each ~(1 << layer) clears a single bit of the full mask; layer 3, for example, would clear the
  // bit worth 8. Other layers stay touchable, among them that of the draggable parts.
  cameraObject->AddComponent<engine::PhysicsRaycaster>()->eventMask =
      engine::LayerMask::Everything & ~(1 << engine::LayerMask::IgnoreRaycast) & ~(1 << FakeJewel_FisfisBehaviour::SpotLayer);
  manager->_miniGameCamera = camera;
  auto* canvas = Authoring::GameCanvas(root->transform());
  manager->_miniGameCanvas = canvas;

  auto* gameplayObject = Child("Gameplay", root->transform());
  auto* gameplay = gameplayObject->AddComponent<FakeJewel_Gameplay>();
  gameplay->_glitters = Hidden("Glitters", gameplayObject->transform(), Vector3(0, 3.8f, -2.2f));
  manager->_gameplay = gameplay;
  for (const auto& sheet : Levels()) {
    // Unlike a list of builders, this makes every level at once, each hidden under the gameplay
    // object.
    auto* levelObject = Hidden(sheet.name, gameplayObject->transform());
    auto* level = levelObject->AddComponent<FakeJewel_Level>();
    level->isReal = sheet.real;
    // The drag stage comes first and the spray second, the order in which they are played.
    level->_stages = {BuildDragDrop(levelObject->transform(), sheet), BuildSpray(levelObject->transform(), sheet, canvas->transform())};
    gameplay->_levels.push_back(level);
  }
  // Made after the levels, so it follows their d-pads among the canvas children. One panel serves
  // every level.
  gameplay->_fakeReal = BuildPanel(canvas->transform());
  return root;
}

void RegisterFakeJewelTemplate(const std::string& address) {
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildFakeJewelTemplate(parent); });
}

MiniGameModule FakeJewelModule() {
  MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::FakeJewel;
  module.RegisterTemplate = &RegisterFakeJewelTemplate;
  // This count does not come from the size of Levels(), so check it whenever a sheet is added or
  // removed.
  module.LevelCount = FakeJewelLevelCount;
  module.CanFail = true;
  module.AddPlayer = &AddPlayerTo<FakeJewelPlayer, FakeJewel_Minigame>;
  return module;
}

}  // namespace MiniGames::FakeJewel
