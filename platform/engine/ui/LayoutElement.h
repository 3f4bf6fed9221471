#pragma once
// Sizes that layout reads from an element: its minimum, preferred and flexible size on each
// axis. A layout element sets them by hand (a negative value: not set); otherwise a layout
// group gives its children's (with padding and spacing), a label its text's through the text
// metric, and anything else 0.
#include "platform/engine/Component.h"

namespace engine {

class RectTransform;

class LayoutElement : public Behaviour {
 public:
  LayoutElement() { SetFrameCallbacks(CallbackNone); }
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
};

class LayoutUtility {
 public:
  struct Sizes {
    float min = 0, preferred = 0, flexible = 0;
  };
  // axis 0: width, 1: height. The preferred size is never below the minimum.
  static Sizes GetSizes(RectTransform* rect, int axis);
  static float GetMinSize(RectTransform* rect, int axis) { return GetSizes(rect, axis).min; }
  static float GetPreferredSize(RectTransform* rect, int axis) { return GetSizes(rect, axis).preferred; }
  static float GetFlexibleSize(RectTransform* rect, int axis) { return GetSizes(rect, axis).flexible; }
};

}  // namespace engine
