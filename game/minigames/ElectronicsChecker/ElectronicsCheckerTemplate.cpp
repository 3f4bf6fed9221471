/*
 * Builds the whole electronics check in code. Registration stores a builder under an address; that
 * builder makes the root with its manager, camera, canvas, input area and ray plane, and gives the
 * manager one factory for each level sheet. A factory runs BuildLevel, which assembles the
 * customer, the device with its hints, the scanner and the hands under one level root. The parts
 * are wired through public fields, so a part has to exist before another can refer to it.
 */
#include "game/minigames/ElectronicsChecker/ElectronicsCheckerTemplate.h"

#include <functional>
#include <memory>

#include "game/minigames/ElectronicsChecker/ElectronicsCheckerHiddenHintBehaviour.h"
#include "game/minigames/ElectronicsChecker/ElectronicsCheckerLevelManager.h"
#include "game/minigames/ElectronicsChecker/ElectronicsCheckerMinigameManager.h"
#include "game/minigames/ElectronicsChecker/ElectronicsCheckerPlayer.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Collider.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/animation/AnimationEventHandlers.h"
#include "platform/engine/animation/AnimatorController.h"

namespace MiniGames::ElectronicsChecker_Minigame::ElectronicsCheckerScripts {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// ---- authored values (60 frames a second; the camera at (0, 1.5, -8) looks down +z at the
// device at the origin's height 1.5; the customer stands 5 units behind it) ----
const Vector3 CameraAt{0, 1.5f, -8};
constexpr float CameraFieldOfView = 60;
constexpr float IntroSeconds = 1;
constexpr float ClipSeconds = 0.3f;
const Vector3 DeviceAt{0, 1.5f, 0};
const Vector3 DeviceSize{2.2f, 1.0f, 0.6f};
const Vector3 CustomerAt{0, 1.5f, 5};
const Vector3 CustomerSize{2.4f, 3, 1};
constexpr float ForceAmount = 12;  // a thrown device reaches the customer in about 0.4 s
constexpr float DeltaAcceptValue = 25;
// A tool's half width of 0.2 plus this radius gives a reach of 0.3 along x. Midway between hints
// 0.7 apart, 0.35 from both, the tool touches neither.
constexpr float HintRadius = 0.1f;
// The tools' volumes reach through the device; hints 0.7 apart meet them one at a time.
const Vector3 ToolVolume{0.4f, 0.4f, 4};
// With a depth of 4 the tool's volume spans z -3.5 to 0.5. It therefore covers the hints at z 0,
// and dragging in x and y alone is enough to reach them.
constexpr float ToolZ = -1.5f;
// The scanner's and the hands' fill times; the scripted player reads them back from the tools to
// time its holds.
constexpr float ScanSeconds = 0.8f;
constexpr float FeelSeconds = 1.0f;
constexpr float MinX = -1.2f, MaxX = 1.2f, MinY = 0.8f, MaxY = 2.2f;
// Both rest positions lie outside the drag bounds and beside the device, whose half width is 1.1.
const Vector3 ScannerRest{3, -1, ToolZ};
const Vector3 HandsRest{-3, -1, ToolZ};
const Vector3 HandsEnd{0, -3, -4};
const Vector3 HintShowerAt{0, 2.6f, -0.5f};

using Authoring::AddAnimator;
using Authoring::Child;
using Authoring::Hidden;
using Authoring::TriggerController;

// A controller with one state and no transitions. The device's lights and the turntable use it,
// and they stop when their animator is disabled, not by a trigger.
std::shared_ptr<engine::AnimatorController> Loop(const char* name) {
  auto c = std::make_shared<engine::AnimatorController>(name);
  c->AddState(name, engine::AnimationClip::Create(name, 1, true));
  return c;
}

// A hand: "Idle" true while searching, "Found" at a felt hint.
std::shared_ptr<engine::AnimatorController> HandClips(const char* name) {
  auto c = TriggerController(name, "Rest", {"Found"}, ClipSeconds);
  c->AddBool("Idle");
  const int search = c->AddState("Search", engine::AnimationClip::Create("Search", 1, true));
  // State 0 is taken to be the "Rest" state that TriggerController was given. The two transitions
  // follow the bool, so a hand searches as long as "Idle" stays true.
  c->AddTransition(0, search).AddCondition(engine::AnimatorConditionMode::If, 0, "Idle");
  c->AddTransition(search, 0).AddCondition(engine::AnimatorConditionMode::IfNot, 0, "Idle");
  return c;
}

engine::BoxCollider* ToolTrigger(GameObject* tool) {
  auto* volume = tool->AddComponent<engine::BoxCollider>();
  volume->isTrigger = true;
  volume->SetSize(ToolVolume);
  // Starts disabled, so a tool at rest or on its way in meets no hint until its volume is enabled.
  volume->SetEnabled(false);
  return volume;
}

ElectronicsCheckerHiddenHintBehaviour* BuildHint(Transform* device, int index, const ElectronicsCheckerHintSheet& sheet) {
  // The sheet's position is relative to the device's centre: (-0.7, 0.2) on a device at height 1.5
  // becomes (-0.7, 1.7, 0).
  auto* o = Child(("Hint_" + std::to_string(index)).c_str(), device, Vector3(sheet.at.x, sheet.at.y, 0));
  // Keeps the hint out of ordinary ray casts; the tools find it through their trigger volumes.
  o->layer = engine::LayerMask::IgnoreRaycast;
  auto* volume = o->AddComponent<engine::SphereCollider>();
  volume->isTrigger = true;
  volume->SetRadius(HintRadius);
  auto* hint = o->AddComponent<ElectronicsCheckerHiddenHintBehaviour>();
  // Separate from the device's own flag: the console is fake, yet two of its three hints are not.
  hint->IsFake = sheet.fake;
  auto* indicator = Child("Indicator", o->transform());
  // Scale zero keeps the indicator unseen until something scales it up.
  indicator->transform()->SetLocalScale(Vector3(0.0f));
  auto controller = std::make_shared<engine::AnimatorController>("HintFill");
  controller->AddFloat(ElectronicsCheckerHiddenHintBehaviour::FillAmountParameter);
  const int state = controller->AddState("Fill", engine::AnimationClip::Create("Fill", 1));
  // The parameter, not the clock, drives the state's time. The clip has length 1, so a fill of 0.5
  // shows it half played.
  controller->State(state).timeParameter = ElectronicsCheckerHiddenHintBehaviour::FillAmountParameter;
  hint->_fillerAnimation = AddAnimator(indicator, controller);
  hint->_fillObjParent = indicator;
  return hint;
}

ElectronicsCheckerObjectBehaviour* BuildDevice(Transform* level, const ElectronicsCheckerLevelSheet& sheet, Transform* target) {
  // Placed 0.05 under the device: 1.5 - 0.55 is 0.95, and the device's underside is at 1.0. It is
  // a sibling and not the parent, so its spin is not passed on to the device.
  auto* turntable = Child("LazySusan", level, DeviceAt - Vector3(0, DeviceSize.y / 2 + 0.05f, 0));
  auto* o = Child("Device", level, DeviceAt);
  o->AddComponent<engine::BoxCollider>()->SetSize(DeviceSize);
  auto* body = o->AddComponent<engine::Rigidbody>();
  // Physics leaves the device in place until ThrowToCustomer clears this flag.
  body->isKinematic = true;
  auto* device = o->AddComponent<ElectronicsCheckerObjectBehaviour>();
  device->_body = body;
  device->_animation = AddAnimator(o, Loop("Lights"));
  device->_lazySusanAnimation = AddAnimator(turntable, Loop("Spin"));
  device->_forceAmount = ForceAmount;
  device->_deltaAcceptValue = DeltaAcceptValue;
  device->_targetPoint = target;
  device->IsFake = sheet.fake;
  // The front face is at z -0.3, half the depth of 0.6, so -0.31 puts the glows just in front of
  // it on the camera's side.
  for (const auto& [name, x] : {std::pair<const char*, float>{"Glow_Left", -0.8f}, {"Glow_Right", 0.8f}})
    device->_lightEffects.push_back(Child(name, o->transform(), Vector3(x, 0.4f, -0.31f))->AddComponent<engine::SpriteRenderer>());
  for (std::size_t i = 0; i < sheet.hints.size(); ++i)
    device->HintBehaviours.push_back(BuildHint(o->transform(), static_cast<int>(i), sheet.hints[i]));
  return device;
}

ElectronicsCheckerXrayController* BuildScanner(Transform* level) {
  auto* o = Child("XrayScanner", level, ScannerRest);
  // The start point below keeps the default rotation, so MoveToPose straightens this tilt while it
  // brings the scanner in.
  o->transform()->SetEulerAngles(Vector3(0, 0, 30));
  auto* scanner = o->AddComponent<ElectronicsCheckerXrayController>();
  scanner->_triggerVolume = ToolTrigger(o);
  scanner->_screenObject = Hidden("Picture", o->transform());
  scanner->_filler = Authoring::Gauge(o->transform(), "Idle", ElectronicsCheckerXrayController::IdleWeight);
  scanner->_fillTime = ScanSeconds;
  scanner->_realParticle = Authoring::Burst("RealParticle", o->transform());
  scanner->_fakeParticle = Authoring::Burst("FakeParticle", o->transform());
  // A child of the level and not of the scanner, so the target stays still while the scanner moves
  // towards it.
  scanner->_startPoint = Child("XrayStartPoint", level, Vector3(0, DeviceAt.y, ToolZ))->transform();
  scanner->_minX = MinX;
  scanner->_maxX = MaxX;
  scanner->_minY = MinY;
  scanner->_maxY = MaxY;
  return scanner;
}

ElectronicsCheckerHandsController* BuildHands(Transform* level) {
  auto* o = Child("Hands", level, HandsRest);
  o->transform()->SetEulerAngles(Vector3(0, 0, -30));
  auto* hands = o->AddComponent<ElectronicsCheckerHandsController>();
  hands->_triggerVolume = ToolTrigger(o);
  hands->_rightHand = AddAnimator(Child("RightHand", o->transform(), Vector3(0.3f, 0, 0)), HandClips("RightHand"));
  hands->_leftHand = AddAnimator(Child("LeftHand", o->transform(), Vector3(-0.3f, 0, 0)), HandClips("LeftHand"));
  hands->_parentAnimation = AddAnimator(o, TriggerController("Hands", "Rest", {"Found"}, ClipSeconds));
  // Attached to the level so that it does not move with the hands. At y 2.6 it sits above the
  // device, whose top is at 2.0.
  auto* shower = Hidden("HintShower", level, HintShowerAt);
  shower->transform()->SetLocalScale(Vector3(ElectronicsCheckerHandsController::HintShowerScale));
  hands->_hintShower = shower;
  hands->_fillTime = FeelSeconds;
  hands->_startPoint = Child("HandsStartPoint", level, Vector3(0, DeviceAt.y, ToolZ))->transform();
  // Below the device and closer to the camera than the start point; it also belongs to the level,
  // so it does not move with the hands.
  hands->_endPoint = Child("HandsEndPoint", level, HandsEnd)->transform();
  hands->_minX = MinX;
  hands->_maxX = MaxX;
  hands->_minY = MinY;
  hands->_maxY = MaxY;
  return hands;
}

GameObject* BuildLevel(Transform* parent, const ElectronicsCheckerLevelSheet& sheet) {
  auto* root = Child(sheet.name.c_str(), parent);
  auto* level = root->AddComponent<ElectronicsCheckerLevelManager>();
  auto* customerObject = Child("Customer", root->transform(), CustomerAt);
  customerObject->AddComponent<engine::BoxCollider>()->SetSize(CustomerSize);
  auto* customer = customerObject->AddComponent<ElectronicsCheckerCustomerBehaviour>();
  customer->_animation = AddAnimator(customerObject, TriggerController("Customer", "Waiting", {"Happy", "Sad"}, 1.0f));
  level->_customerBehaviour = customer;
  // A sibling of the device: the throw aims from the device's local position to this one's.
  auto* target = Child("TargetPoint", root->transform(), CustomerAt);
  // The target must exist first, because the device stores its transform. From (0, 1.5, 0) to (0,
  // 1.5, 5) the normalized throw direction is (0, 0, 1), straight back at the customer.
  level->_objectBehaviour = BuildDevice(root->transform(), sheet, target->transform());
  level->_xrayController = BuildScanner(root->transform());
  level->_handsController = BuildHands(root->transform());
  return root;
}

}  // namespace

const std::vector<ElectronicsCheckerLevelSheet>& ElectronicsCheckerLevels() {
  // The order sets the level index, and index 0 is the one the scripted player flicks by default.
  // In each sheet the device is fake exactly when at least one hint is; keep this in new sheets,
  // or the hints will contradict the right call.
  static const std::vector<ElectronicsCheckerLevelSheet> levels = {
      {"Level_RealPhone", false, {{{-0.7f, 0.2f}, false}, {{0.7f, -0.2f}, false}}},
      {"Level_FakeConsole", true, {{{-0.7f, 0.2f}, false}, {{0.0f, -0.2f}, true}, {{0.7f, 0.2f}, false}}},
      {"Level_FakeTablet", true, {{{0.35f, 0.0f}, true}}},
  };
  return levels;
}

GameObject* BuildElectronicsCheckerTemplate(Transform* parent, const std::vector<ElectronicsCheckerLevelSheet>& levels) {
  auto* root = GameObject::Create("ElectronicsChecker", parent);
  // Inactive while it is assembled, so that no component starts before its references are set. It
  // is also returned inactive, and activating it is left to the caller.
  root->SetActive(false);
  auto* manager = root->AddComponent<ElectronicsCheckerMinigameManager>();
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::ElectronicsChecker;
  manager->_endGameScore = 50;

  auto* camera = Authoring::GameCamera(root->transform(), CameraAt, CameraFieldOfView);
  manager->_camera = camera;
  // Ties the end of the intro to the manager's ShowObject, which starts play. The manager keeps
  // the animator to trigger "Exit" on it at the decision stage.
  manager->_camAnimation = Authoring::AddCameraIntro<&ElectronicsCheckerMinigameManager::ShowObject>(camera, manager, IntroSeconds,
                                                                                                     ElectronicsCheckerMinigameManager::ShowObjectEvent, ClipSeconds);

  manager->_canvas = Authoring::GameCanvas(root->transform());
  auto* canvas = manager->_canvas->transform();
  // The manager hands this one input source to the level.
  manager->_genericInput = Authoring::DragArea(canvas);
  auto* decision = Authoring::Element("DecisionStage", canvas, {0, 0}, {1080, 1920});
  // The arrows mirror the device's rule for a release: throw in the upper half, take in the lower.
  Authoring::Element("ThrowArrow", decision->transform(), {0, 600}, {200, 300});
  Authoring::Element("TakeArrow", decision->transform(), {0, -600}, {200, 300});
  // There is no trigger for leaving, because OnFinish hides the stage by scaling it to zero.
  manager->_decisionStageUI = AddAnimator(decision, TriggerController("DecisionStage", "Hidden", {"Enter"}, ClipSeconds));
  // At z 0.5 the plane lies behind the device, whose back face is at 0.3. The manager passes it to
  // the level in Initialize.
  manager->_rayPlane = Child("RayPlane", root->transform(), Vector3(0, DeviceAt.y, 0.5f));

  // Each factory captures its sheet by value, so it still works after the caller's list is gone.
  // The entries keep the list's order, which makes a sheet's position its level index.
  for (const auto& sheet : levels)
    manager->_levelTemplates.push_back({std::string(ElectronicsCheckerTemplateAddress) + "/" + sheet.name,
                                        [sheet](Transform* levelParent) { return BuildLevel(levelParent, sheet); }});
  return root;
}

void RegisterElectronicsCheckerTemplate(const std::string& address) {
  // No levels are passed, so the default of the builder's second parameter applies.
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildElectronicsCheckerTemplate(parent); });
}

MiniGameModule ElectronicsCheckerModule() {
  MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::ElectronicsChecker;
  module.RegisterTemplate = &RegisterElectronicsCheckerTemplate;
  // Counted from the authored sheets, so a sheet added there raises the count without a change
  // here.
  module.LevelCount = static_cast<int>(ElectronicsCheckerLevels().size());
  // Agrees with the manager's HasFailScreen: a wrong call leads to the second-chance popup.
  module.CanFail = true;
  module.AddPlayer = &AddPlayerTo<ElectronicsCheckerPlayer, ElectronicsCheckerMinigameManager>;
  return module;
}

}  // namespace MiniGames::ElectronicsChecker_Minigame::ElectronicsCheckerScripts
