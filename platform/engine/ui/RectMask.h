#pragma once
// A rectangular mask (on a scroll view's viewport, say): the element and everything below it
// show, and take touches, only inside the element's rect. Masks nest: the shown part is the
// intersection of every enabled mask on the way up.
#include "platform/engine/Component.h"

namespace engine {

class RectMask : public Behaviour {
 public:
  RectMask();
  ~RectMask() override;
  void OnEnable() override;
};

}  // namespace engine
