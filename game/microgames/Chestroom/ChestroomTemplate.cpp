/*
 * Builds the room in code as an inactive object tree and returns its root. Small helpers make the
 * repeated parts: positioned children, trigger-driven animators, chests and screen buttons.
 * BuildChestroomTemplate places these and stores them in the authored fields of
 * ChestroomMicroGame, which finds its chests, places, keys and buttons only through those fields.
 * The order of the lists matters for the keys, which are spent in list order, while the chests are
 * dealt to the places at random.
 */
#include "game/microgames/Chestroom/ChestroomTemplate.h"

#include <memory>
#include <string>

#include "game/framework/animation/AnimEventTriggerDetector.h"
#include "game/microgames/Chestroom/ChestroomMicroGame.h"
#include "game/ui/overlays/FloatingItemsAuthoring.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

GameObject* Child(const std::string& name, Transform* parent, const Vector3& at = Vector3(0)) {
  auto* o = GameObject::Create(name, parent);
  o->transform()->SetLocalPosition(at);
  return o;
}

engine::Animator* Animated(GameObject* object, std::shared_ptr<engine::AnimatorController> controller) {
  auto* animator = object->AddComponent<engine::Animator>();
  animator->SetController(std::move(controller));
  return animator;
}

// Idle, and one state per trigger reached from any state; "Open" stays opened.
std::shared_ptr<engine::AnimatorController> Triggered(const std::string& name, const std::vector<std::string>& triggers) {
  auto c = std::make_shared<engine::AnimatorController>(name);
  c->AddState("Idle", engine::AnimationClip::Create(name + "_Idle", 1.0f, true));
  for (const auto& trigger : triggers) {
    c->AddTrigger(trigger);
    // For a key's triggers "Use" and "Reset" this gives two clips of 0.3 s without events; only
    // "Open" gets the longer clip and the event.
    auto clip = engine::AnimationClip::Create(name + "_" + trigger, trigger == "Open" ? ChestOpenSeconds : 0.3f);
    // The string passed here must equal OpenedEvent, the one name BaseChestBehaviour::OnAnimEvent
    // reacts to. It comes 0.6 s into a 1 s clip, so the money is credited 0.4 s before the
    // animation ends.
    if (trigger == "Open") clip->AddEvent(ChestOpenedAtSeconds, "OnAnimEvent", std::string(BaseChestBehaviour::OpenedEvent));
    const int state = c->AddState(trigger, clip);
    // The source -1 is what lets the trigger fire from whatever state is current.
    c->AddTransition(-1, state).AddCondition(engine::AnimatorConditionMode::If, 0, trigger);
  }
  return c;
}

template <class C>
C* Chest(const std::string& name, Transform* parent) {
  auto* object = Child(name, parent);
  // The room camera's PhysicsRaycaster finds chests by their colliders; without this one the chest
  // would get no taps.
  object->AddComponent<engine::BoxCollider>();
  object->AddComponent<engine::MeshRenderer>();
  auto* chest = object->AddComponent<C>();
  chest->_animator = Animated(object, Triggered(name, {"Open", "Reset"}));
  chest->_animEventTriggerDetector = object->AddComponent<Animation::AnimEventTriggerDetector>();
  // Above the chest's origin and half a unit towards the camera, which stands at negative z.
  chest->_moneyAmountText = Child("Amount", object->transform(), Vector3(0, 0.8f, -0.5f))->AddComponent<engine::TextLabel3D>();
  return chest;
}

engine::Button* ScreenButton(const char* name, Transform* canvas, const engine::Vector2& at) {
  auto* object = GameObject::Create(name, canvas);
  auto* rect = object->AddComponent<engine::RectTransform>();
  rect->SetAnchoredPosition(at);
  rect->SetSizeDelta({520, 180});
  object->AddComponent<engine::Image>();
  GameObject::Create("Label", object->transform())->AddComponent<engine::TextLabel>()->text = name;
  // ShowButtons switches the object, not the button component, which is why the caller stores
  // both.
  object->SetActive(false);
  return object->AddComponent<engine::Button>();
}

}  // namespace

GameObject* BuildChestroomTemplate(Transform* parent) {
  auto* root = GameObject::Create("Chestroom", parent);
  // Inactive before any component is added: BaseChestBehaviour::Awake reads
  // _animEventTriggerDetector, which Chest assigns only after AddComponent, so an Awake during the
  // build would find no detector and subscribe to nothing.
  root->SetActive(false);
  auto* room = Child("ChestroomManager", root->transform())->AddComponent<ChestroomMicroGame>();
  room->Is2DGame = false;
  room->_stayOpen = true;
  room->_timeScale = 1;
  room->_hideGamePanel = true;
  room->_showMoneyInPanel = true;

  // The camera, chests, places and keys all hang under this object, so the offset of 50 units
  // moves them together and leaves the view of the room unchanged.
  auto* main = Child("Main", root->transform(), Vector3(0, -50, 0));
  main->SetActive(false);
  room->_mainObject = main;

  auto* camera = Child("RoomCamera", main->transform(), Vector3(0, 3, -12))->AddComponent<engine::Camera>();
  camera->fieldOfView = 50;
  camera->depth = RoomCameraDepth;
  camera->cullingMask = ~UI::Overlays::FloatingItemsMask();
  // The raycaster leaves out the same layers as the camera, so an item that this camera does not
  // draw cannot take a tap through it.
  camera->gameObject()->AddComponent<engine::PhysicsRaycaster>()->eventMask = ~UI::Overlays::FloatingItemsMask();

  // Four places in the back row, raised so that the front row hides none, three in the front
  // row; all in the camera's view.
  auto* places = Child("Places", main->transform());
  for (int i = 0; i < ChestPlaceCount; ++i) {
    const bool back = i < 4;
    // Both rows are centred on x = 0 with a spacing of 1.5: the back row gets -2.25, -0.75, 0.75
    // and 2.25, the front row -1.5, 0 and 1.5.
    const float x = back ? -2.25f + 1.5f * static_cast<float>(i) : -1.5f + 1.5f * static_cast<float>(i - 4);
    room->_chestParents.emplace_back(
        Child("Place_" + std::to_string(i), places->transform(), Vector3(x, back ? 1.2f : 0.0f, back ? 2.0f : 0.0f))->transform());
  }
  auto* chests = Child("Chests", main->transform());
  for (int i = 0; i < PrimaryKeyChests + SecondaryKeyChests; ++i) {
    auto* chest = Chest<ChestBehaviour>("Chest_" + std::to_string(i), chests->transform());
    // Chests 0 to 3 pay primary money, 4 and 5 secondary.
    chest->_isPrimaryScore = i < PrimaryKeyChests;
    room->_chests.emplace_back(chest);
  }
  auto* rewarded = Chest<RewardedChestBehaviour>("RewardedChest", chests->transform());
  rewarded->_isPrimaryScore = true;
  // The list now holds 4 + 2 + 1 = 7 chests for seven places, so FillRandom has a place for each;
  // changing one count means changing the other.
  room->_chests.emplace_back(rewarded);

  auto* keys = Child("Keys", main->transform(), Vector3(0, 3, -2));
  for (int i = 0; i < RoomKeyCount; ++i) {
    // Keys stand at x = -1, 0 and 1, and GetUsableKey takes them in this order, so the one at -1
    // is spent first.
    auto* keyObject = Child("Key_" + std::to_string(i), keys->transform(), Vector3(-1.0f + static_cast<float>(i), 0, 0));
    keyObject->AddComponent<engine::MeshRenderer>();
    auto* key = keyObject->AddComponent<KeyBehaviour>();
    key->_animator = Animated(keyObject, Triggered(keyObject->name, {"Use", "Reset"}));
    room->_keyBehaviours.emplace_back(key);
  }

  auto* canvasObject = GameObject::Create("RoomCanvas", main->transform());
  canvasObject->AddComponent<engine::RectTransform>()->SetSizeDelta({1080, 1920});
  canvasObject->AddComponent<engine::Canvas>()->sortingOrder = RoomCanvasSortingOrder;
  // The buttons are 180 high and 220 apart, which leaves a gap of 40 between them.
  auto* moreKeys = ScreenButton("MoreKeysButton", canvasObject->transform(), {0, -560});
  auto* leave = ScreenButton("LeaveButton", canvasObject->transform(), {0, -780});
  room->_rewardedButton = moreKeys;
  room->_rewardedButtonObject = moreKeys->gameObject();
  room->_noThanksButton = leave;
  room->_noThanksButtonObject = leave->gameObject();
  return root;
}

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
