/*
 * Sizes and strips label text through TextLayout, setting only size, bold and rich text so that
 * the rest of the style keeps its defaults.
 */
#include "platform/engine/ui/TextMetric.h"

#include "platform/engine/text/TextLayout.h"

namespace engine {

std::string TextMetric::StripTags(std::string_view text) { return TextLayout::StripTags(text); }

Vector2 TextMetric::Measure(std::string_view text, float fontSize, bool bold, bool richText) {
  TextStyle style;
  style.size = fontSize;
  style.bold = bold;
  style.richText = richText;
  return TextLayout::Measure(text, style);
}

}  // namespace engine
