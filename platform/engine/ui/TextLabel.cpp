#include "platform/engine/ui/TextLabel.h"

#include <algorithm>

#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/TextMetric.h"

namespace engine {

std::string TextLabel::shownText() const { return supportRichText ? TextMetric::StripTags(text) : text; }

Vector2 TextLabel::PreferredSize() const { return TextMetric::Measure(text, fontSize, bold, supportRichText); }

float TextLabel::ShownFontSize() {
  if (!resizeTextForBestFit) return fontSize;
  int lo = std::max(0, std::min(resizeTextMinSize, resizeTextMaxSize)), hi = std::max(lo, resizeTextMaxSize);
  Vector2 room = rectTransform()->rect().size();
  auto fits = [&](int size) {
    Vector2 need = TextMetric::Measure(text, static_cast<float>(size), bold, supportRichText);
    return need.x <= room.x + 1e-3f && need.y <= room.y + 1e-3f;
  };
  // The measure grows with the size: the largest fitting size, else the minimum.
  while (lo < hi) {
    int mid = lo + (hi - lo + 1) / 2;
    if (fits(mid)) lo = mid;
    else hi = mid - 1;
  }
  return static_cast<float>(lo);
}

}  // namespace engine
