#pragma once
// Knows the visible screen's borders in the world, at the distance of the floating overlays'
// parent from their camera: the corner points the floating items move between. Initialised
// by UIManager; the borders are refreshed after the render resolution changes.
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace MiniGameSystem::UI::Overlays {

class Floating3DItemOverlayUIsHandler : public engine::Behaviour {
 public:
  Floating3DItemOverlayUIsHandler() { SetFrameCallbacks(engine::CallbackNone); }

  // Authored.
  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Transform> _overlaysParent;

  // World points of the viewport's top-left (0, 1), bottom-right (1, 0) and right-middle
  // (1, 0.5) at the parent's distance.
  static inline engine::Vector3 ViewportTopLeft{0.0f};
  static inline engine::Vector3 ViewportBottomRight{0.0f};
  static inline engine::Vector3 ViewportHalfBottomRight{0.0f};
  // Render width now / render width at initialisation; 1 before the first update.
  static inline float CurrentResolutionRatio = 1.0f;

  void Initialize();
  // Recomputes the three points and the resolution ratio (nothing before Initialize).
  static void UpdateBorders();

  engine::Vector3 ScreenPointToOverlayUIPoint(const engine::Vector3& screenPoint) const;
  void SetActiveCurrentFloatingObject(bool active);
  engine::Vector3 CameraUp() const;

  static float ResolutionStartWidth() { return _resStartWidth; }
  static const engine::Vector3& DefaultScale() { return _defaultScale; }

 private:
  static void ComputeBorders();

  static inline engine::Ref<engine::Camera> _cameraStatic;
  static inline engine::Ref<engine::Transform> _overlaysParentStatic;
  static inline float _resStartWidth = 0;
  static inline engine::Vector3 _defaultScale{1.0f};
};

}  // namespace MiniGameSystem::UI::Overlays
