#pragma once
// What the mini-games' authored templates and their roots share: objects and screen elements
// placed under a parent, particle bursts and blend-shape gauges, camera intros, animators whose
// states are entered by triggers, the real-or-fake
// decision panel and its clicks, and the level copy that a mini-game level index chooses.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/framework/extensions/Extensions.h"
#include "game/framework/input/GenericInputHandler.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Math.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/animation/AnimationEventHandlers.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGames::Authoring {

engine::GameObject* Child(const char* name, engine::Transform* parent, const engine::Vector3& localPosition = engine::Vector3(0.0f));
// The same, inactive.
engine::GameObject* Hidden(const char* name, engine::Transform* parent, const engine::Vector3& localPosition = engine::Vector3(0.0f));
// A screen element at an anchored position from its parent's centre.
engine::GameObject* Element(const char* name, engine::Transform* parent, const engine::Vector2& at, const engine::Vector2& size);
// A controller whose states are entered by triggers of the same name from any state; the
// idle state, first, loops.
std::shared_ptr<engine::AnimatorController> TriggerController(const std::string& name, const std::string& idle,
                                                              const std::vector<std::string>& triggers, float clipSeconds);
engine::Animator* AddAnimator(engine::GameObject* object, std::shared_ptr<engine::AnimatorController> controller);

// The mini-game's camera "MiniGameCamera" under root at the point, looking down its parent's +z
// unless turned: perspective, drawn over the framework's (depth 1), with a physics raycaster so
// that touches reach the colliders it sees.
engine::Camera* GameCamera(engine::Transform* root, const engine::Vector3& at, float fieldOfView);

// A one-shot burst of particles (0.6 s, 30 a second) that waits to be played.
engine::ParticleSystem* Burst(const char* name, engine::Transform* parent);
// A gauge "Gauge": a mesh with one blend shape (index 0), named shapeName, at the weight.
engine::SkinnedMeshRenderer* Gauge(engine::Transform* parent, const char* shapeName, float weight);

// A camera's intro: the "Intro" clip, which raises introEndEvent at its end, then the looping
// "Desk"; the "Exit" trigger plays the "Exit" clip from any state.
std::shared_ptr<engine::AnimatorController> CameraIntroController(float introSeconds, const char* introEndEvent, float exitSeconds);
// That intro's animator on the camera's object, its end calling the owner's OnIntroEnd(); nothing
// once the owner is gone.
template <auto OnIntroEnd, class Owner>
engine::Animator* AddCameraIntro(engine::Camera* camera, Owner* owner, float introSeconds, const char* introEndEvent,
                                 float exitSeconds) {
  engine::GameObject* object = camera->gameObject();
  engine::Animator* animator = AddAnimator(object, CameraIntroController(introSeconds, introEndEvent, exitSeconds));
  engine::Ref<Owner> live(owner);
  engine::AnimationEventHandlers::Register(object, introEndEvent, owner, std::function<void()>([live] {
                                             if (live) std::invoke(OnIntroEnd, live.Get());
                                           }));
  return animator;
}

// The mini-game's screen-sized canvas, sorted under the screens' canvas so that popups take
// touches over whatever the mini-game lays on it.
engine::Canvas* GameCanvas(engine::Transform* root);
// A clear element filling the canvas that takes every touch on it, with its input handler.
MiniGameSystem::Input::GenericInputHandler* DragArea(engine::Transform* canvas);

// The real and fake buttons of a decision panel, hidden (scale 0) until the panel's "Enter"
// clip shows them; its "RealTap" and "FakeTap" clips hide them at their end.
struct DecisionPanel {
  engine::GameObject* real = nullptr;
  engine::GameObject* fake = nullptr;
  engine::Animator* animator = nullptr;
};
DecisionPanel BuildDecisionPanel(const char* name, engine::Transform* canvas, const engine::Vector2& buttonSize, float buttonX,
                                 float buttonY, float clipSeconds);
// Buttons on the panel's two sides whose clicks call the owner's Answer(isFake), the fake side
// with true; nothing once the owner is gone.
template <auto Answer, class Owner>
void AddDecisionClicks(const DecisionPanel& panel, Owner* owner) {
  engine::Ref<Owner> live(owner);
  for (auto [button, isFake] : {std::pair{panel.real, false}, std::pair{panel.fake, true}})
    button->template AddComponent<engine::Button>()->onClick.AddPersistent(owner, std::function<void()>([live, fake = isFake] {
      if (live) std::invoke(Answer, live.Get(), fake);
    }));
}

// The copy of the level template at the index (wrapping over the list) under parent, with its
// T; null, with a content error of the game, when the list is empty or the copy has no T.
template <class T>
T* InstantiateLevel(const std::vector<engine::Template>& templates, int index, engine::Transform* parent, const std::string& game) {
  if (templates.empty()) {
    engine::Debug::LogError(game + " content: the mini-game has no level template");
    return nullptr;
  }
  const int wrapped = MiniGameSystem::Extensions::WrapIndex(index, static_cast<int>(templates.size()));
  engine::GameObject* instance = engine::Assets::Instantiate(templates[static_cast<std::size_t>(wrapped)], parent);
  T* level = instance ? instance->GetComponent<T>() : nullptr;
  if (!level) {
    engine::Debug::LogError(game + " content: level template " + std::to_string(wrapped) + " has no level");
    if (instance) engine::Destroy(instance);
  }
  return level;
}

}  // namespace MiniGames::Authoring
