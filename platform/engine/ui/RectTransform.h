#pragma once
// The screen placement of a UI element: anchors in its parent's rect, pivot, anchored
// position and size delta (in the parent's units); its scale is its Transform's local scale.
// The screen rect (pixels, origin bottom left, y up) is derived through the parents up to
// the root Canvas, whose rect is the whole screen.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Rect.h"

namespace engine {

class Canvas;
class CanvasGroup;
class CanvasScaler;
class RectMask;

class RectTransform : public Component {
 public:
  RectTransform();
  ~RectTransform() override;

  const Vector2& anchorMin() const { return _anchorMin; }
  const Vector2& anchorMax() const { return _anchorMax; }
  const Vector2& pivot() const { return _pivot; }
  const Vector2& anchoredPosition() const { return _anchoredPosition; }
  const Vector2& sizeDelta() const { return _sizeDelta; }
  void SetAnchorMin(const Vector2& v) { _anchorMin = v; }
  void SetAnchorMax(const Vector2& v) { _anchorMax = v; }
  void SetAnchors(const Vector2& min, const Vector2& max) { _anchorMin = min, _anchorMax = max; }
  void SetPivot(const Vector2& v) { _pivot = v; }
  void SetAnchoredPosition(const Vector2& v) { _anchoredPosition = v; }
  void SetSizeDelta(const Vector2& v) { _sizeDelta = v; }
  // Corners relative to the anchor corners.
  Vector2 offsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
  Vector2 offsetMax() const { return _anchoredPosition + _sizeDelta * (Vector2(1.0f) - _pivot); }
  void SetOffsetMin(const Vector2& v);
  void SetOffsetMax(const Vector2& v);
  // Fills the parent: anchors 0..1, offsets zero.
  void Stretch();

  // Own rect in own units, relative to the pivot.
  Rect rect() const;
  // Screen pixels; an empty rect at 0 when the element is not under a canvas.
  Rect ScreenRect() const;
  // Pixels per local unit of this element (its and its parents' scale).
  Vector2 PixelScale() const;
  // Under a root canvas.
  bool IsOnCanvas() const;
  // The part of the screen rect that its masks let show; empty (width or height 0) when
  // nothing shows.
  Rect VisibleScreenRect() const;
  // Sets the size on one axis (0 x, 1 y) in own units, whatever the anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);

  // The RectTransform of the parent object; null when it has none.
  RectTransform* parentRect() const;

  // Everything a hit test needs, derived through the parents.
  struct Layout {
    Vector2 min{0.0f}, max{0.0f};  // screen pixels
    Vector2 unit{1.0f};            // pixels per local unit
    Canvas* canvas = nullptr;      // the nearest canvas
    Canvas* rootCanvas = nullptr;
    float alpha = 1;               // product of the canvas groups
    bool onCanvas = false;         // under a root canvas
    bool visible = true;           // every canvas on the way enabled
    bool blocksRaycasts = true;    // no live canvas group with blocks-raycasts off
    bool interactable = true;      // no live canvas group with interactable off
    bool clipped = false;          // under an enabled mask: only clipMin..clipMax shows
    Vector2 clipMin{0.0f}, clipMax{0.0f};
    // The point lies in the element's rect and inside its masks.
    bool Shows(const Vector2& point) const;
  };
  const Layout& ComputeLayout() const;
  // While a batch is open, layouts are computed once per element (hit passes).
  static void BeginBatch();
  static void EndBatch();
  // Bumped when UI components come or go, so cached links are looked up again.
  static void BumpStructure();

 private:
  void RefreshLinks() const;

  Vector2 _anchorMin{0.5f}, _anchorMax{0.5f}, _pivot{0.5f};
  Vector2 _anchoredPosition{0.0f}, _sizeDelta{100.0f};

  mutable Layout _layout;
  mutable std::uint64_t _layoutStamp = 0;
  mutable std::uint64_t _linkEpoch = ~0ull;
  mutable std::uint64_t _linkVersion = ~0ull;
  mutable RectTransform* _parent = nullptr;
  mutable Canvas* _canvasHere = nullptr;
  mutable CanvasGroup* _groupHere = nullptr;
  mutable CanvasScaler* _scalerHere = nullptr;
  mutable RectMask* _maskHere = nullptr;
};

}  // namespace engine
