/*
 * Builds the antique check in code as one inactive object tree: camera, canvas, decision panel,
 * rubbing tool and a hidden level per sheet. BuildFakeanticsTemplate makes the gameplay, panel and
 * tool first, because the levels wire themselves to the gameplay's shared tool. Each level links
 * its crate, touch areas, grime and rub stage, so that the grime counter's completion calls the
 * rub stage. RegisterFakeanticsTemplate offers the builder under an address, and FakeanticsModule
 * bundles it with the scripted player.
 */
#include "game/minigames/Fakeantics/FakeanticsTemplate.h"

#include <memory>
#include <string>
#include <vector>

#include "game/framework/animation/AnimEventTriggerDetector.h"
#include "game/framework/widgets/General_Chronometer.h"
#include "game/minigames/Fakeantics/FakeanticsPlayer.h"
#include "game/minigames/Fakeantics/Fakeantics_Gameplay.h"
#include "game/minigames/Fakeantics/Fakeantics_Input.h"
#include "game/minigames/Fakeantics/Fakeantics_Level.h"
#include "game/minigames/Fakeantics/Fakeantics_Minigame.h"
#include "game/minigames/Fakeantics/Fakeantics_MotionController.h"
#include "game/minigames/Fakeantics/Fakeantics_RealOrFake.h"
#include "game/minigames/Fakeantics/Fakeantics_RubberMovement.h"
#include "game/minigames/Fakeantics/Fakeantics_Stage.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/paint/PaintChangeCounter.h"
#include "platform/engine/paint/PaintableTexture.h"
#include "platform/engine/paint/SphereBrush.h"
#include "platform/engine/ui/Image.h"

namespace MiniGames::Fakeantics {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using Authoring::AddAnimator;
using Authoring::Child;
using Authoring::Element;
using Authoring::Hidden;

namespace {

// ---- authored values (60 frames a second; the camera sees about 6.5 x 11.5 units at the
// antique's plane) ----
constexpr int StageCount = 3;
constexpr float MotionDuration = 1;
constexpr float StepClipSeconds = 0.5f;
constexpr float ToolClipSeconds = 0.5f;
constexpr float ParticleEventAt = 0.1f;
constexpr float PanelClipSeconds = 0.4f;
constexpr float InsideRatio = 0.6f;    // of the grime rubbed off
constexpr float GrimeSize = 3;         // world units, square
constexpr int GrimeTexels = 64;
// In world units: with 64 texels across 3 units a texel is about 0.047 wide, so the radius spans
// roughly 9.6 texels.
constexpr float BrushRadius = 0.45f;
// Half the grime's side, 1.5, so the tool's limits meet the edges of the square.
constexpr float ToolReach = GrimeSize / 2;
constexpr float HoldZ = 1.5f;          // from rest onto the antique's plane
const Vector3 CameraPosition{0, 0, -10};
const Vector3 AntiquePosition{0, 0.5f, 0};
// The rest depth is tied to HoldZ: -1.5 + 1.5 brings the tool to z 0, where the antique stands.
const Vector3 ToolRest{0, -3, -HoldZ};  // local, under the antique

struct LevelSheet {
  const char* name;
  bool isReal;
};

// One row makes one level. BuildFakeanticsTemplate goes through the rows in order, so a row's
// place here is its index in the gameplay's _levels.
const std::vector<LevelSheet>& Levels() {
  static const std::vector<LevelSheet> levels = {{"Level_Vase", false}};
  return levels;
}

// The crate's animation: a scrubbed pose per opening step ("MotionTime"), "Next" to a short
// step clip that ends with the parameterless event and returns to the next pose; the last
// "Next" opens the crate, with no event, so it stops stepping.
std::shared_ptr<engine::AnimatorController> CrateController() {
  auto c = std::make_shared<engine::AnimatorController>("Crate");
  c->AddFloat(Fakeantics_MotionController::MotionTimeParameter);
  c->AddTrigger("Next");
  std::vector<int> poses;
  for (int step = 0; step < StageCount; ++step) {
    const std::string name = "Closed_" + std::to_string(step);
    const int pose = c->AddState(name, engine::AnimationClip::Create(name, 1));
    // The pose follows the MotionTime value instead of the clock, so it stands still for as long
    // as the value does.
    c->State(pose).timeParameter = Fakeantics_MotionController::MotionTimeParameter;
    poses.push_back(pose);
  }
  // One step clip fewer than poses, since the last pose leads to Open. With StageCount 3 the path
  // is Closed_0, Step_0, Closed_1, Step_1, Closed_2, Open, and takes three "Next" triggers.
  for (int step = 0; step + 1 < StageCount; ++step) {
    const std::string name = "Step_" + std::to_string(step);
    auto clip = engine::AnimationClip::Create(name, StepClipSeconds);
    clip->AddEvent(StepClipSeconds, "OnAnimEventNonParam");
    const int state = c->AddState(name, clip);
    c->AddTransition(poses[static_cast<std::size_t>(step)], state).AddCondition(engine::AnimatorConditionMode::If, 0, "Next");
    // An exit time of 1 is the clip's full length, so the step plays to its end, where its event
    // sits, and moves on without a trigger.
    c->AddTransition(state, poses[static_cast<std::size_t>(step + 1)]).WithExitTime(1);
  }
  const int open = c->AddState("Open", engine::AnimationClip::Create("Open", StepClipSeconds));
  c->AddTransition(poses.back(), open).AddCondition(engine::AnimatorConditionMode::If, 0, "Next");
  c->SetDefaultState(poses.front());
  return c;
}

// A touch source covering the view behind everything.
template <class T>
T* TouchSource(const char* name, Transform* parent, bool shown) {
  auto* o = Child(name, parent, Vector3(0, 0, 3));
  // At z 3 the box is 13 units from the camera, 1.3 times as far as the antique's plane, so the
  // view there is about 8.5 x 15 units and 40 x 40 covers it with room to spare.
  o->AddComponent<engine::BoxCollider>()->SetSize(Vector3(40, 40, 0.1f));
  o->SetActive(shown);
  return o->template AddComponent<T>();
}

engine::ParticleSystem* Dust(const std::string& name, Transform* parent) {
  auto* p = Child(name.c_str(), parent)->AddComponent<engine::ParticleSystem>();
  p->main.playOnAwake = false;
  p->main.loop = true;
  p->main.duration = 0.5f;
  p->main.startLifetime = 0.4f;
  // With a lifetime of 0.4 s, 20 a second keeps about 8 particles alive at once.
  p->emission.rateOverTime = 20;
  return p;
}

Fakeantics_RealOrFake* BuildPanel(Transform* canvas) {
  auto* panel = Element("RealOrFake", canvas, Vector2(0, -600), Vector2(1000, 400));
  // Stays off after building. The scripted player takes the panel's activation as the sign that
  // the decision is open.
  panel->SetActive(false);
  auto* state = panel->AddComponent<Fakeantics_RealOrFake>();
  auto button = [&](const char* name, float x) {
    auto* o = Element(name, panel->transform(), Vector2(x, 0), Vector2(400, 220));
    o->AddComponent<engine::Image>();
    return o->AddComponent<engine::Button>();
  };
  // At 400 wide and centred on -250 and 250, the buttons span -450 to -50 and 50 to 450: a gap of
  // 100 between them, all within the panel's 1000.
  state->_real = button("Real", -250);
  state->_fake = button("Fake", 250);
  AddAnimator(panel, Authoring::TriggerController("RealOrFake", "Idle", {"RealTap", "FakeTap", "Gone"}, PanelClipSeconds));
  return state;
}

// The rubbing tool under the level: its tilting model with the two rewarded models, the
// particles, and the sphere brush that rubs while the tool is held.
Fakeantics_RubberMovement* BuildTool(Transform* parent, Fakeantics_Gameplay* gameplay) {
  auto* o = Child("Rubber", parent, ToolRest);
  auto* tool = o->AddComponent<Fakeantics_RubberMovement>();
  auto controller = Authoring::TriggerController("Rubber", "Idle", {"Play", "Stop", "Exit"}, ToolClipSeconds);
  // The event comes 0.1 s into the 0.5 s "Play" clip, for the detector added below on the same
  // object as the animator.
  controller->State(controller->StateIndex("Play")).clip->AddEvent(ParticleEventAt, "OnAnimEventNonParam");
  tool->_animator = AddAnimator(o, controller);
  tool->_detector = o->AddComponent<MiniGameSystem::Animation::AnimEventTriggerDetector>();
  auto* model = Child("Model", o->transform());
  tool->_rotationObject = model->transform();
  // Both lists are filled in step, so a tool and its dust have the same index: cloth 0, brush 1.
  // The dust hangs from the tool object and not from the model, so it doesn't tilt with it.
  for (const char* item : {"Tool_Cloth", "Tool_Brush"}) {
    gameplay->_rewardedObjects.push_back(Hidden(item, model->transform()));
    tool->_particlesList.push_back(Dust(std::string(item) + "_Dust", o->transform()));
  }
  tool->_leftPos = -ToolReach, tool->_rightPos = ToolReach;
  // The vertical limits follow the grime, which is centred at y 0.5: down is -1.5 + 0.5 = -1 and
  // up is 1.5 + 0.5 = 2. Moving the antique sideways would need the same offset on the left and
  // right limits.
  tool->_downPos = -ToolReach + AntiquePosition.y, tool->_upPos = ToolReach + AntiquePosition.y;
  tool->_rotationClampL = -25, tool->_rotationClampR = 25, tool->_rotationClampU = -20, tool->_rotationClampD = 20;
  tool->_holdZ = HoldZ;
  auto* painter = Hidden("Painter", o->transform());
  painter->AddComponent<engine::SphereBrush>()->radius = BrushRadius;
  tool->_painter = painter;
  return tool;
}

Fakeantics_Level* BuildLevel(Transform* parent, const LevelSheet& sheet, Fakeantics_Gameplay* gameplay) {
  auto* levelObject = Hidden(sheet.name, parent);
  auto* level = levelObject->AddComponent<Fakeantics_Level>();
  level->isReal = sheet.isReal;

  // The antique, its grime and the crate around it.
  auto* antique = Child("Antique", levelObject->transform(), AntiquePosition);
  auto* grime = Child("Grime", antique->transform());
  // Scales the quad to 3 by 3, the size from which ToolReach and so the tool's limits are derived.
  grime->transform()->SetLocalScale(Vector3(GrimeSize, GrimeSize, 1));
  grime->AddComponent<engine::MeshFilter>()->sharedMesh = engine::Mesh::CreatePrimitive(engine::PrimitiveType::Quad);
  // Made anew for each level, so a change to this material stays within its level.
  grime->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>("Grime"));
  auto* paintable = grime->AddComponent<engine::PaintableTexture>();
  paintable->width = paintable->height = GrimeTexels;
  auto* counter = grime->AddComponent<engine::PaintChangeCounter>();
  // Ties the counter to this level's grime; its onComplete is connected further down, once the rub
  // stage exists.
  counter->paintableTexture = paintable;
  counter->completeRatio = InsideRatio;

  auto* crateObject = Child("Crate", levelObject->transform(), AntiquePosition);
  auto* crate = crateObject->AddComponent<Fakeantics_CrateStage>();
  auto* motion = crateObject->AddComponent<Fakeantics_MotionController>();
  motion->_motionAnimator = AddAnimator(crateObject, CrateController());
  motion->_detector = crateObject->AddComponent<MiniGameSystem::Animation::AnimEventTriggerDetector>();
  motion->_stageCount = StageCount;
  motion->_motionDuration = MotionDuration;
  crate->_motion = motion;
  // Active from the start, because the crate is the first stage.
  crate->_input = TouchSource<Fakeantics_InputSimple>("ScrubArea", levelObject->transform(), true);

  auto* rubObject = Child("RubStage", levelObject->transform());
  auto* rub = rubObject->AddComponent<Fakeantics_RubStage>();
  rub->_timer = rubObject->AddComponent<MiniGameSystem::Widgets::General_Chronometer>();
  // Starts inactive: it fills the same space as ScrubArea, and the two would overlap if both were
  // live.
  rub->_input = TouchSource<Fakeantics_InputRatio>("RubArea", levelObject->transform(), false);
  // The tool belongs to the gameplay and is shared by the levels. It must exist before a level is
  // built, since the next line dereferences it.
  rub->_rubber = gameplay->_rubber;
  rub->_initiallyClosedObjects = {rub->_input->gameObject(), gameplay->_rubber->gameObject()};
  counter->onComplete.AddPersistent<&Fakeantics_RubStage::OnInside>(rub);

  // The order must match AnticsStages, Crate 0 and Rub 1, because that enum indexes this list.
  level->_stages = {crate, rub};
  return level;
}

}  // namespace

GameObject* BuildFakeanticsTemplate(Transform* parent) {
  auto* root = GameObject::Create("Fakeantics", parent);
  // Switched off before anything is attached, so the parts are wired while inactive. The tree is
  // returned in that state.
  root->SetActive(false);
  auto* manager = root->AddComponent<Fakeantics_Minigame>();
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::Fakeantics;
  manager->_hasRewardedObjects = true;
  manager->_endGameScore = 50;
  manager->_miniGameCamera = Authoring::GameCamera(root->transform(), CameraPosition, 60);
  manager->_miniGameCanvas = Authoring::GameCanvas(root->transform());

  auto* gameplayObject = Child("Gameplay", root->transform());
  auto* gameplay = gameplayObject->AddComponent<Fakeantics_Gameplay>();
  gameplay->fakeanticsRealOrFakeReal = BuildPanel(manager->_miniGameCanvas->transform());
  manager->_gameplay = gameplay;

  auto* toolParent = Child("ToolRig", gameplayObject->transform());
  // Comes after the gameplay, whose _rewardedObjects it fills, and before the levels, which read
  // _rubber.
  gameplay->_rubber = BuildTool(toolParent->transform(), gameplay);
  gameplay->_rubber->gameObject()->SetActive(false);
  for (const auto& sheet : Levels()) gameplay->_levels.push_back(BuildLevel(gameplayObject->transform(), sheet, gameplay));
  return root;
}

void RegisterFakeanticsTemplate(const std::string& address) {
  // Registers a builder and not a finished tree, so each call makes fresh objects with their own
  // wiring.
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildFakeanticsTemplate(parent); });
}

// Hands out functions in place of built objects: the template is registered and the player added
// only when the module's holder calls them. CanFail is true because the decision has a wrong
// answer.
MiniGameModule FakeanticsModule() {
  MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::Fakeantics;
  module.RegisterTemplate = &RegisterFakeanticsTemplate;
  module.LevelCount = FakeanticsLevelCount;
  module.CanFail = true;
  module.AddPlayer = &AddPlayerTo<FakeanticsPlayer, Fakeantics_Minigame>;
  return module;
}

}  // namespace MiniGames::Fakeantics
