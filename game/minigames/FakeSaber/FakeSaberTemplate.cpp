/*
 * Builds the packing game's object tree in code and registers that builder under an asset address.
 * The root is switched off first, then the manager, controller, camera, canvas and animators are
 * added and wired through their public fields. The level is only handed over as a function, so its
 * places and objects are made when that function is called. Level content sits in plain sheets,
 * which are turned into nodes with colliders and components. Events in the box's clips call back
 * into the controller to show and hide the objects.
 */
#include "game/minigames/FakeSaber/FakeSaberTemplate.h"

#include <functional>
#include <memory>
#include <vector>

#include "game/framework/input/GenericInputHandler.h"
#include "game/minigames/FakeSaber/FakeSaberMiniGameManager.h"
#include "game/minigames/FakeSaber/FakeSaberPlayer.h"
#include "game/minigames/FakeSaber/ObjectDrag.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Collider.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/animation/AnimationEventHandlers.h"
#include "platform/engine/animation/AnimatorController.h"

namespace MiniGames::FakeSaber_Minigame::FakeSaberScripts {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// ---- authored values (60 frames a second; the places on the plane z = 0, the ground y = 0) ----
const Vector3 CameraAt{-0.7f, 2.3f, -7};  // the lying objects well above the screen's bottom
constexpr float CameraFieldOfView = 50;
constexpr float StartSeconds = 0.6f;  // the start clip shows the objects at its end, before the arming
constexpr float OutroSeconds = 1.0f;
const Vector3 PlaceVolume{0.4f, 0.4f, 0.6f};
constexpr float ObjectVolumeRadius = 0.15f;
// ObjectDrag::Init adds HoldDepth to an object's resting z: with the level at the origin, -0.2 +
// 0.2 = 0, the plane of the places. Both sides use the same constant, so changing it keeps them in
// step.
constexpr float RestZ = -ObjectDrag::HoldDepth;  // held at the places' depth

using Authoring::AddAnimator;
using Authoring::Child;
using Authoring::Hidden;
using Authoring::TriggerController;

// ---- level content ----

struct PlaceSheet {
  ObjectType type;
  Vector3 at;
};
struct ObjectSheet {
  ObjectType type;
  // Only x is authored; BuildObject derives the height from the size and takes the depth from
  // RestZ.
  float restX;
  Vector3 size;
};
struct LevelSheet {
  const char* name;
  std::vector<PlaceSheet> places;
  std::vector<ObjectSheet> objects;
};

const LevelSheet& LevelANa() {
  using enum ObjectPlacesController::ObjectType;
  // Static, so the reference and the name stay valid for the level function that uses them later.
  // The shapes must balance: two Short, one Fat and one Long on both sides, or a place would stay
  // empty. Places should also lie within ObjectDrag's bounds (x from -2 to 0.6, y from 1.8 to 6),
  // since a held object is clamped to them.
  static const LevelSheet sheet{"Level_Sabers",
                                {{Short, {-1.6f, 2.4f, 0}}, {Short, {-1.0f, 2.4f, 0}}, {Fat, {-0.3f, 2.4f, 0}}, {Long, {0.3f, 2.5f, 0}}},
                                {{Long, -1.8f, {0.7f, 0.2f, 0.2f}},
                                 {Short, -1.0f, {0.3f, 0.3f, 0.3f}},
                                 {Fat, -0.2f, {0.4f, 0.3f, 0.4f}},
                                 {Short, 0.5f, {0.3f, 0.3f, 0.3f}}}};
  return sheet;
}

// A hidden trigger volume, an object of its own under the parent, out of the touches' way.
template <class C>
C* TriggerVolume(Transform* parent) {
  auto* volume = Hidden("Trigger", parent);
  // A press must reach the object's own collider, not the volume around it.
  volume->layer = engine::LayerMask::IgnoreRaycast;
  auto* collider = volume->AddComponent<C>();
  collider->isTrigger = true;
  return collider;
}

// The ghost and the trigger volume both start hidden; they are switched on by shape through
// ObjectPlacesController.
ObjectPlace* BuildPlace(Transform* parent, const PlaceSheet& sheet, int index) {
  auto* o = Child(("Place_" + std::to_string(index)).c_str(), parent, sheet.at);
  auto* place = o->AddComponent<ObjectPlace>();
  place->_typeOfPlace = sheet.type;
  place->_ghostObject = Hidden("Ghost", o->transform());
  auto* box = TriggerVolume<engine::BoxCollider>(o->transform());
  box->SetSize(PlaceVolume);
  // Must sit on the collider's own object, because PlacableObjectTrigger looks for it on the
  // object of the collider it touches.
  place->_objectPlaceTrigger = box->gameObject()->AddComponent<ObjectPlaceTrigger>();
  // A seated object is reparented here and moved to local zero, so this node's origin and rotation
  // decide its final pose.
  place->_placeParent = Child("Seat", o->transform())->transform();
  return place;
}

PlacableObject* BuildObject(Transform* parent, const ObjectSheet& sheet, int index) {
  // Half the height lifts the centre so that the box rests on the ground: the Long object, 0.2
  // high, is placed at y = 0.1.
  auto* o = Child(("Object_" + std::to_string(index)).c_str(), parent, Vector3(sheet.restX, sheet.size.y / 2, RestZ));
  o->AddComponent<engine::BoxCollider>()->SetSize(sheet.size);
  auto* body = o->AddComponent<engine::Rigidbody>();
  body->collisionDetectionMode = engine::CollisionDetectionMode::Continuous;
  // Has to be on the same object as PlacableObject, where ObjectDrag::Init fetches it.
  o->AddComponent<MiniGameSystem::Input::GenericInputHandler>();
  auto* object = o->AddComponent<PlacableObject>();
  object->_typeOfObject = sheet.type;
  object->_rigidbody = body;
  object->_objectDrag = o->AddComponent<ObjectDrag>();
  // The model is a child of its own so that it can grow on seating without scaling the colliders.
  object->_objectModel = Child("Model", o->transform());
  object->_placeParticle = Hidden("PlaceParticle", o->transform());
  // This small sphere, not the box above, is what seats the object; it is shown only while the
  // object is held, after its turn.
  auto* sphere = TriggerVolume<engine::SphereCollider>(o->transform());
  sphere->SetRadius(ObjectVolumeRadius);
  object->_placableObjectTrigger = sphere->gameObject()->AddComponent<PlacableObjectTrigger>();
  return object;
}

GameObject* BuildLevel(Transform* parent, const LevelSheet& sheet) {
  auto* root = Child(sheet.name, parent);
  auto* level = root->AddComponent<Level>();
  auto* places = Child("Places", root->transform());
  int index = 0;
  for (const auto& p : sheet.places) level->_objectPlaces.push_back(BuildPlace(places->transform(), p, index++));
  // The objects stay hidden until the start clip shows them.
  level->_objectModelParent = Hidden("Objects", root->transform());
  // Numbering starts again, so objects are named from Object_0 just as places are from Place_0.
  index = 0;
  for (const auto& o : sheet.objects) level->_placableObjects.push_back(BuildObject(level->_objectModelParent->transform(), o, index++));
  return root;
}

// The box: its start clip shows the objects at its end; its outro hides what is left at its start.
engine::Animator* BuildBox(Transform* root, Controller* controller) {
  auto* box = Child("Box", root, Vector3(-0.7f, 2.4f, 0.3f));
  auto states = std::make_shared<engine::AnimatorController>("Box");
  auto start = engine::AnimationClip::Create("Start", StartSeconds);
  // The event name links the clip to the handler registered below; both must use the same
  // constant.
  start->AddEvent(StartSeconds, Controller::StartEndEvent);
  const int startState = states->AddState("Start", start);
  const int idle = states->AddState("Idle", engine::AnimationClip::Create("Idle", 1, true));
  // Exit time 1 lets the whole start clip play before the idle state takes over.
  states->AddTransition(startState, idle).WithExitTime(1);
  states->AddTrigger("BoxOutro");
  auto outro = engine::AnimationClip::Create("BoxOutro", OutroSeconds);
  outro->AddEvent(0, Controller::FinishStartEvent);
  const int outroState = states->AddState("BoxOutro", outro);
  // The condition names the trigger added above, so the two strings must stay equal.
  states->AddTransition(-1, outroState).AddCondition(engine::AnimatorConditionMode::If, 0, "BoxOutro");
  auto* animator = AddAnimator(box, states);
  // The handlers keep a Ref and test it on each call, as an event may arrive once the controller
  // is gone.
  engine::Ref<Controller> owner(controller);
  engine::AnimationEventHandlers::Register(box, Controller::StartEndEvent, controller, std::function<void()>([owner] {
                                             if (owner) owner->ActivateObjectOnStartAnimEndEvent();
                                           }));
  engine::AnimationEventHandlers::Register(box, Controller::FinishStartEvent, controller, std::function<void()>([owner] {
                                             if (owner) owner->DeActivateObjectOnFinishAnimStartEvent();
                                           }));
  return animator;
}

}  // namespace

GameObject* BuildFakeSaberTemplate(Transform* parent) {
  auto* root = GameObject::Create("FakeSaber", parent);
  // The tree is wired while its root is inactive, and it is returned that way.
  root->SetActive(false);
  auto* manager = root->AddComponent<FakeSaberMiniGameManager>();
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::FakeSaber;
  manager->_hasRewardedObjects = true;
  manager->_endGameScore = 50;

  auto* controllerObject = Child("Controller", root->transform());
  auto* controller = controllerObject->AddComponent<Controller>();
  // The fields from here on link parts of the same tree; BuildBox needs the controller for its
  // handlers, so the controller is made before it.
  manager->_controller = controller;
  controller->_objectPlacesController = controllerObject->AddComponent<ObjectPlacesController>();
  auto* camera = Authoring::GameCamera(root->transform(), CameraAt, CameraFieldOfView);
  controller->_gameCamera = camera;
  controller->_cameraAnimator = AddAnimator(camera->gameObject(), TriggerController("GameCamera", "CameraIdle", {"CameraOutro"}, OutroSeconds));
  controller->_gameCanvas = Authoring::GameCanvas(root->transform());
  controller->_boxAnimator = BuildBox(root->transform(), controller);
  controller->_manAnimator = AddAnimator(Child("Man", root->transform(), Vector3(1.6f, 0, 1)), TriggerController("Man", "Idle", {"ManOutro"}, OutroSeconds));
  controller->_womanAnimator =
      AddAnimator(Child("Woman", root->transform(), Vector3(-2.8f, 0, 1)), TriggerController("Woman", "Idle", {"WomanOutro"}, OutroSeconds));
  // Stands hidden on the same spot as the other woman and answers to the same trigger name, so one
  // can replace the other without a jump.
  controller->_rewardedWomanAnimator = AddAnimator(Hidden("Woman_Rewarded", root->transform(), Vector3(-2.8f, 0, 1)),
                                                   TriggerController("Woman_Rewarded", "Idle", {"WomanOutro"}, OutroSeconds));
  // The level is listed under "MiniGames/FakeSaber/Level_Sabers". The function captures nothing
  // and reads the static sheet, so it can be called at any later time.
  controller->_levels.push_back(
      {std::string(FakeSaberTemplateAddress) + "/" + LevelANa().name, [](Transform* p) { return BuildLevel(p, LevelANa()); }});
  return root;
}

void RegisterFakeSaberTemplate(const std::string& address) {
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildFakeSaberTemplate(parent); });
}

MiniGameModule FakeSaberModule() {
  MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::FakeSaber;
  module.RegisterTemplate = &RegisterFakeSaberTemplate;
  // Must match the number of levels pushed in BuildFakeSaberTemplate, now one.
  module.LevelCount = FakeSaberLevelCount;
  module.CanFail = false;
  module.AddPlayer = &AddPlayerTo<FakeSaberPlayer, FakeSaberMiniGameManager>;
  return module;
}

}  // namespace MiniGames::FakeSaber_Minigame::FakeSaberScripts
