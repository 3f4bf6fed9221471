#pragma once
// Text labels: on a canvas (a Graphic) and in the 3D scene.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/TextAnchor.h"

namespace engine {

// A canvas label: its text drawn in a font at a size, bold or not, aligned in its rect. With
// rich text on, the markup tags style the text and are not shown. With best fit, the shown size
// is the largest whole size from the minimum to the maximum at which the text fits the rect.
class TextLabel : public Graphic {
 public:
  std::string text;
  float fontSize = 36;
  std::string font;  // a font's name; empty: the default font
  bool bold = false;
  bool supportRichText = true;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;

  // What the label shows: the text without its tags when rich text is on.
  std::string shownText() const;
  // The text's size at fontSize, through the text metric.
  Vector2 PreferredSize() const;
  // fontSize, or with best fit the size chosen for the current rect.
  float ShownFontSize();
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
