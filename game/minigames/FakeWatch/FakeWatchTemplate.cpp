/*
 * Builds the watch inspection's object tree in code and wires its components to each other by
 * reference. The gameplay gets the records, the panel and the level; the level gets the bands and
 * the stages; the stages get the watch's shared animator, its behaviours and the parts. The whole
 * tree hangs under an inactive root. Registration hands this builder to the asset registry under
 * an address, and the module record lets the list of mini-games reach the registration, the level
 * count and the scripted player.
 */
#include "game/minigames/FakeWatch/FakeWatchTemplate.h"

#include <memory>
#include <string>
#include <vector>

#include "game/framework/animation/AnimEventTriggerDetector.h"
#include "game/minigames/FakeWatch/FakeWatchPlayer.h"
#include "game/minigames/FakeWatch/FakeWatch_DragObjects.h"
#include "game/minigames/FakeWatch/FakeWatch_Gameplay.h"
#include "game/minigames/FakeWatch/FakeWatch_InputController.h"
#include "game/minigames/FakeWatch/FakeWatch_Level.h"
#include "game/minigames/FakeWatch/FakeWatch_Minigame.h"
#include "game/minigames/FakeWatch/FakeWatch_MotionBehaviour.h"
#include "game/minigames/FakeWatch/FakeWatch_RealOrFakeState.h"
#include "game/minigames/FakeWatch/FakeWatch_RotateBehaviour.h"
#include "game/minigames/FakeWatch/FakeWatch_Stage.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Collider.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace MiniGames::FakeWatch {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// ---- authored values (60 frames a second; the camera sees about 4.2 x 7.5 units at the
// parts' plane) ----
constexpr float MotionDuration = 1.5f;
// Serves as both the length of the closing clip and the time of its event, so the event stays at
// the clip's very end when this changes.
constexpr float StageTwoSeconds = 0.5f;
constexpr float DistanceToAccept = 0.35f;
constexpr float TargetTime = 3;
constexpr float PanelClipSeconds = 0.4f;
const Vector3 CameraPosition{0, 3.5f, -10};
// Sharing the parts' plane matters because the acceptance test uses the full 3D distance: a gap in
// depth would count against every part, however well it was aimed.
const Vector3 WatchPosition{0, 4.2f, FakeWatch_DragObjects::PlaneZ};
constexpr float ReferenceWidth = 1080, ReferenceHeight = 1920;

// The two positions use different spaces. Crown's place at local y 0.3 is at 4.2 + 0.3 = 4.5 in
// the world, while its start is used as written. Keep places inside the drag bounds (x -1.5 to
// 1.5, y 1 to 6), since a dragged part's target is clamped to them.
struct PartSheet {
  const char* name;
  Vector3 place;  // on the watch
  Vector3 start;  // world, on the parts' plane
};

// Built on the first call and kept, so the returned reference stays valid. The order here becomes
// the order of the reveal stage's drag list.
const std::vector<PartSheet>& Parts() {
  static const std::vector<PartSheet> parts = {
      {"Crown", {0.9f, 0.3f, 0}, {-1.2f, 1.6f, FakeWatch_DragObjects::PlaneZ}},
      {"Glass", {0, 0.6f, 0}, {0, 1.4f, FakeWatch_DragObjects::PlaneZ}},
      {"Back", {0, -0.7f, 0}, {1.2f, 1.6f, FakeWatch_DragObjects::PlaneZ}},
  };
  return parts;
}

// Each record is the truth of the watch and a band index. The index must be one of the bands built
// below (0 to 2), or the level logs an error and shows no band.
const std::vector<FakeWatch_Gameplay::LevelData>& Records() {
  static const std::vector<FakeWatch_Gameplay::LevelData> records = {{true, 0}, {false, 1}, {false, 2}};
  return records;
}

GameObject* Child(const std::string& name, Transform* parent, const Vector3& localPosition = Vector3(0.0f)) {
  auto* o = GameObject::Create(name, parent);
  o->transform()->SetLocalPosition(localPosition);
  return o;
}

GameObject* Hidden(const std::string& name, Transform* parent, const Vector3& localPosition = Vector3(0.0f)) {
  auto* o = Child(name, parent, localPosition);
  o->SetActive(false);
  return o;
}

GameObject* Element(const std::string& name, Transform* parent, const Vector2& at, const Vector2& size) {
  auto* o = GameObject::Create(name, parent);
  auto* rect = o->AddComponent<engine::RectTransform>();
  rect->SetAnchoredPosition(at);
  rect->SetSizeDelta(size);
  return o;
}

// States entered by triggers of the same name from any state.
std::shared_ptr<engine::AnimatorController> TriggerController(const std::string& name, const std::vector<std::string>& triggers,
                                                              float clipSeconds) {
  auto c = std::make_shared<engine::AnimatorController>(name);
  c->AddState("Idle", engine::AnimationClip::Create("Idle", clipSeconds, true));
  for (const auto& trigger : triggers) {
    c->AddTrigger(trigger);
    const int state = c->AddState(trigger, engine::AnimationClip::Create(trigger, clipSeconds));
    // The source -1 stands for any state, so a trigger works whatever is playing. No transition
    // leads back to Idle.
    c->AddTransition(-1, state).AddCondition(engine::AnimatorConditionMode::If, 0, trigger);
  }
  return c;
}

// The watch's animation: the scrubbed opening (a pose, no events), its closing clip ending
// in the parameterless event, and the placed-parts clip.
std::shared_ptr<engine::AnimatorController> WatchController() {
  auto c = std::make_shared<engine::AnimatorController>("Watch");
  c->AddFloat(FakeWatch_MotionBehaviour::MotionTimeParameter);
  const int scrub = c->AddState("Scrub", engine::AnimationClip::Create("Scrub", 1));
  // The opening follows this float instead of the clock, which lets scrubbing set how far the
  // watch has opened.
  c->State(scrub).timeParameter = FakeWatch_MotionBehaviour::MotionTimeParameter;
  c->AddTrigger("StageTwo");
  auto closing = engine::AnimationClip::Create("StageTwo", StageTwoSeconds);
  closing->AddEvent(StageTwoSeconds, "OnAnimEventNonParam");
  const int two = c->AddState("StageTwo", closing);
  c->AddTransition(-1, two).AddCondition(engine::AnimatorConditionMode::If, 0, "StageTwo");
  c->AddTrigger("StageThree");
  const int three = c->AddState("StageThree", engine::AnimationClip::Create("StageThree", 0.6f));
  c->AddTransition(-1, three).AddCondition(engine::AnimatorConditionMode::If, 0, "StageThree");
  return c;
}

engine::Animator* AddAnimator(GameObject* o, std::shared_ptr<engine::AnimatorController> controller) {
  auto* a = o->AddComponent<engine::Animator>();
  a->SetController(std::move(controller));
  return a;
}

// A touch source covering the view behind the watch.
template <class T>
T* TouchSource(const char* name, Transform* parent, bool shown) {
  // At z 2 the source lies behind the watch plane at -3.5, so a ray from the camera meets an
  // enabled part before it. It is 12 units from the camera, where the view is about 13.9 high and
  // 7.8 wide, well within the 30 by 30 box.
  auto* o = Child(name, parent, Vector3(0, CameraPosition.y, 2));
  o->AddComponent<engine::BoxCollider>()->SetSize(Vector3(30, 30, 0.1f));
  o->SetActive(shown);
  return o->template AddComponent<T>();
}

FakeWatch_RealOrFakeState* BuildPanel(Transform* canvas) {
  auto* panel = Element("RealOrFake", canvas, Vector2(0, -600), Vector2(1000, 400));
  // Stays hidden until StartFakeRealStage activates it; the scripted player takes its becoming
  // active as the sign to decide.
  panel->SetActive(false);
  auto* state = panel->AddComponent<FakeWatch_RealOrFakeState>();
  auto button = [&](const char* name, float x) {
    auto* o = Element(name, panel->transform(), Vector2(x, 0), Vector2(400, 220));
    o->AddComponent<engine::Image>();
    return o->AddComponent<engine::Button>();
  };
  // With a width of 400, Real spans -450 to -50 and Fake 50 to 450. That leaves a gap of 100
  // between them and keeps both inside the panel's 1000.
  state->_real = button("Real", -250);
  state->_fake = button("Fake", 250);
  // The names must match the triggers set by code; FakeWatch_Gameplay sets "Gone" when the verdict
  // is in.
  state->_anim = AddAnimator(panel, TriggerController("RealOrFake", {"RealTap", "FakeTap", "Gone"}, PanelClipSeconds));
  return state;
}

}  // namespace

GameObject* BuildFakeWatchTemplate(Transform* parent) {
  auto* root = GameObject::Create("FakeWatch", parent);
  // Deactivated before any component is added, so the tree is not live while its references are
  // still empty.
  root->SetActive(false);
  auto* manager = root->AddComponent<FakeWatch_Minigame>();
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::FakeWatch;
  manager->_endGameScore = 50;

  auto* cameraObject = Child("MiniGameCamera", root->transform(), CameraPosition);
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  // From z -10 to the parts' plane is 6.5 units, so the view there is 2 x 6.5 x tan 30°, about 7.5
  // high. Around y 3.5 that shows -0.25 to 7.25, which takes in the whole drag range.
  camera->fieldOfView = 60;
  camera->depth = 1;
  cameraObject->AddComponent<engine::PhysicsRaycaster>();
  manager->_miniGameCamera = camera;
  auto* camAnimation = AddAnimator(cameraObject, TriggerController("MiniGameCamera", {"Zoom"}, 0.8f));

  auto* canvasObject = Element("Canvas", root->transform(), Vector2(0.0f), Vector2(ReferenceWidth, ReferenceHeight));
  auto* canvas = canvasObject->AddComponent<engine::Canvas>();
  canvas->sortingOrder = 10;
  manager->_miniGameCanvas = canvas;

  auto* gameplayObject = Child("Gameplay", root->transform());
  auto* gameplay = gameplayObject->AddComponent<FakeWatch_Gameplay>();
  gameplay->_datas = Records();
  gameplay->_fakeReal = BuildPanel(canvasObject->transform());
  manager->_gameplay = gameplay;

  auto* levelObject = Child("Level", gameplayObject->transform());
  auto* level = levelObject->AddComponent<FakeWatch_Level>();
  gameplay->_levelObject = level;

  // The watch: scrubbed, then turned; its bands and the parts' places ride on it.
  auto* watch = Child("Watch", levelObject->transform(), WatchPosition);
  auto* watchAnimator = AddAnimator(watch, WatchController());
  // Sits on the same object as the animator whose closing clip carries the event, and is handed to
  // the motion behaviour below.
  auto* detector = watch->AddComponent<MiniGameSystem::Animation::AnimEventTriggerDetector>();
  // All bands start hidden, and InitLevel shows the one the record names. Adding a record with a
  // new index needs another band here.
  for (int band = 0; band < 3; ++band) level->_bandrols.push_back(Hidden("Band_" + std::to_string(band), watch->transform()));

  // Scrub.
  auto* kaktirObject = Child("Stage_Kaktir", levelObject->transform());
  auto* kaktir = kaktirObject->AddComponent<FakeWatch_KaktirStage>();
  kaktir->_tutor = Hidden("Tutor", kaktirObject->transform());
  auto* motion = watch->AddComponent<FakeWatch_MotionBehaviour>();
  motion->_animator = watchAnimator;
  motion->_detector = detector;
  motion->_motionDuration = MotionDuration;
  motion->_input = TouchSource<FakeWatch_InputController>("ScrubArea", levelObject->transform(), true);
  kaktir->_motion = motion;

  // Placing.
  auto* revealObject = Child("Stage_Reveal", levelObject->transform());
  auto* reveal = revealObject->AddComponent<FakeWatch_RevealStage>();
  reveal->_tutor = Hidden("Tutor", revealObject->transform());
  reveal->_watchAnimation = watchAnimator;
  for (const auto& sheet : Parts()) {
    // The place is a child of the watch and moves with it, while the part starts under the level
    // and stays free of the watch until it is accepted.
    auto* placeObject = Child(std::string("Place_") + sheet.name, watch->transform(), sheet.place);
    auto* place = placeObject->AddComponent<FakeWatch_ObjectPlace>();
    // An accepted part is reparented to this point and moved to local zero, so from then on it
    // turns with the watch.
    place->correctPoint = Child("CorrectPoint", placeObject->transform())->transform();
    auto* partObject = Child(std::string("Part_") + sheet.name, levelObject->transform());
    partObject->transform()->SetPosition(sheet.start);
    auto* area = partObject->AddComponent<engine::BoxCollider>();
    area->SetSize(Vector3(0.8f, 0.8f, 0.4f));
    // The part cannot be picked up until EnableControl switches its area on.
    area->SetEnabled(false);
    auto* part = partObject->AddComponent<FakeWatch_DragObjects>();
    part->_place = place;
    part->_touchArea = area;
    part->_distanceToAccept = DistanceToAccept;
    reveal->_dragObjects.push_back(part);
  }

  // Turning.
  auto* rotateObject = Child("Stage_Rotate", levelObject->transform());
  auto* rotate = rotateObject->AddComponent<FakeWatch_RotateStage>();
  rotate->_tutor = Hidden("Tutor", rotateObject->transform());
  rotate->_card = Hidden("Card", levelObject->transform(), Vector3(-1.2f, 6.5f, -2));
  rotate->_camAnimation = camAnimation;
  rotate->_targetTime = TargetTime;
  auto* turning = watch->AddComponent<FakeWatch_RotateBehaviour>();
  // Unlike the scrub area, the joystick starts hidden, so the two full-view sources do not compete
  // for touches from the outset.
  turning->_input = TouchSource<FakeWatch_RatioInputController>("Joystick", levelObject->transform(), false);
  rotate->_watch = turning;

  // The order is fixed: the level uses the WatchStages value as the index into this list.
  level->_stages = {kaktir, reveal, rotate};
  return root;
}

void RegisterFakeWatchTemplate(const std::string& address) {
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildFakeWatchTemplate(parent); });
}

MiniGameModule FakeWatchModule() {
  MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::FakeWatch;
  // A function pointer carries no default argument, so whoever calls through it must pass the
  // address.
  module.RegisterTemplate = &RegisterFakeWatchTemplate;
  module.LevelCount = FakeWatchLevelCount;
  module.CanFail = true;
  module.AddPlayer = &AddPlayerTo<FakeWatchPlayer, FakeWatch_Minigame>;
  return module;
}

}  // namespace MiniGames::FakeWatch
