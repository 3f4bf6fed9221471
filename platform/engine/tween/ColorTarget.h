#pragma once
// What colour and alpha tweens act on: a component of the tweened object that has a colour
// (screen images and labels, 3D labels, sprites, renderers, canvas groups for alpha).
#include "platform/engine/Math.h"

namespace engine {

class ColorTarget {
 public:
  virtual ~ColorTarget() = default;
  virtual Color GetTweenColor() const = 0;
  virtual void SetTweenColor(const Color& color) = 0;
};

}  // namespace engine
