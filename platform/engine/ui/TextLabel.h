#pragma once
// Text labels: on a canvas (a Graphic) and in the 3D scene.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ui/Graphic.h"

namespace engine {

class TextLabel : public Graphic {
 public:
  std::string text;
  float fontSize = 36;
};

class TextLabel3D : public Behaviour, public ColorTarget {
 public:
  TextLabel3D() { SetFrameCallbacks(CallbackNone); }
  std::string text;
  Color color = Color::White();
  float fontSize = 36;
  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }

  Color GetTweenColor() const override { return color; }
  void SetTweenColor(const Color& c) override { color = c; }
};

}  // namespace engine
