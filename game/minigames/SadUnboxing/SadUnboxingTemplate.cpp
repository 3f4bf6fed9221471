/*
 * Builds the whole unboxing game as one inactive object tree from the sheets in Levels(). For each
 * sheet BuildLevel makes the step objects, the hidden item and the decision panel, and
 * UnboxingController makes the animator that the steps share. A step's trigger name ties these
 * together: it is the animator's trigger, the string the step component holds and the event
 * parameter that announces the step, so all three are taken from the same StepSheet field. The
 * order of a sheet's steps is the order of play.
 */
#include "game/minigames/SadUnboxing/SadUnboxingTemplate.h"

#include <memory>
#include <vector>

#include "game/minigames/MiniGameAuthoring.h"
#include "game/minigames/SadUnboxing/SadUnboxingPlayer.h"
#include "game/minigames/SadUnboxing/SadUnboxing_Minigame.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Collider.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"

namespace MiniGames::SadUnboxing {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// ---- authored values (60 frames a second) ----
const Vector3 CameraAt{0, 1.5f, -6};
constexpr float CameraFieldOfView = 50;
const Vector3 TapSpotSize{0.6f, 0.3f, 0.6f};
// Large enough to fill the view: at 9 units from the camera, where the farthest scrub area lies,
// 50 degrees span about 8.4 units.
const Vector3 AreaSize{20, 20, 0.1f};
constexpr float FirstScrubAreaZ = 2;  // behind the box; an earlier step's area nearer
// Nearer to the camera than the first scrub area at 2, so a touch meets the turn area first once
// it is shown.
constexpr float ItemAreaZ = 1.5f;
constexpr float AfterStepSeconds = 0.1f;  // the clip after a step's trigger, naming the next step
constexpr float ClipSeconds = 0.3f;
constexpr float DeltaToEuler = 0.3f, TurnLerp = 8;
const Vector2 ButtonSize{400, 220};
constexpr float ButtonX = 260, ButtonY = -650;

using Authoring::AddAnimator;
using Authoring::Child;
using Authoring::Element;
using Authoring::Hidden;
using Authoring::TriggerController;

// ---- level content ----

struct StepSheet {
  const char* trigger;
  bool drag;
  float seconds;      // of scrubbing, for a drag step
  Vector3 spot;       // the tap spot, for a tap step
};
struct LevelSheet {
  const char* name;
  bool real;
  std::vector<StepSheet> steps;
};

const std::vector<LevelSheet>& Levels() {
  static const std::vector<LevelSheet> levels = {
      {"Level_Sneakers",
       true,
       {{"CutTape", false, 0, {0, 1.2f, 0}}, {"OpenFlaps", true, 0.8f, {}}, {"PullOut", true, 0.8f, {}}}},
      {"Level_Headphones",
       false,
       {{"PeelWrap", true, 0.8f, {}}, {"PressLatch", false, 0, {0.4f, 1.0f, 0}}, {"LiftLid", true, 0.8f, {}}}},
  };
  return levels;
}

// The unboxing: a scrub state per drag step (its time from "MotionTime"), a waiting state per
// tap step, and after each step's trigger a short clip whose event names the next step (the
// last one's reveals the item).
std::shared_ptr<engine::AnimatorController> UnboxingController(const LevelSheet& sheet) {
  auto c = std::make_shared<engine::AnimatorController>(std::string(sheet.name) + "_Unboxing");
  c->AddFloat(SadUnboxing_AnimationPlayers::MotionTimeParameter);
  const std::size_t n = sheet.steps.size();
  // Filled before any transition is made, because the clip after one step has to lead to the state
  // of the next.
  std::vector<int> stepStates;
  for (std::size_t i = 0; i < n; ++i) {
    const auto& s = sheet.steps[i];
    const std::string name = std::string("Step_") + s.trigger;
    // A drag step's clip lasts its scrub time. A tap step's sheet says 0 seconds, so its waiting
    // clip gets 1 instead of no length.
    const int state = c->AddState(name, engine::AnimationClip::Create(name, s.drag ? s.seconds : 1, !s.drag));
    if (s.drag) c->State(state).timeParameter = SadUnboxing_AnimationPlayers::MotionTimeParameter;
    stepStates.push_back(state);
  }
  const int revealed = c->AddState("Revealed", engine::AnimationClip::Create("Revealed", 1, true));
  for (std::size_t i = 0; i < n; ++i) {
    const std::string trigger = sheet.steps[i].trigger;
    c->AddTrigger(trigger);
    auto clip = engine::AnimationClip::Create("After_" + trigger, AfterStepSeconds);
    // In Level_Sneakers the trigger CutTape plays After_CutTape for 0.1 seconds, whose end raises
    // OnAnimEvent with OpenFlaps; PullOut, the last step, raises OnAnimEventNonParam instead. No
    // event names the first step, so that one has to be started by other means.
    if (i + 1 < n)
      clip->AddEvent(AfterStepSeconds, "OnAnimEvent", std::string(sheet.steps[i + 1].trigger));
    else
      clip->AddEvent(AfterStepSeconds, "OnAnimEventNonParam");
    const int after = c->AddState("After_" + trigger, clip);
    c->AddTransition(-1, after).AddCondition(engine::AnimatorConditionMode::If, 0, trigger);
    // Exit time 1 is the clip's full length, so the state changes at the moment the event is due.
    c->AddTransition(after, i + 1 < n ? stepStates[i + 1] : revealed).WithExitTime(1);
  }
  // A sheet must have at least one step, since front() needs an entry.
  c->SetDefaultState(stepStates.front());
  return c;
}

SadUnboxing_FakeOrReal* BuildDecision(Transform* canvas, const LevelSheet& sheet) {
  // The panel hangs from the canvas and not from the level's object, so showing or hiding the
  // level doesn't touch it. Each level has a panel of its own.
  auto* panel = Element((std::string("Decision_") + sheet.name).c_str(), canvas, {0, 0}, {1080, 1920});
  // SadUnboxingPlayer takes the panel's becoming active as the sign that it can answer.
  panel->SetActive(false);
  auto* decision = panel->AddComponent<SadUnboxing_FakeOrReal>();
  auto button = [&](const char* name, float x) {
    auto* o = Element(name, panel->transform(), {x, ButtonY}, ButtonSize);
    o->AddComponent<engine::Image>();
    return o->AddComponent<engine::Button>();
  };
  decision->_real = button("RealButton", -ButtonX);
  decision->_fake = button("FakeButton", ButtonX);
  decision->_anim = AddAnimator(panel, TriggerController("Decision", "Shown", {"RealTap", "FakeTap", "Gone"}, ClipSeconds));
  return decision;
}

SadUnboxing_Level* BuildLevel(Transform* gameplay, Transform* canvas, const LevelSheet& sheet) {
  auto* root = Child(sheet.name, gameplay);
  auto* level = root->AddComponent<SadUnboxing_Level>();
  level->isReal = sheet.real;
  level->_anim = AddAnimator(root, TriggerController("Level", "Idle", {"Exit"}, ClipSeconds));
  auto* unboxing = Child("Unboxing", root->transform());
  auto* main = AddAnimator(unboxing, UnboxingController(sheet));
  level->_animEventTrigger = unboxing->AddComponent<MiniGameSystem::Animation::AnimEventTriggerDetector>();
  float areaZ = FirstScrubAreaZ;
  for (const auto& s : sheet.steps) {
    // A drag step's object stays at the origin, as its touch area is a separate child of the
    // level. A tap step's object is itself the target, and SadUnboxingPlayer taps at its position.
    auto* o = Child((std::string("Step_") + s.trigger).c_str(), root->transform(), s.drag ? Vector3(0.0f) : s.spot);
    auto* step = o->AddComponent<SadUnboxing_AnimationPlayers>();
    step->_mainAnimator = main;
    step->_nextAnimationTrigger = s.trigger;
    step->_tutorial = Hidden("Hint", o->transform());
    if (s.drag) {
      step->playWithDrag = true;
      step->_animDuration = s.seconds;
      auto* area = Child((std::string("ScrubArea_") + s.trigger).c_str(), root->transform(), Vector3(0, 0, areaZ));
      // Level_Sneakers gets areas at z 2 and 3. Seen from the camera at z -6 the first drag step's
      // area is in front, so it meets the touch first while both are active.
      areaZ += 1;
      area->AddComponent<engine::BoxCollider>()->SetSize(AreaSize);
      step->_input = area->AddComponent<SadUnboxing_Input>();
    } else {
      step->playWithTap = true;
      auto* box = o->AddComponent<engine::BoxCollider>();
      box->SetSize(TapSpotSize);
      // Starts off, so that a tap before the step's turn finds nothing here.
      box->SetEnabled(false);
      step->_collider = box;
    }
    level->_detectors.push_back(step);
  }
  auto* item = Hidden("Item", root->transform(), Vector3(0, 1, 0));
  auto* revealed = item->AddComponent<SadUnboxing_RevealedObject>();
  revealed->_deltaToEulerValue = DeltaToEuler;
  revealed->_lerpValue = TurnLerp;
  auto* turnArea = Hidden("ItemTurnArea", root->transform(), Vector3(0, 0, ItemAreaZ));
  turnArea->AddComponent<engine::BoxCollider>()->SetSize(AreaSize);
  revealed->_input = turnArea->AddComponent<SadUnboxing_InputRevealedObject>();
  level->_revealedObject = revealed;
  level->_decision = BuildDecision(canvas, sheet);
  return level;
}

}  // namespace

GameObject* BuildSadUnboxingTemplate(Transform* parent) {
  auto* root = GameObject::Create("SadUnboxing", parent);
  root->SetActive(false);
  auto* manager = root->AddComponent<SadUnboxing_Minigame>();
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::SadUnboxing;
  manager->_endGameScore = 50;
  manager->_miniGameCamera = Authoring::GameCamera(root->transform(), CameraAt, CameraFieldOfView);
  auto* canvas = Authoring::GameCanvas(root->transform());
  manager->_miniGameCanvas = canvas;
  auto* gameplayObject = Child("Gameplay", root->transform());
  auto* gameplay = gameplayObject->AddComponent<SadUnboxing_Gameplay>();
  manager->_gameplay = gameplay;
  Child("Box", root->transform(), Vector3(0, 0.8f, 0));
  for (const auto& sheet : Levels()) gameplay->_levels.push_back(BuildLevel(gameplayObject->transform(), canvas->transform(), sheet));
  return root;
}

// Passes a builder and not a built tree, so each use of it makes a new one.
void RegisterSadUnboxingTemplate(const std::string& address) {
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildSadUnboxingTemplate(parent); });
}

// The record holds constants and function pointers; filling it builds and registers nothing.
// LevelCount has to agree with the number of sheets in Levels().
MiniGameModule SadUnboxingModule() {
  MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::SadUnboxing;
  module.RegisterTemplate = &RegisterSadUnboxingTemplate;
  module.LevelCount = SadUnboxingLevelCount;
  module.CanFail = true;
  module.AddPlayer = &AddPlayerTo<SadUnboxingPlayer, SadUnboxing_Minigame>;
  return module;
}

}  // namespace MiniGames::SadUnboxing
