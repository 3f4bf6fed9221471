/*
 * Turns a label's fields into a TextStyle and hands it with the text to TextLayout for measuring,
 * fitting, building and link lookup. A layout goes from the shown size to a style, then into the
 * rect's size. No layout is kept, so each call works from the current fields and rect.
 */
#include "platform/engine/ui/TextLabel.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {

TextStyle TextLabel::Style(float size) const {
  return {Font::Load(font), size, bold, supportRichText, enableWordWrapping, alignment};
}

std::string TextLabel::shownText() const { return supportRichText ? TextLayout::StripTags(text) : text; }

Vector2 TextLabel::PreferredSize() const {
  const TextStyle style = Style(fontSize);
  Vector2 size = TextLayout::Measure(text, style);
  // This method is const and rectTransform() is not, hence GetComponent; without a RectTransform
  // the height stays unwrapped.
  const auto* rt = GetComponent<RectTransform>();
  if (enableWordWrapping && rt) size.y = TextLayout::Measure(text, style, rt->rect().width).y;
  return size;
}

float TextLabel::ShownFontSize() {
  if (!resizeTextForBestFit) return fontSize;
  return static_cast<float>(
      TextLayout::FitSize(text, Style(fontSize), rectTransform()->rect().size(), resizeTextMinSize, resizeTextMaxSize));
}

TextLayout TextLabel::Layout() { return TextLayout::Build(text, Style(ShownFontSize()), rectTransform()->rect().size()); }

std::optional<std::string> TextLabel::FindLinkAt(const Vector2& screenPoint) {
  const auto& placed = rectTransform()->ComputeLayout();
  // A zero unit on either axis would be a division by zero below.
  if (placed.unit.x == 0 || placed.unit.y == 0) return std::nullopt;
  return Layout().FindLinkAt((screenPoint - placed.min) / placed.unit);
}

}  // namespace engine
