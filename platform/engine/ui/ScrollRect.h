#pragma once
// A scroll view: dragging moves the content inside the viewport, clamped to its edges.
#include "platform/engine/CallbackList.h"
#include "platform/engine/input/PointerHandlers.h"

namespace engine {

class RectTransform;

class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  ScrollRect() { SetFrameCallbacks(CallbackNone); }

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // unset: this object's rect
  bool horizontal = true;
  bool vertical = true;
  CallbackList<Vector2> onValueChanged;

  // 0..1 on each axis: 0 shows the left or bottom edge of the content, 1 the right or top.
  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(const Vector2& position);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
  void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }
  bool isDragging() const { return _dragging; }

  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;

 private:
  RectTransform* View() const;
  void MoveContent(const Vector2& screenDelta);
  bool _dragging = false;
};

}  // namespace engine
