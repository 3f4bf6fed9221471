#pragma once
// The fixed metric that lays out label text: each character (UTF-8 code point) advances
// 0.5 of its size, 0.55 when bold; a line is 1.2 times the largest size on it. With rich text,
// the tags <b>, <i>, <size=N>, <color=...> and their closing tags take no room and <size=N>
// sets the size of what they enclose; any other text in angle brackets is shown as it is.
#include <string>
#include <string_view>

#include "platform/engine/Math.h"

namespace engine {

class TextMetric {
 public:
  static constexpr float kAdvance = 0.5f;
  static constexpr float kBoldAdvance = 0.55f;
  static constexpr float kLineHeight = 1.2f;

  // The text without its tags.
  static std::string StripTags(std::string_view text);
  // Width of the widest line and height of all lines, in the label's units.
  static Vector2 Measure(std::string_view text, float fontSize, bool bold, bool richText);
};

}  // namespace engine
