#pragma once
// Small builders the scene's authoring code shares: a screen element under a parent, a text
// label, an animator on real time with its event detector, a button with its image.
#include <memory>
#include <string>

#include "game/framework/animation/AnimEventTriggerDetector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGameSystem::Scene {

inline engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
  auto* o = engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
  o->AddComponent<engine::RectTransform>();
  return o;
}

inline engine::TextLabel* Label(engine::GameObject* parent, const std::string& name, std::string text = {}) {
  auto* label = Child(parent, name)->AddComponent<engine::TextLabel>();
  label->text = std::move(text);
  label->raycastTarget = false;  // texts never catch touches
  return label;
}

inline engine::Animator* Animated(engine::GameObject* object, std::shared_ptr<engine::AnimatorController> controller) {
  auto* animator = object->AddComponent<engine::Animator>();
  animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  animator->SetController(std::move(controller));
  object->AddComponent<Animation::AnimEventTriggerDetector>();
  return animator;
}

inline engine::Button* ButtonUnder(engine::GameObject* parent, const std::string& name) {
  auto* object = Child(parent, name);
  object->AddComponent<engine::Image>();
  return object->AddComponent<engine::Button>();
}

// Anchors the element to its parent's edges (offsets 0).
inline void Stretch(engine::GameObject* object) {
  auto* rect = object->GetComponent<engine::RectTransform>();
  rect->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
  rect->SetOffsetMin(engine::Vector2(0.0f));
  rect->SetOffsetMax(engine::Vector2(0.0f));
}

}  // namespace MiniGameSystem::Scene
