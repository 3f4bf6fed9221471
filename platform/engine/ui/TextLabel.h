#pragma once
// Text labels: on a canvas (a Graphic) and in the 3D scene.
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/text/TextLayout.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/TextAnchor.h"

namespace engine {

// A canvas label: its text drawn in a font at a size, bold or not, aligned in its rect, laid
// out by the text package (TextLayout). With rich text on, the markup tags style the text and
// are not shown. With word wrapping, lines break at the rect's width. With best fit (auto
// size), the shown size is the largest whole size from the maximum down to the minimum at
// which the text fits the rect.
class TextLabel : public Graphic {
 public:
  std::string text;
  float fontSize = 36;
  std::string font;  // a font's path (see Font::Load); empty: the text package's default font
  bool bold = false;
  bool supportRichText = true;
  bool enableWordWrapping = false;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;

  // What the label shows: the text without its tags when rich text is on.
  std::string shownText() const;
  // The text's size at fontSize: the width unwrapped, the height wrapped at the rect's
  // current width when the label wraps.
  Vector2 PreferredSize() const;
  // fontSize, or with best fit the size chosen for the current rect.
  float ShownFontSize();
  // The shown text laid out in the rect at the shown size (units of the rect, origin at its
  // lower-left corner).
  TextLayout Layout();
  // The id of the rich-text link under a screen point, or none.
  std::optional<std::string> FindLinkAt(const Vector2& screenPoint);

 private:
  TextStyle Style(float size) const;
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
