#pragma once
// Places screen elements in the 3D overlay layer: each element's world point follows its
// anchor between the floating overlays' viewport corners, its pivot and its authored
// rectangle, keeping its own depth. The elements are placed when the overlay opens and after
// a resolution change (OverlayUI::Updated), not every frame.
#include "game/framework/ui/OverlayUI.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Rect.h"
#include "platform/engine/ScopedConnections.h"

namespace MiniGameSystem::UI::Overlays {

class Rect3DOverlayUIElement : public engine::Behaviour {
 public:
  Rect3DOverlayUIElement() { SetFrameCallbacks(engine::CallbackNone); }

  // ---- authored: offset (x, y) and size in world units, anchor and pivot as fractions ----
  engine::Rect RectTransform{0, 0, 1, 1};
  engine::Vector2 Anchor{0.5f, 0.5f};
  engine::Vector2 Pivot{0.5f, 0.5f};

  // The world point for the borders (left, top) and (right, bottom); z is the element's own.
  engine::Vector3 PlacementFor(const engine::Vector3& topLeft, const engine::Vector3& bottomRight) const;
  void Place(const engine::Vector3& topLeft, const engine::Vector3& bottomRight);
};

class Rect3DOverlayUI : public OverlayUI {
 public:
  // Places every element (inactive ones included) at the current borders.
  void UpdateElements();

 protected:
  void OnInitialize() override;
  void OnBeforeOpen(const std::any&) override { UpdateElements(); }
  void OnAfterOpen(const std::any&) override {}
  void OnBeforeClose() override {}
  void OnAfterClose() override {}

 private:
  engine::ScopedConnections _connections;
};

}  // namespace MiniGameSystem::UI::Overlays
