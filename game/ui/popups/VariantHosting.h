#pragma once
// Shared step of the popups that host a variant: instantiate the authored template under the
// popup, find the variant (inactive ones included) and stretch the template to the popup.
#include "platform/engine/Assets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/RectTransform.h"

namespace MiniGameSystem::UI::Popups {

template <class Variant>
Variant* InstantiateVariant(const engine::Template& tmpl, engine::GameObject* popup, engine::GameObject*& instance,
                            const char* popupName) {
  instance = tmpl.factory ? engine::Assets::Instantiate(tmpl, popup->transform()) : nullptr;
  if (!instance) {
    engine::Debug::LogError(std::string(popupName) + ": the variant template is missing");
    return nullptr;
  }
  auto* variant = instance->GetComponentInChildren<Variant>(true);
  if (!variant) {
    engine::Debug::LogError(std::string(popupName) + ": the template holds no variant");
    return nullptr;
  }
  return variant;
}

inline void StretchToPopup(engine::GameObject* variantParent, engine::GameObject* popup) {
  auto* rect = variantParent ? variantParent->GetComponent<engine::RectTransform>() : nullptr;
  auto* popupRect = popup->GetComponent<engine::RectTransform>();
  if (!rect) return;
  if (popupRect) rect->SetSizeDelta(popupRect->sizeDelta());
  rect->SetAnchors(engine::Vector2(0, 0), engine::Vector2(1, 1));
}

}  // namespace MiniGameSystem::UI::Popups
