/*
 * Small builders that the mini-game templates share for objects, canvases, animators, cameras,
 * particles and simple meshes. They create an object under a given parent, set it up and return a
 * plain pointer to the part the caller wires next. The larger ones are put together from the
 * smaller, as the decision panel is from elements, a trigger controller and animation events.
 */
#include "game/minigames/MiniGameAuthoring.h"

#include <functional>

#include "platform/engine/Mesh.h"
#include "platform/engine/animation/AnimationEventHandlers.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace MiniGames::Authoring {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

GameObject* Child(const char* name, Transform* parent, const Vector3& localPosition) {
  auto* o = GameObject::Create(name, parent);
  o->transform()->SetLocalPosition(localPosition);
  return o;
}

GameObject* Hidden(const char* name, Transform* parent, const Vector3& localPosition) {
  auto* o = Child(name, parent, localPosition);
  o->SetActive(false);
  return o;
}

GameObject* Element(const char* name, Transform* parent, const Vector2& at, const Vector2& size) {
  auto* o = GameObject::Create(name, parent);
  auto* rect = o->AddComponent<engine::RectTransform>();
  rect->SetAnchoredPosition(at);
  rect->SetSizeDelta(size);
  return o;
}

// Makes a looping idle state and, for each trigger, a state of the same name that plays once. With
// "Push" and "Release" that is three states. Transitions from -1 let a trigger fire from whichever
// state is current, and nothing leads back to idle, so the last triggered state holds.
std::shared_ptr<engine::AnimatorController> TriggerController(const std::string& name, const std::string& idle,
                                                              const std::vector<std::string>& triggers, float clipSeconds) {
  auto c = std::make_shared<engine::AnimatorController>(name);
  c->AddState(idle, engine::AnimationClip::Create(idle, clipSeconds, true));
  for (const auto& trigger : triggers) {
    c->AddTrigger(trigger);
    const int state = c->AddState(trigger, engine::AnimationClip::Create(trigger, clipSeconds));
    c->AddTransition(-1, state).AddCondition(engine::AnimatorConditionMode::If, 0, trigger);
  }
  return c;
}

engine::Animator* AddAnimator(GameObject* object, std::shared_ptr<engine::AnimatorController> controller) {
  auto* a = object->AddComponent<engine::Animator>();
  a->SetController(std::move(controller));
  return a;
}

engine::Camera* GameCamera(Transform* root, const Vector3& position, float fieldOfView) {
  auto* o = Child("MiniGameCamera", root, position);
  auto* camera = o->AddComponent<engine::Camera>();
  camera->fieldOfView = fieldOfView;
  camera->depth = 1;
  o->AddComponent<engine::PhysicsRaycaster>();
  return camera;
}

engine::Canvas* GameCanvas(Transform* root) {
  auto* canvas = Element("Canvas", root, {0, 0}, {1080, 1920})->AddComponent<engine::Canvas>();
  // Places the canvas beneath those with the default order of 0.
  canvas->sortingOrder = -1;
  return canvas;
}

// Makes a full-canvas surface that receives drags. The image is fully transparent but needed,
// since pointer raycasts hit graphics and would pass through an empty rectangle.
MiniGameSystem::Input::GenericInputHandler* DragArea(Transform* canvas) {
  auto* area = Element("DragArea", canvas, {0, 0}, {1080, 1920});
  area->GetComponent<engine::RectTransform>()->Stretch();
  area->AddComponent<engine::Image>()->color = engine::Color::Clear();
  return area->AddComponent<MiniGameSystem::Input::GenericInputHandler>();
}

// Waits to be played and then emits for 0.6 s at 30 a second, about 18 particles; the last of them
// fade by about 1.2 s.
engine::ParticleSystem* Burst(const char* name, Transform* parent) {
  auto* p = Child(name, parent)->AddComponent<engine::ParticleSystem>();
  p->main.playOnAwake = false;
  p->main.loop = false;
  p->main.duration = 0.6f;
  p->main.startLifetime = 0.6f;
  p->emission.rateOverTime = 30;
  return p;
}

// Makes a triangle that shrinks into its corner at the origin as the weight grows: 0 shows it
// whole, 25 puts the right corner at x = 0.75, and 100 collapses it to a point.
engine::SkinnedMeshRenderer* Gauge(Transform* parent, const char* shapeName, float weight) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetVertices({Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)});
  mesh->AddBlendShapeFrame(shapeName, 100, {Vector3(0, 0, 0), Vector3(-1, 0, 0), Vector3(0, -1, 0)});
  auto* gauge = Child("Gauge", parent)->AddComponent<engine::SkinnedMeshRenderer>();
  gauge->sharedMesh = mesh;
  gauge->SetBlendShapeWeight(0, weight);
  return gauge;
}

std::shared_ptr<engine::AnimatorController> CameraIntroController(float introSeconds, const char* introEndEvent, float exitSeconds) {
  auto c = std::make_shared<engine::AnimatorController>("MiniGameCamera");
  auto intro = engine::AnimationClip::Create("Intro", introSeconds);
  // The event comes at the end of the intro, as the camera moves on to the looping desk state.
  intro->AddEvent(introSeconds, introEndEvent);
  const int introState = c->AddState("Intro", intro);
  const int desk = c->AddState("Desk", engine::AnimationClip::Create("Desk", 1, true));
  c->AddTransition(introState, desk).WithExitTime(1);
  c->AddTrigger("Exit");
  const int exit = c->AddState("Exit", engine::AnimationClip::Create("Exit", exitSeconds));
  c->AddTransition(-1, exit).AddCondition(engine::AnimatorConditionMode::If, 0, "Exit");
  return c;
}

// Builds a panel with two buttons, the real one at -buttonX and the fake one at buttonX. Clip
// events show and hide them, so callers just set the triggers: "Enter" shows both at its start,
// and either tap hides both when its clip ends.
DecisionPanel BuildDecisionPanel(const char* name, Transform* canvas, const Vector2& buttonSize, float buttonX, float buttonY,
                                 float clipSeconds) {
  auto* panel = Element(name, canvas, {0, 0}, {1080, 1920});
  auto button = [&](const char* buttonName, float x) {
    auto* o = Element(buttonName, panel->transform(), {x, buttonY}, buttonSize);
    o->AddComponent<engine::Image>();
    // Zero scale hides the button while its object stays active; the events change the scale and
    // nothing else.
    o->transform()->SetLocalScale(engine::Vectors::Zero);
    return o;
  };
  DecisionPanel built;
  built.real = button("RealButton", -buttonX);
  built.fake = button("FakeButton", buttonX);
  auto controller = TriggerController(name, "Hidden", {"Enter", "RealTap", "FakeTap"}, clipSeconds);
  controller->State(controller->StateIndex("Enter")).clip->AddEvent(0, "ShowButtons");
  for (const char* tap : {"RealTap", "FakeTap"})
    controller->State(controller->StateIndex(tap)).clip->AddEvent(clipSeconds, "HideButtons");
  built.animator = AddAnimator(panel, controller);
  // The callbacks outlive this function and may run after a button is destroyed, so they hold
  // references that can be tested.
  engine::Ref<GameObject> real(built.real);
  engine::Ref<GameObject> fake(built.fake);
  auto scaleButtons = [real, fake](float scale) {
    for (const auto& b : {real, fake})
      if (b) b->transform()->SetLocalScale(Vector3(scale));
  };
  // The handlers are registered on the panel because its animator plays the clips that raise these
  // events.
  engine::AnimationEventHandlers::Register(panel, "ShowButtons", panel, std::function<void()>([scaleButtons] { scaleButtons(1); }));
  engine::AnimationEventHandlers::Register(panel, "HideButtons", panel, std::function<void()>([scaleButtons] { scaleButtons(0); }));
  return built;
}

}  // namespace MiniGames::Authoring
