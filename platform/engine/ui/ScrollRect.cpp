/*
 * Scrolls by changing the content's anchored position, with the limits worked out in screen pixels
 * from the content and view rects. Drags and normalized positions both go through MoveContent,
 * which converts the shift to the parent's units, clamps the result and reports a change.
 */
#include "platform/engine/ui/ScrollRect.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {
namespace {
// The shift along one axis that keeps the content covering the view (or, when it is
// smaller, aligned to the view's low or high edge).
float Clamp(float cMin, float cMax, float vMin, float vMax, bool alignHigh) {
  // Content at 20..320 over a view at 0..100 leaves a gap at the low edge and gets -20. Content
  // smaller than the view goes back to its edge wherever it was moved.
  if (cMax - cMin >= vMax - vMin) {
    if (cMin > vMin) return vMin - cMin;
    if (cMax < vMax) return vMax - cMax;
    return 0;
  }
  return alignHigh ? vMax - cMax : vMin - cMin;
}
}  // namespace

RectTransform* ScrollRect::View() const {
  if (viewport) return viewport.Get();
  return GetComponent<RectTransform>();
}

Vector2 ScrollRect::normalizedPosition() const {
  RectTransform* view = View();
  if (!content || !view) return Vector2(0.0f);
  Rect c = content->ScreenRect(), v = view->ScreenRect();
  // A view at 0..100 over content at -50..250 gives 50 / 200 = 0.25. Content that fits reports 0
  // here and 1 below, matching the left and top edges MoveContent aligns it to.
  float x = c.width > v.width ? (v.x - c.x) / (c.width - v.width) : 0.0f;
  float y = c.height > v.height ? (v.y - c.y) / (c.height - v.height) : 1.0f;
  return {x, y};
}

void ScrollRect::SetNormalizedPosition(const Vector2& p) {
  RectTransform* view = View();
  if (!content || !view) return;
  Rect c = content->ScreenRect(), v = view->ScreenRect();
  Vector2 shift(0.0f);
  if (c.width > v.width) shift.x = (v.x - std::clamp(p.x, 0.0f, 1.0f) * (c.width - v.width)) - c.x;
  if (c.height > v.height) shift.y = (v.y - std::clamp(p.y, 0.0f, 1.0f) * (c.height - v.height)) - c.y;
  MoveContent(shift);
}

void ScrollRect::MoveContent(const Vector2& screenDelta) {
  RectTransform* view = View();
  if (!content || !view) return;
  RectTransform* parent = content->parentRect();
  Vector2 unit = parent ? parent->PixelScale() : Vector2(1.0f);
  auto toLocal = [&](Vector2 px) {
    return Vector2(unit.x != 0 ? px.x / unit.x : 0.0f, unit.y != 0 ? px.y / unit.y : 0.0f);
  };
  Vector2 delta(horizontal ? screenDelta.x : 0.0f, vertical ? screenDelta.y : 0.0f);
  Vector2 before = content->anchoredPosition();
  content->SetAnchoredPosition(before + toLocal(delta));
  // Measured after the trial move, so the correction sees where the content really landed. It
  // applies to both axes, even one with scrolling turned off.
  Rect c = content->ScreenRect(), v = view->ScreenRect();
  Vector2 fix(Clamp(c.x, c.x + c.width, v.x, v.x + v.width, false),
              Clamp(c.y, c.y + c.height, v.y, v.y + v.height, true));
  content->SetAnchoredPosition(content->anchoredPosition() + toLocal(fix));
  // Compared with the position before the trial move, so a drag fully undone by the clamp calls no
  // listeners.
  if (content->anchoredPosition() != before) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnBeginDrag(const PointerEventData&) { _dragging = true; }
void ScrollRect::OnDrag(const PointerEventData& data) {
  if (isActiveAndEnabled()) MoveContent(data.delta);
}
void ScrollRect::OnEndDrag(const PointerEventData&) { _dragging = false; }

}  // namespace engine
