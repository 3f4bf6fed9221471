/*
 * Assembles the mini-game in code: objects, components, tuning numbers and the references between
 * them. The shared root holds the camera, canvas and manager, while each level is kept as a
 * builder that makes its own rock, tools, customer and photo when called. Events at the end of two
 * camera clips drive the manager, first to start the level and later to arm the verdict. The
 * module at the end hands registration, level count and scripted player to the outside.
 */
#include "game/minigames/FootprintDetector/FootprintDetectorTemplate.h"

#include <memory>
#include <vector>

#include "game/minigames/FootprintDetector/FootprintDetectorLevelManager.h"
#include "game/minigames/FootprintDetector/FootprintDetectorMinigameManager.h"
#include "game/minigames/FootprintDetector/FootprintDetectorPlayer.h"
#include "game/minigames/FootprintDetector/MultipleAnimationEventTrigger.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Collider.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/paint/PaintableTexture.h"
#include "platform/engine/paint/SphereBrush.h"
#include "platform/engine/ui/Image.h"

namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// ---- authored values (60 frames a second, 100 pixels a world unit) ----
constexpr float IntroSeconds = 0.8f;
constexpr float DecideSeconds = 0.6f;
// The camera shows 19.2 units of height, which is 10.8 of width at 1080 by 1920. Sideways the tool
// therefore keeps pace with the finger, while in depth it covers about 56 % of the finger's way.
constexpr float ToolSpeed = 10.8f;         // world units per full screen width or height
constexpr float DeltaAcceptValue = 25;     // pixels in one drag event
constexpr float ForceAmount = 14;          // world units a second
constexpr float RockHeight = 1;
// Half the height puts the underside at 0 and the top at 1, the level from which the heights below
// are reckoned.
const Vector3 RockPosition{0, RockHeight / 2, 0};
const Vector3 PrintSize{2, 3, 1};          // the quad's scale: 2 wide, 3 deep on the rock's top
constexpr int PrintTexels = 32;            // per side: 1024 paintable texels
// Has to stay below the 1024 texels that exist, or the cleaning stage could not end.
constexpr float PaintCountFinishValue = 600;  // about 60 % of them
// A piece is 0.3 high, so a centre 0.15 above the rock makes it rest on the top, from 1.0 to 1.3.
constexpr float PieceTop = RockHeight + 0.15f;
// The bit spans heights 0.8 to 1.6 and so meets the pieces wherever it passes over them.
constexpr float DrillerHeight = 1.2f, DrillRadius = 0.4f;
// The painting sphere sits at 1.1 - 0.05 = 1.05 and reaches down to 0.7, so it cuts the print at
// about 1.0 with nearly its full radius.
constexpr float BrushHeight = 1.1f, BrushRadius = 0.35f, BrushTipDrop = 0.05f;
constexpr float BrushClipSeconds = 0.5f;
const Vector3 CustomerPosition{0, 1, 7};
const Vector3 DecisionPose{0, 3, -1};

using Authoring::AddAnimator;
using Authoring::Child;
using Authoring::Element;
using Authoring::TriggerController;

engine::ParticleSystem* Particles(const char* name, Transform* parent, bool loop) {
  auto* p = Child(name, parent)->AddComponent<engine::ParticleSystem>();
  // Stays still until something plays it.
  p->main.playOnAwake = false;
  p->main.loop = loop;
  p->main.duration = 0.5f;
  return p;
}

Transform* Pose(const char* name, Transform* parent, const Vector3& at, const Vector3& euler = Vector3(0.0f)) {
  auto* o = Child(name, parent, at);
  o->transform()->SetLocalEulerAngles(euler);
  return o->transform();
}

// ---- level content ----

struct LevelSheet {
  // Names the level's root object and also ends its template address, so it should be unique.
  const char* name;
  bool fake;
  // The second number is depth, not height: {-0.5, -0.8} lies at x -0.5, z -0.8 from the rock's
  // centre.
  std::vector<engine::Vector2> pieces;  // x, z over the print
};

const std::vector<LevelSheet>& Levels() {
  // Static because the level builders keep references to these sheets and run long after the
  // template is built.
  static const std::vector<LevelSheet> levels = {
      {"Level_Raptor", false, {{-0.5f, -0.8f}, {0.4f, 0.2f}, {-0.3f, 1.0f}}},
      {"Level_Bigfoot", true, {{0.6f, -1.1f}, {-0.6f, -0.2f}, {0.5f, 0.6f}, {-0.4f, 1.2f}}},
      {"Level_Bear", true, {{-0.7f, -1.2f}, {0.7f, -0.5f}, {0.0f, 0.1f}, {-0.7f, 0.8f}, {0.6f, 1.2f}}},
  };
  return levels;
}

FootprintDetectorObjectBehaviour* BuildRock(Transform* root, const LevelSheet& sheet, Transform* customer) {
  auto* o = Child("Rock", root, RockPosition);
  o->AddComponent<engine::BoxCollider>()->SetSize(Vector3(3, RockHeight, 4));
  auto* body = o->AddComponent<engine::Rigidbody>();
  // Held still through drilling and cleaning; ThrowToCustomer lifts this when the verdict is a
  // throw.
  body->isKinematic = true;
  auto* rock = o->AddComponent<FootprintDetectorObjectBehaviour>();
  rock->IsFake = sheet.fake;
  rock->_rigidbody = body;
  rock->_forceAmount = ForceAmount;
  rock->_deltaAcceptValue = DeltaAcceptValue;
  rock->_paintCountFinishValue = PaintCountFinishValue;
  rock->_targetTransform = customer;
  // A child of the level root, not of the rock, so the target stays put while the rock moves
  // towards it.
  rock->_levelEndTransform = Pose("RockDecisionPose", root, DecisionPose, Vector3(-30, 0, 0));

  auto* print = Child("Print", o->transform(), Vector3(0, RockHeight / 2 + 0.001f, 0));
  // Lays the upright quad flat and facing up, which turns the 3 of its scale into depth along z.
  print->transform()->SetLocalEulerAngles(Vector3(90, 0, 0));
  print->transform()->SetLocalScale(PrintSize);
  print->AddComponent<engine::MeshFilter>()->sharedMesh = engine::Mesh::CreatePrimitive(engine::PrimitiveType::Quad);
  print->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>("DustyPrint"));
  auto* paintable = print->AddComponent<engine::PaintableTexture>();
  paintable->width = paintable->height = PrintTexels;
  // Counts on the rock while the texture belongs to the print; the link below joins them.
  auto* counter = o->AddComponent<engine::PaintChangeCounter>();
  counter->paintableTexture = paintable;
  rock->_changeCounter = counter;

  int index = 0;
  for (const auto& at : sheet.pieces) {
    // Positions are local to the rock, whose centre is at 0.5, so 1.15 becomes 0.65 here.
    auto* p = Child(("Piece_" + std::to_string(index++)).c_str(), o->transform(), Vector3(at.x, PieceTop - RockPosition.y, at.y));
    // Keeps the pieces out of ordinary raycasts, which pass on to what lies below.
    p->layer = engine::LayerMask::IgnoreRaycast;
    p->AddComponent<engine::BoxCollider>()->SetSize(Vector3(0.4f, 0.3f, 0.4f));
    auto* piece = p->AddComponent<FootprintDetectorRockPieceBehaviour>();
    // Sideways a piece may go either way, but the height range starts at 0.5, so it always rises
    // off the rock.
    piece->_minXExplode = -2, piece->_maxXExplode = 2;
    piece->_minYExplode = 0.5f, piece->_maxYExplode = 1.5f;
    piece->_minZExplode = -2, piece->_maxZExplode = 2;
    rock->_rockPieceBehaviours.push_back(piece);
  }
  return rock;
}

FootprintDetectorDrillerController* BuildDriller(Transform* root) {
  auto* o = Child("Driller", root, Vector3(-4, DrillerHeight, -5));
  o->layer = engine::LayerMask::IgnoreRaycast;
  auto* bit = o->AddComponent<engine::SphereCollider>();
  // A trigger reports overlaps without pushing, so the bit can pass through the pieces and the
  // rock.
  bit->isTrigger = true;
  bit->SetRadius(DrillRadius);
  auto* driller = o->AddComponent<FootprintDetectorDrillerController>();
  driller->_collider = bit;
  driller->_speed = ToolSpeed;
  driller->_startTransform = Pose("DrillerStart", root, Vector3(0, DrillerHeight, -2.2f));
  // New pieces must lie within this range or at most a bit's radius outside it. The outermost now,
  // at x 0.7 and z 1.2, are well inside.
  driller->_minX = -1.3f, driller->_maxX = 1.3f, driller->_minZ = -2.2f, driller->_maxZ = 2.0f;
  // The dust loops while it plays; the chips run once for each start.
  driller->_drillParticle = Particles("DrillDust", o->transform(), true);
  driller->_stoneParticle = Particles("StoneChips", o->transform(), false);
  return driller;
}

FootprintDetectorBrushController* BuildBrush(Transform* root) {
  auto* o = Child("Brush", root, Vector3(4, BrushHeight, -5));
  auto* brush = o->AddComponent<FootprintDetectorBrushController>();
  brush->_speed = ToolSpeed;
  brush->_startTransform = Pose("BrushStart", root, Vector3(0, BrushHeight, -1.6f));
  // The print ends at 1.0 and 1.5 from its centre, so the brush's middle may pass each edge by 0.1
  // and the borders can be cleaned too.
  brush->_minX = -1.1f, brush->_maxX = 1.1f, brush->_minZ = -1.6f, brush->_maxZ = 1.6f;
  // The brushing clip taps two transient haptics a stroke.
  auto controller = std::make_shared<engine::AnimatorController>("Brush");
  controller->AddBool(FootprintDetectorBrushController::BrushingParameter);
  const int idle = controller->AddState("Idle", engine::AnimationClip::Create("Idle", 1, true));
  auto clip = engine::AnimationClip::Create("Brushing", BrushClipSeconds, true);
  // In a loop of 0.5 s, events at 0.1 and 0.35 come evenly, one each 0.25 s, also across the seam.
  clip->AddEvent(0.1f, FootprintDetectorBrushController::HapticEvent, 0.4f);
  clip->AddEvent(0.35f, FootprintDetectorBrushController::HapticEvent, 0.8f);
  const int brushing = controller->AddState("Brushing", clip);
  // One bool drives both directions: brushing lasts while it is true, and clearing it leads back
  // to idle.
  controller->AddTransition(idle, brushing).AddCondition(engine::AnimatorConditionMode::If, 0, FootprintDetectorBrushController::BrushingParameter);
  controller->AddTransition(brushing, idle)
      .AddCondition(engine::AnimatorConditionMode::IfNot, 0, FootprintDetectorBrushController::BrushingParameter);
  brush->_animator = AddAnimator(o, controller);
  // Hangs from the brush, so the painting sphere follows it without code of its own.
  auto* painter = Child("Painter", o->transform(), Vector3(0, -BrushTipDrop, 0));
  painter->AddComponent<engine::SphereBrush>()->radius = BrushRadius;
  brush->_painterParent = painter;
  return brush;
}

GameObject* BuildLevel(Transform* parent, const LevelSheet& sheet) {
  auto* root = Child(sheet.name, parent);
  auto* level = root->AddComponent<FootprintDetectorLevelManager>();
  // Built before the rock, which needs the customer's transform as the target of its throw.
  auto* customerObject = Child("Customer", root->transform(), CustomerPosition);
  customerObject->AddComponent<engine::BoxCollider>()->SetSize(Vector3(3, 4, 1));
  auto* customer = customerObject->AddComponent<FootprintDetectorCustomerBehaviour>();
  customer->_animator = AddAnimator(customerObject, TriggerController("Customer", "Waiting", {"Happy", "Sad"}, 1.0f));
  customer->_frame = Child("PhotoFrame", customerObject->transform(), Vector3(0, 2.5f, 0));
  level->_customerBehaviour = customer;
  level->_objectBehaviour = BuildRock(root->transform(), sheet, customerObject->transform());
  level->_drillerController = BuildDriller(root->transform());
  level->_brushController = BuildBrush(root->transform());
  auto* photo = Child("Polaroid", root->transform(), Vector3(3, 2, 2));
  level->_polaroidAnimator = AddAnimator(photo, TriggerController("Polaroid", "Hidden", {"Enter", "Exit"}, 0.4f));
  return root;
}

}  // namespace

GameObject* BuildFootprintDetectorTemplate(Transform* parent) {
  auto* root = GameObject::Create("FootprintDetector", parent);
  // Switched off before anything is added and returned that way, so a half-wired tree is never
  // active; the switch-on is left to the caller.
  root->SetActive(false);
  auto* manager = root->AddComponent<FootprintDetectorMinigameManager>();
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::FootprintDetector;
  manager->_endGameScore = 50;

  auto* cameraObject = Child("MiniGameCamera", root->transform(), Vector3(0, 20, 0));
  // Looking straight down from 20 makes up on the screen +z, so a flick up points at the customer
  // at z 7.
  cameraObject->transform()->SetEulerAngles(Vector3(90, 0, 0));
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 9.6f;
  camera->depth = 1;
  manager->_camera = camera;
  // The intro starts the level at its end; the decision move arms the verdict at its end.
  auto controller = std::make_shared<engine::AnimatorController>("MiniGameCamera");
  auto intro = engine::AnimationClip::Create("Intro", IntroSeconds);
  // The last number is the slot in EventList below: 0 starts the level, and 1 in the decision clip
  // arms the verdict. Clip and list have to be changed together.
  intro->AddEvent(IntroSeconds, MultipleAnimationEventTrigger::EventName, 0);
  const int introState = controller->AddState("Intro", intro);
  const int still = controller->AddState("Still", engine::AnimationClip::Create("Still", 1, true));
  // Leaves the intro only after one full pass, at whose end its event sits.
  controller->AddTransition(introState, still).WithExitTime(1);
  auto decide = engine::AnimationClip::Create("Decide", DecideSeconds);
  decide->AddEvent(DecideSeconds, MultipleAnimationEventTrigger::EventName, 1);
  controller->AddTrigger("Decide");
  const int decideState = controller->AddState("Decide", decide);
  controller->AddTransition(-1, decideState).AddCondition(engine::AnimatorConditionMode::If, 0, "Decide");
  manager->_camAnimator = AddAnimator(cameraObject, controller);
  auto* events = cameraObject->AddComponent<MultipleAnimationEventTrigger>();
  // Both slots must exist before they are filled by index.
  events->EventList.resize(2);
  events->EventList[0].AddPersistent<&FootprintDetectorMinigameManager::StartLevel>(manager);
  events->EventList[1].AddPersistent<&FootprintDetectorMinigameManager::ActivateDecisionInput>(manager);

  auto* canvas = Authoring::GameCanvas(root->transform());
  manager->_canvas = canvas;
  manager->_inputHandler = Authoring::DragArea(canvas->transform());
  auto* overlay = Element("DecisionOverlay", canvas->transform(), {0, 0}, {1080, 1920});
  // The throw hint sits high and the take hint low, matching the halves that a release is judged
  // by. They are no raycast targets, so a touch that starts on one is not caught by it.
  for (const auto& [hint, y] : {std::pair{"Hint_Throw", 700.0f}, std::pair{"Hint_Take", -700.0f}})
    Element(hint, overlay->transform(), {0, y}, {500, 160})->AddComponent<engine::Image>()->raycastTarget = false;
  manager->_decisionStageParent = AddAnimator(overlay, TriggerController("DecisionOverlay", "Hidden", {"Enter"}, 0.4f));

  // Only builders are stored here. The sheet is captured by reference, which holds because the
  // list is static, and the manager picks an entry by level index.
  for (const auto& sheet : Levels())
    manager->_levelTemplates.push_back({std::string(FootprintDetectorTemplateAddress) + "/" + sheet.name,
                                        [&sheet](Transform* levelParent) { return BuildLevel(levelParent, sheet); }});
  return root;
}

void RegisterFootprintDetectorTemplate(const std::string& address) {
  // Nothing is built at this point; the function runs when the address is instantiated.
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildFootprintDetectorTemplate(parent); });
}

MiniGameModule FootprintDetectorModule() {
  MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::FootprintDetector;
  module.RegisterTemplate = &RegisterFootprintDetectorTemplate;
  // A constant of its own, not the size of Levels(), so a new sheet needs this count raised as
  // well.
  module.LevelCount = FootprintDetectorLevelCount;
  // Agrees with the manager, which has a fail screen and a wrong verdict that costs points.
  module.CanFail = true;
  module.AddPlayer = &AddPlayerTo<FootprintDetectorPlayer, FootprintDetectorMinigameManager>;
  return module;
}

}  // namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts
