#pragma once
// The metric of labels without a font: the text package's default font (see Font and
// TextLayout), unwrapped. Each character advances 0.5 of its size, 0.55 when bold; a line is
// 1.2 times the largest size on it.
#include <string>
#include <string_view>

#include "platform/engine/Math.h"

namespace engine {

class TextMetric {
 public:
  // The text without its tags.
  static std::string StripTags(std::string_view text);
  // Width of the widest line and height of all lines, in the label's units.
  static Vector2 Measure(std::string_view text, float fontSize, bool bold, bool richText);
};

}  // namespace engine
