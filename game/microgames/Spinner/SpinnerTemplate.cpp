/*
 * Builds the wheel scene in code: a switched-off root that holds the manager and a main object
 * with the camera, the level manager, two wheels, three 3D buttons and a canvas of screen buttons.
 * The helpers create single parts and wire their own references; BuildSpinnerTemplate then hands
 * those parts to the manager and the level manager, which run the visit. The slice positions, the
 * order of each Slices list and the wheel's rest angle belong together, because a turn works out
 * the slice under the pointer from the same 60 degree steps.
 */
#include "game/microgames/Spinner/SpinnerTemplate.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "game/framework/animation/AnimEventTriggerDetector.h"
#include "game/microgames/Spinner/ParticleAutoHide.h"
#include "game/microgames/Spinner/WheelOfFortuneManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames::Spinner {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// The slices' money in wheel order; the mega wheel's entry 0 is its main slice.
constexpr std::array<int, Wheel::SliceCount> FreeMoney = {50, 100, 150, 200, 300, 500};
// Entry 0 is what the main slice pays when no item has been placed on it.
constexpr std::array<int, Wheel::SliceCount> MegaMoney = {250, 500, 750, 1000, 1500, 2000};
constexpr float SliceRadius = 1.2f;
constexpr float ButtonClipSeconds = 0.3f;
// Used both as the clip's length and as the time of its Finished event, so the two stay in step.
constexpr float MainSlicePlaySeconds = 1.0f;

GameObject* Child(const char* name, Transform* parent, const Vector3& localPosition = Vector3(0)) {
  auto* o = GameObject::Create(name, parent);
  o->transform()->SetLocalPosition(localPosition);
  return o;
}

engine::Animator* Animated(GameObject* object, std::shared_ptr<engine::AnimatorController> controller) {
  auto* animator = object->AddComponent<engine::Animator>();
  // The wheel stops game time: its animations run on real time.
  animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  animator->SetController(std::move(controller));
  return animator;
}

// An idle state and one state per trigger, reached from any state.
std::shared_ptr<engine::AnimatorController> Triggered(const std::string& name, const std::vector<std::string>& triggers) {
  auto c = std::make_shared<engine::AnimatorController>(name);
  c->AddState("Idle", engine::AnimationClip::Create("Idle", ButtonClipSeconds, true));
  for (const auto& trigger : triggers) {
    // The trigger and its state share one name, so SetTrigger("Open") leads to the state "Open";
    // only the clip gets the controller's name in front, as in TurnButton3D_Open.
    c->AddTrigger(trigger);
    const int state = c->AddState(trigger, engine::AnimationClip::Create(name + "_" + trigger, ButtonClipSeconds));
    c->AddTransition(-1, state).AddCondition(engine::AnimatorConditionMode::If, 0, trigger);
  }
  return c;
}

Wheel3DButton* Button3D(const char* name, Transform* parent, const Vector3& at) {
  auto* object = Child(name, parent, at);
  auto controller = Triggered(name, {"Open", "Close", "Spin", "StartDeactivated"});
  // The event sits at the end of the 0.3 s Close clip, so the object is switched off only after
  // the closing motion has played.
  controller->State(controller->StateIndex("Close"))
      .clip->AddEvent(ButtonClipSeconds, "OnAnimEvent", std::string(Wheel3DButton::ClosedEvent));
  auto* button = object->AddComponent<Wheel3DButton>();
  button->_animator = Animated(object, controller);
  // Wheel3DButton::Initialize subscribes to this detector; without it the Closed event would not
  // reach the button and the object would stay on.
  button->_animEventTriggerDetector = object->AddComponent<Animation::AnimEventTriggerDetector>();
  object->AddComponent<engine::MeshRenderer>();
  return button;
}

// Slice s sits at 120 - 60 s degrees on the wheel: at the rest angle (-30) slice 0 is at the
// top, under the pointer, and a further turn of 60 r degrees brings slice (6 - r) mod 6 there.
template <class S>
S* BuildSlice(Transform* wheelObject, int index, int money) {
  // Slice 0 gets 120 degrees and slice 1 gets 60; with the wheel resting at -30 they appear at 90
  // (the top) and 30.
  const float degrees = 120.0f - 60.0f * static_cast<float>(index);
  const float radians = degrees * 3.14159265f / 180.0f;
  auto* object = Child(("Slice_" + std::to_string(index)).c_str(), wheelObject,
                       Vector3(SliceRadius * std::cos(radians), SliceRadius * std::sin(radians), 0));
  // Turns each slice's own top outward: slice 0 gets 30 degrees, which the rest angle of -30
  // cancels, so it stands upright under the pointer.
  object->transform()->SetLocalEulerAngles({0, 0, degrees - 90.0f});
  auto* slice = object->AddComponent<S>();
  slice->_money = money;
  auto* content = Child("Content", object->transform());
  content->AddComponent<engine::MeshRenderer>();
  slice->_obj = content;
  // The negative Z puts the label just in front of the slice, as the camera stands at Z -18 and
  // the wheels at Z -6.
  auto* label = Child("Amount", object->transform(), Vector3(0, -0.3f, -0.01f))->AddComponent<engine::TextLabel3D>();
  label->text = std::to_string(money);
  slice->_text = label;
  auto* pictureHolder = Child("ItemPicture", object->transform());
  // Starts hidden, so a slice first shows its money. The picture's renderer is a child, so
  // switching this holder shows or hides it.
  pictureHolder->SetActive(false);
  slice->_objImage = Child("Picture", pictureHolder->transform())->AddComponent<engine::SpriteRenderer>();
  return slice;
}

// Both wheels stand at the same point, since the free one is hidden before the mega one is shown.
// Slices are added under the rotating part and turn with it, while the pointer and particles hang
// on the outer object and stay still. The outer object is also what the show and hide tweens
// scale.
template <class W>
W* BuildWheel(const char* name, Transform* parent) {
  auto* object = Child(name, parent, Vector3(0, 2, -6));
  auto* wheel = object->AddComponent<W>();
  auto* rotating = Child("WheelObject", object->transform());
  rotating->transform()->SetLocalEulerAngles({0, 0, Wheel::RestAngle});
  rotating->AddComponent<engine::MeshRenderer>();
  wheel->WheelObject = rotating;
  Child("Pointer", object->transform(), Vector3(0, SliceRadius + 0.4f, -0.05f))->AddComponent<engine::MeshRenderer>();
  auto* particles = Child("Particles", object->transform(), Vector3(0, 0, -0.5f));
  particles->AddComponent<ParticleAutoHide>();
  particles->SetActive(false);
  wheel->Particles = particles;
  return wheel;
}

// The label text is the object's name, so renaming a button also changes what the player reads.
engine::Button* ScreenButton(const char* name, Transform* canvas, const Vector2& at) {
  auto* object = GameObject::Create(name, canvas);
  auto* rect = object->AddComponent<engine::RectTransform>();
  rect->SetAnchoredPosition(at);
  rect->SetSizeDelta({520, 180});
  object->AddComponent<engine::Image>();
  Child("Label", object->transform())->AddComponent<engine::TextLabel>()->text = name;
  return object->AddComponent<engine::Button>();
}

}  // namespace

GameObject* BuildSpinnerTemplate(Transform* parent) {
  auto* root = GameObject::Create("Spinner", parent);
  // Off from the start, so nothing built below is active while its references are still being set.
  // The caller gets the tree still switched off.
  root->SetActive(false);
  auto* manager = Child("WheelOfFortuneManager", root->transform())->AddComponent<WheelOfFortuneManager>();
  manager->Is2DGame = false;
  manager->_stayOpen = false;
  manager->_hideGamePanel = true;
  manager->_showMoneyInPanel = true;
  // Game time stands still during the visit, which is why the animators here use unscaled time and
  // the wheels' tweens ignore the time scale.
  manager->_timeScale = 0;

  auto* main = Child("Main", root->transform());
  main->SetActive(false);
  manager->_mainObject = main;

  auto* cameraObject = Child("WheelCamera", main->transform(), Vector3(0, 2, -18));
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->fieldOfView = 40;
  camera->depth = 2;

  auto* level = Child("WheelLevel", main->transform())->AddComponent<WheelOfFortuneLevelManager>();
  manager->_currentLevel = level;

  auto* free = BuildWheel<SoftWheel>("FreeWheel", main->transform());
  // The list order must follow the slice index, because a turn looks up its slice with
  // Slices[SliceIndexFor(r)].
  for (int i = 0; i < Wheel::SliceCount; ++i)
    free->Slices.emplace_back(BuildSlice<Slice>(free->WheelObject->transform(), i, FreeMoney[static_cast<std::size_t>(i)]));
  level->SoftWheel = free;

  auto* mega = BuildWheel<RewardedWheel>("MegaWheel", main->transform());
  auto shine = std::make_shared<engine::AnimatorController>("MegaWheel");
  shine->AddFloat(RewardedWheel::DirectionParameter, 0);
  shine->AddState("Idle", engine::AnimationClip::Create("Mega_Wheel_Idle", 1.0f, true));
  const int shineState = shine->AddState(RewardedWheel::ShineState, engine::AnimationClip::Create(RewardedWheel::ShineState, 1.0f));
  // Has no condition: the shine leads back to state 0, Idle, without a trigger.
  shine->AddTransition(shineState, 0);
  mega->_animator = Animated(mega->gameObject(), shine);
  // Must be slice 0: a turn for a placed item uses r = 0, which stops slice 0 under the pointer.
  auto* mainSlice = BuildSlice<MainSlice>(mega->WheelObject->transform(), 0, MegaMoney[0]);
  mainSlice->_playSelectedAnimNotTween = true;
  auto play = std::make_shared<engine::AnimatorController>("MainSlice");
  play->AddState("Idle", engine::AnimationClip::Create("MainSlice_Idle", 1.0f, true));
  play->AddTrigger(MainSlice::PlayTrigger);
  auto playClip = engine::AnimationClip::Create("MainSlice_Play", MainSlicePlaySeconds);
  playClip->AddEvent(MainSlicePlaySeconds, "OnAnimEvent", std::string(MainSlice::FinishedEvent));
  const int playState = play->AddState(MainSlice::PlayTrigger, playClip);
  play->AddTransition(-1, playState).AddCondition(engine::AnimatorConditionMode::If, 0, MainSlice::PlayTrigger);
  mainSlice->_animator = Animated(mainSlice->gameObject(), play);
  mainSlice->animEventTriggerDetector = mainSlice->gameObject()->AddComponent<Animation::AnimEventTriggerDetector>();
  mega->_mainSlice = mainSlice;
  mega->Slices.emplace_back(mainSlice);
  // Starts at 1 because the main slice already fills entry 0.
  for (int i = 1; i < Wheel::SliceCount; ++i)
    mega->Slices.emplace_back(BuildSlice<Slice>(mega->WheelObject->transform(), i, MegaMoney[static_cast<std::size_t>(i)]));
  level->RewardedWheel = mega;

  level->TurnButton = Button3D("TurnButton3D", main->transform(), Vector3(0, -0.2f, -6));
  level->RewardedButton = Button3D("MegaSpinButton3D", main->transform(), Vector3(-1, -0.2f, -6));
  level->NoThanksButton = Button3D("NoThanksButton3D", main->transform(), Vector3(1, -0.2f, -6));

  // Its buttons on a canvas of its own, above the game panel.
  auto* canvasObject = GameObject::Create("WheelCanvas", main->transform());
  auto* canvasRect = canvasObject->AddComponent<engine::RectTransform>();
  canvasRect->SetSizeDelta({1080, 1920});
  canvasObject->AddComponent<engine::Canvas>()->sortingOrder = CanvasSortingOrder;
  manager->_freeSpinButton = ScreenButton("FreeSpinButton", canvasObject->transform(), {0, -560});
  // Same spot as the free-spin button: that one is hidden when pressed, and this one stays hidden
  // until the mega wheel has grown.
  auto* megaSpin = ScreenButton("MegaSpinButton", canvasObject->transform(), {0, -560});
  auto* noThanks = ScreenButton("NoThanksButton", canvasObject->transform(), {0, -780});
  manager->_rewardedButton = megaSpin;
  manager->_rewardedButtonObject = megaSpin->gameObject();
  manager->_noThanksButton = noThanks;
  manager->_noThanksButtonObject = noThanks->gameObject();
  return root;
}

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames::Spinner
