/*
 * Builds the robot-vacuum game's object tree in code and hands out builders for it.
 * BuildRoombaRopeTemplate makes the shared parts and stores one builder per level sheet; calling
 * that runs BuildLevel, which in turn stores a builder for the robot, so level and robot are made
 * only when asked for. The builders hold references to the sheets in Levels(), which is why that
 * list is static and constant. The code adds components and wires their fields to each other;
 * running the game is left to them.
 */
#include "game/minigames/RoombaRope/RoombaRopeTemplate.h"

#include <functional>
#include <memory>
#include <string>

#include "game/minigames/MiniGameAuthoring.h"
#include "game/minigames/RoombaRope/RoombaRopeLevelManager.h"
#include "game/minigames/RoombaRope/RoombaRopeMinigameManager.h"
#include "game/minigames/RoombaRope/RoombaRopePlayer.h"
#include "game/minigames/RoombaRope/RoombaRope_RopeSlotBehaviour.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Collider.h"
#include "platform/engine/animation/AnimationEventHandlers.h"
#include "platform/engine/ui/Button.h"

namespace MiniGames::RoombaRope_Minigame::RoombaRopeScripts {

using Authoring::AddAnimator;
using Authoring::Child;
using Authoring::TriggerController;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// ---- authored values (60 frames a second; world units; the canvas is 1080 x 1920) ----
const Vector3 CustomerViewAt{0, 3, -6}, CustomerViewAngles{15, 0, 0};
const Vector3 PlatformViewAt{0, 7, -4}, PlatformViewAngles{60, 0, 0};
const Vector3 CustomerAt{0, 0, 3};
constexpr float EnterSeconds = 1.0f;
constexpr float ReactionSeconds = 0.5f;
// The robot: on the platform's middle, or lifted before the camera for inspection.
const Vector3 TableAt{0, 0.1f, 0};
const Vector3 InspectAt{0, 2, -3.5f};
constexpr float DriveBound = 2;
constexpr float SuctionRadius = 0.6f;
constexpr float VacuumSeconds = 0.3f;
// The heads rest at the back of the open robot, a slot of each kind at the front, in another
// order; a drag of 100 pixels moves a head one unit (x against the finger).
constexpr float HeadRestZ = -0.4f, SlotZ = 0.4f, HeadSpacing = 0.6f, HeadSize = 0.2f;
// These bounds must reach every slot. Three heads put the outer slots at x -0.6 and 0.6 and z 0.4,
// inside 1 and 0.6; four would still fit at 0.9.
constexpr float HeadBoundX = 1, HeadBoundZ = 0.6f;
const Vector3 CoverAt{0, 0.3f, 0};
// The dirt spots, each with two or three looks.
const Vector3 DirtAt[] = {{-1, 0.1f, -1}, {1, 0.1f, -1}, {0, 0.1f, 1.2f}, {-1.3f, 0.1f, 0.9f}, {1.3f, 0.1f, 0.6f}};
// Parallel to DirtAt: BuildDirt reads both with one index, so a new spot needs an entry in each.
const int DirtLooks[] = {2, 3, 2, 3, 3};
constexpr float DirtRadius = 0.15f;
constexpr float BlowForce = 300;
const Vector2 ButtonSize{300, 170};
constexpr float ButtonX = 250, ButtonY = -700;
constexpr float ButtonClipSeconds = 0.3f;

// Must hold RoombaRopeLevelCount sheets, since RoombaRopeLevel wraps by that constant and not by
// the size. The kinds within one sheet must differ: a head accepts any slot of its kind but glides
// to its own seat, so a repeated kind could touch one slot and land in another.
const std::vector<RoombaRopeLevelSheet>& Levels() {
  static const std::vector<RoombaRopeLevelSheet> levels = {{"AQa", false, {RopeType::Type1, RopeType::Type2}},
                                                           {"AQb", true, {RopeType::Type1, RopeType::Type2, RopeType::Type3}}};
  return levels;
}

engine::ParticleSystem* Particles(const char* name, Transform* parent) {
  auto* p = Child(name, parent)->AddComponent<engine::ParticleSystem>();
  p->main.playOnAwake = false;
  p->main.duration = 1;
  p->main.startLifetime = 0.5f;
  p->emission.rateOverTime = 20;
  return p;
}

// Spreads count places evenly about x = 0: two heads rest at -0.3 and 0.3, three at -0.6, 0 and
// 0.6. The index becomes a float before the subtraction, which in unsigned arithmetic would wrap
// below zero.
float HeadX(std::size_t i, std::size_t count) { return (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * HeadSpacing; }

GameObject* BuildRobot(Transform* parent, const RoombaRopeLevelSheet& sheet) {
  auto* root = Child("Robot", parent);
  auto* robot = root->AddComponent<RoombaRopeRobotController>();
  robot->IsFake = sheet.fake;
  // The two poses hang from the root and not from Body, so they stay where they are when Body
  // moves between them.
  robot->_onTableTransform = Child("OnTable", root->transform(), TableAt)->transform();
  robot->_onInspectTransform = Child("OnInspect", root->transform(), InspectAt)->transform();
  auto* body = Child("Body", root->transform(), TableAt);
  robot->_moveBodyParent = body;
  robot->_coverParent = Child("Cover", body->transform(), CoverAt);
  robot->_fan1 = Child("Fan1", body->transform(), Vector3(-0.4f, -0.05f, 0.3f))->transform();
  robot->_fan2 = Child("Fan2", body->transform(), Vector3(0.4f, -0.05f, 0.3f))->transform();
  robot->VacuumCenter = Child("VacuumCenter", body->transform())->transform();
  robot->VacuumSpeed = VacuumSeconds;
  robot->_minX = robot->_minY = -DriveBound;
  robot->_maxX = robot->_maxY = DriveBound;
  // A child of Body, so the suction volume and its particles travel with the robot.
  auto* suction = Child("Suction", body->transform());
  auto* volume = suction->AddComponent<engine::SphereCollider>();
  volume->SetRadius(SuctionRadius);
  volume->isTrigger = true;
  auto* vacuum = suction->AddComponent<RoombaRope_VacuumTrigger>();
  vacuum->_robotController = robot;
  vacuum->_trigger = volume;
  vacuum->_fakeParticle = Particles("Blow", suction->transform());
  vacuum->_realParticle = Particles("Suck", suction->transform());
  robot->_vacuumTrigger = vacuum;

  auto* inside = Child("Inside", body->transform());
  const std::size_t count = sheet.heads.size();
  for (std::size_t i = 0; i < count; ++i) {
    const RopeType type = sheet.heads[i];
    // Each head's slot lies across from another head's place.
    const float slotX = HeadX(count - 1 - i, count);
    // The slots run in the heads' order reversed: of two, head 0 rests at x -0.3 and its slot is
    // at 0.3; of three, the outer two swap sides and the middle one keeps x = 0.
    auto* slotObject = Child(("Slot_" + std::to_string(i)).c_str(), inside->transform(), Vector3(slotX, 0, SlotZ));
    auto* slotVolume = slotObject->AddComponent<engine::BoxCollider>();
    slotVolume->SetSize(Vector3(HeadSize));
    slotVolume->isTrigger = true;
    slotObject->AddComponent<RoombaRope_RopeSlotBehaviour>()->RopeType = type;

    auto* headObject = Child(("Head_" + std::to_string(i)).c_str(), inside->transform(), Vector3(HeadX(i, count), 0, HeadRestZ));
    // Solid, so that a finger's ray finds it; the slots' volumes are the triggers.
    headObject->AddComponent<engine::BoxCollider>()->SetSize(Vector3(HeadSize));
    headObject->AddComponent<MiniGameSystem::Input::GenericInputHandler>();
    auto* head = headObject->AddComponent<RoombaRope_RopeHeadController>();
    head->RopeType = type;
    // A sibling of the head, because the head reads the seat's local position and moves there in
    // its own local space. It repeats the slot's coordinates, so the head ends up in the slot's
    // middle.
    head->_targetFitPos = Child(("Seat_" + std::to_string(i)).c_str(), inside->transform(), Vector3(slotX, 0, SlotZ))->transform();
    // The Y pair bounds z here: OnDrag clamps the head's z with _minY and _maxY and leaves its
    // height as built.
    head->_minX = -HeadBoundX, head->_maxX = HeadBoundX, head->_minY = -HeadBoundZ, head->_maxY = HeadBoundZ;
    head->_lerpMultiplier = 1;
    robot->_headControllers.push_back(head);
  }
  return root;
}

RoombaRopeDirtBehaviour* BuildDirt(Transform* parent, std::size_t index) {
  auto* o = Child(("Dirt_" + std::to_string(index)).c_str(), parent, DirtAt[index]);
  o->AddComponent<engine::SphereCollider>()->SetRadius(DirtRadius);
  auto* body = o->AddComponent<engine::Rigidbody>();
  body->isKinematic = true;
  body->useGravity = false;  // blown along the platform, which has no body of its own
  body->drag = 3;
  auto* dirt = o->AddComponent<RoombaRopeDirtBehaviour>();
  dirt->_rigidbody = body;
  dirt->_expForce = BlowForce;
  for (int look = 0; look < DirtLooks[index]; ++look) dirt->_dirts.push_back(Child(("Look_" + std::to_string(look)).c_str(), o->transform()));
  return dirt;
}

GameObject* BuildLevel(Transform* parent, const RoombaRopeLevelSheet& sheet) {
  auto* root = Child(sheet.name, parent);
  auto* level = root->AddComponent<RoombaRopeLevelManager>();
  // The level stores only an address, such as MiniGames/RoombaRope/AQa/Robot, and a builder for
  // the robot. The sheet is captured by reference and outlives this call as part of Levels().
  level->_robotControllerTemplate = {std::string(RoombaRopeTemplateAddress) + "/" + sheet.name + "/Robot",
                                     [&sheet](Transform* robotParent) { return BuildRobot(robotParent, sheet); }};
  auto* customerObject = Child("Customer", root->transform(), CustomerAt);
  auto* customer = customerObject->AddComponent<RoombaRopeCustomerBehaviour>();
  // The trigger names must match ToString(AnimType) letter for letter, so a new reaction needs its
  // name here too.
  auto controller = TriggerController("Customer", "Waiting", {"Enter", "Happy_True", "Sad_True", "Happy_False", "Sad_False"}, ReactionSeconds);
  // The clip is taken by reference, so the assignment below changes the controller's own state.
  // Enter gets a clip of 1 second with an event at its very end, which tells the customer that it
  // has arrived.
  auto& enter = controller->State(controller->StateIndex("Enter")).clip;
  enter = engine::AnimationClip::Create("Enter", EnterSeconds);
  enter->AddEvent(EnterSeconds, "ObjectPlaced");
  customer->_animator = AddAnimator(customerObject, controller);
  // The handler keeps a Ref and tests it, so an event that comes after the customer is gone calls
  // nothing.
  engine::Ref<RoombaRopeCustomerBehaviour> owner(customer);
  engine::AnimationEventHandlers::Register(customerObject, "ObjectPlaced", customer, std::function<void()>([owner] {
                                             if (owner) owner->ObjectPlaced();
                                           }));
  level->_customerBehaviour = customer;
  auto* platform = Child("Platform", root->transform());
  for (std::size_t i = 0; i < std::size(DirtAt); ++i) level->_dirtBehaviours.push_back(BuildDirt(platform->transform(), i));
  level->_clickTutorial = AddAnimator(Child("ClickTutorial", root->transform()), TriggerController("ClickTutorial", "Hidden", {"Enter", "Exit"}, 0.3f));
  level->_dragUpTutorial = AddAnimator(Child("DragUpTutorial", root->transform()), TriggerController("DragUpTutorial", "Hidden", {"Enter", "Exit"}, 0.3f));
  return root;
}

}  // namespace

// Wraps any level number, negative ones included, onto the sheets: 5 gives 5 % 2 = 1, and -1 gives
// -1 % 2 = -1, then -1 + 2 = 1, so both pick AQb.
const RoombaRopeLevelSheet& RoombaRopeLevel(int level) {
  const auto& levels = Levels();
  return levels[static_cast<std::size_t>(((level % RoombaRopeLevelCount) + RoombaRopeLevelCount) % RoombaRopeLevelCount)];
}

GameObject* BuildRoombaRopeTemplate(Transform* parent) {
  auto* root = GameObject::Create("RoombaRope", parent);
  root->SetActive(false);
  auto* manager = root->AddComponent<RoombaRopeMinigameManager>();
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::RoombaRope;
  manager->_endGameScore = 50;
  // The camera starts in the customer view: CamFocusOnCustomer below gets the same position and
  // angles.
  auto* camera = Authoring::GameCamera(root->transform(), CustomerViewAt, 60);
  camera->transform()->SetEulerAngles(CustomerViewAngles);
  manager->_camera = camera;
  auto* customerView = Child("CamFocusOnCustomer", root->transform(), CustomerViewAt);
  customerView->transform()->SetEulerAngles(CustomerViewAngles);
  manager->_camFocusOnCustomer = customerView->transform();
  auto* platformView = Child("CamFocusOnPlatform", root->transform(), PlatformViewAt);
  platformView->transform()->SetEulerAngles(PlatformViewAngles);
  manager->_camFocusOnPlatform = platformView->transform();
  manager->_canvas = Authoring::GameCanvas(root->transform());
  manager->_genericInputHandler = Authoring::DragArea(manager->_canvas->transform());
  const auto panel = Authoring::BuildDecisionPanel("EndDecisionStage", manager->_canvas->transform(), ButtonSize, ButtonX, ButtonY, ButtonClipSeconds);
  manager->_endDecisionStageAnimator = panel.animator;
  Authoring::AddDecisionClicks<&RoombaRopeMinigameManager::OnButtonClicked>(panel, manager);
  // Level addresses come from the constant RoombaRopeTemplateAddress, so they stay the same even
  // when the template itself is registered under another address.
  for (const auto& sheet : Levels())
    manager->_levelTemplates.push_back({std::string(RoombaRopeTemplateAddress) + "/" + sheet.name,
                                        [&sheet](Transform* levelParent) { return BuildLevel(levelParent, sheet); }});
  return root;
}

void RegisterRoombaRopeTemplate(const std::string& address) {
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildRoombaRopeTemplate(parent); });
}

// RegisterTemplate is set from a function pointer, which does not carry the declaration's default
// address: whoever calls it has to pass one.
MiniGameModule RoombaRopeModule() {
  MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::RoombaRope;
  module.RegisterTemplate = &RegisterRoombaRopeTemplate;
  module.LevelCount = RoombaRopeLevelCount;
  module.CanFail = true;
  module.AddPlayer = &AddPlayerTo<RoombaRopePlayer, RoombaRopeMinigameManager>;
  return module;
}

}  // namespace MiniGames::RoombaRope_Minigame::RoombaRopeScripts
