#pragma once
// Small builders the mini-games' authored templates share: an object placed under a parent,
// an animator whose states are entered by triggers of the same name, the game's own canvas
// (under the framework's screens) and a button-sized element on it.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace MiniGames::TemplateParts {

// The mini-games' canvases sit below the framework's screens, so a popup covers them.
constexpr int CanvasSortOrder = -1;
inline const engine::Vector2 DecisionButtonSize{400, 220};

inline engine::GameObject* Child(const std::string& name, engine::Transform* parent,
                                 const engine::Vector3& localPosition = engine::Vector3(0.0f)) {
  auto* o = engine::GameObject::Create(name, parent);
  o->transform()->SetLocalPosition(localPosition);
  return o;
}

// A controller with a looping rest state, and one state a trigger, entered from any state.
inline std::shared_ptr<engine::AnimatorController> TriggerController(const std::string& name, const std::string& idle,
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

inline engine::Animator* AddAnimator(engine::GameObject* o, std::shared_ptr<engine::AnimatorController> controller) {
  auto* a = o->AddComponent<engine::Animator>();
  a->SetController(std::move(controller));
  return a;
}

// The game's canvas under its root.
inline engine::Canvas* GameCanvas(engine::GameObject* root) {
  auto* o = engine::GameObject::Create("Canvas", root->transform());
  o->AddComponent<engine::RectTransform>();
  auto* canvas = o->AddComponent<engine::Canvas>();
  canvas->sortingOrder = CanvasSortOrder;
  return canvas;
}

// An image that takes touches, at a point of its parent, decision-button sized.
inline engine::GameObject* CanvasButton(const std::string& name, engine::Transform* parent, const engine::Vector2& at,
                                        const engine::Vector2& size = DecisionButtonSize) {
  auto* o = engine::GameObject::Create(name, parent);
  auto* rect = o->AddComponent<engine::RectTransform>();
  rect->SetAnchoredPosition(at);
  rect->SetSizeDelta(size);
  o->AddComponent<engine::Image>();
  return o;
}

}  // namespace MiniGames::TemplateParts
