/*
 * Ties the floating element to the overlay's life: found and hidden at initialisation, centred
 * before opening, started after it and hidden again after closing.
 */
#include "game/ui/overlays/Floating3DItemOverlayUI.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"

namespace MiniGameSystem::UI::Overlays {

void Floating3DItemOverlayUI::OnInitialize() {
  if (!_floating3DItemOverlayUiElement)
    _floating3DItemOverlayUiElement = gameObject()->GetComponentInChildren<Floating3DItemOverlayUIElement>(true);
  auto* element = Element();
  if (!element) {
    engine::Debug::LogError(NoElementError);
    return;
  }
  element->Initialize();
  // The overlay's own object stays active; hiding is done on the element alone.
  gameObject()->SetActive(true);
  _connections += OverlayUI::Updated.Subscribe<&Floating3DItemOverlayUI::OnUpdated>(this);
}

void Floating3DItemOverlayUI::OnBeforeOpen(const std::any&) {
  auto* element = Element();
  if (!element) return;
  element->Disable();
  // The first leg starts from the parent's origin, not from where the last showing ended.
  element->transform()->SetLocalPosition(engine::Vector3(0.0f));
}

void Floating3DItemOverlayUI::OnAfterOpen(const std::any&) {
  if (auto* element = Element()) element->StartFloating();
}

void Floating3DItemOverlayUI::OnAfterClose() {
  if (auto* element = Element()) element->Disable();
}

void Floating3DItemOverlayUI::OnUpdated() {
  if (auto* element = Element()) element->UpdateFloating();
}

}  // namespace MiniGameSystem::UI::Overlays
