/*
 * Computes world positions from the viewport corners and assigns them to the elements found under
 * the overlay. UpdateElements reads the corners from shared statics, so they must be up to date
 * before it runs.
 */
#include "game/ui/overlays/Rect3DOverlayUI.h"

#include "game/framework/ui/overlays/Floating3DItemOverlayUIsHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGameSystem::UI::Overlays {

engine::Vector3 Rect3DOverlayUIElement::PlacementFor(const engine::Vector3& topLeft,
                                                     const engine::Vector3& bottomRight) const {
  const float left = topLeft.x, top = topLeft.y, right = bottomRight.x, bottom = bottomRight.y;
  // The result is the element's centre. With borders at x = -4 and 4, anchor 1, pivot 1, width 2
  // and offset 0 it is -4 + 8 - 1 + 0 = 3, so the right edge touches the border at 4. In y, anchor
  // 0 is the bottom and 1 the top.
  const float x = left + (right - left) * Anchor.x + RectTransform.width * (0.5f - Pivot.x) + RectTransform.x;
  const float y = bottom + (top - bottom) * Anchor.y + RectTransform.height * (0.5f - Pivot.y) + RectTransform.y;
  return {x, y, transform()->position().z};
}

void Rect3DOverlayUIElement::Place(const engine::Vector3& topLeft, const engine::Vector3& bottomRight) {
  transform()->SetPosition(PlacementFor(topLeft, bottomRight));
}

void Rect3DOverlayUI::OnInitialize() {
  _connections += OverlayUI::Updated.Subscribe<&Rect3DOverlayUI::UpdateElements>(this);
}

void Rect3DOverlayUI::UpdateElements() {
  for (auto* element : gameObject()->GetComponentsInChildren<Rect3DOverlayUIElement>(true))
    element->Place(Floating3DItemOverlayUIsHandler::ViewportTopLeft, Floating3DItemOverlayUIsHandler::ViewportBottomRight);
}

}  // namespace MiniGameSystem::UI::Overlays
