// Labels: the text metric (sizes, bold, lines, rich-text tags), what a label shows with the
// rich-text switch on and off, and best fit between a minimum and a maximum size.
#include <gtest/gtest.h>

#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/TextLabel.h"
#include "platform/engine/ui/TextMetric.h"
#include "tests/support/UiScene.h"

using namespace engine;
using namespace testsupport;

namespace {

class TextLabelTest : public EngineFixture {
 protected:
  TextLabel* Label(const std::string& text, Vector2 size = {100, 100}) {
    auto* go = GameObject::Create("Label", MakeCanvas()->transform());
    auto* label = go->AddComponent<TextLabel>();
    label->text = text;
    label->rectTransform()->SetSizeDelta(size);
    return label;
  }
};

TEST(TextMetricTest, MeasuresCharactersLinesBoldAndTags) {
  struct Case {
    const char* text;
    float size;
    bool bold, rich;
    Vector2 expected;
  };
  const Case cases[] = {
      {"abcd", 40, false, true, {80, 48}},
      {"abcd", 40, true, true, {88, 48}},
      {"ab\ncdef", 10, false, true, {20, 24}},
      {"\xC3\xA9t\xC3\xA9", 10, false, true, {15, 12}},            // three code points
      {"<b>ab</b>cd", 10, false, true, {21, 12}},                  // bold only inside the tag
      {"<size=20>ab</size>c", 10, false, true, {25, 24}},          // the line as high as its largest size
      {"<color=#FF0000>ab</color>", 10, false, true, {10, 12}},
      {"<x>ab", 10, false, true, {25, 12}},                        // not a tag: shown
      {"<b>ab</b>", 10, false, false, {45, 12}},                   // rich text off: every character counts
      {"", 10, false, true, {0, 12}},                              // an empty text is one line high
      {"<b>\n</b>x", 20, false, true, {10, 48}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Vector2 m = TextMetric::Measure(c.text, c.size, c.bold, c.rich);
    EXPECT_NEAR(m.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(m.y, c.expected.y, 1e-3f);
  }
  EXPECT_EQ(TextMetric::StripTags("<b>Boom</b>\n<size=32>at <i>x</i></size> <y>"), "Boom\nat x <y>");
}

TEST_F(TextLabelTest, TheRichTextSwitchDecidesWhatIsShownAndMeasured) {
  TextLabel* label = Label("Version <i><b>[METHOD]</b></i>");
  EXPECT_EQ(label->shownText(), "Version [METHOD]");
  EXPECT_NEAR(label->PreferredSize().x, 36 * (8 * 0.5f + 8 * 0.55f), 1e-3f);
  label->supportRichText = false;
  EXPECT_EQ(label->shownText(), "Version <i><b>[METHOD]</b></i>");
  EXPECT_NEAR(label->PreferredSize().x, 36 * 0.5f * 30, 1e-3f);
  label->bold = true;
  EXPECT_NEAR(label->PreferredSize().x, 36 * 0.55f * 30, 1e-3f) << "a bold label is wider";
}

TEST_F(TextLabelTest, BestFitTakesTheLargestWholeSizeThatFitsWithinTheLimits) {
  struct Case {
    const char* name;
    Vector2 rect;
    int min, max;
    float expected;
  };
  // Ten characters: width 5 x size, height 1.2 x size.
  const Case cases[] = {
      {"the width limits", {100, 30}, 0, 300, 20},
      {"the height limits", {1000, 30}, 0, 300, 25},
      {"the maximum limits", {5000, 5000}, 0, 300, 300},
      {"too small a rect gives the minimum", {10, 10}, 14, 300, 14},
      {"just not fitting rounds down", {104, 30}, 0, 300, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextLabel* label = Label("abcdefghij", c.rect);
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = c.min;
    label->resizeTextMaxSize = c.max;
    EXPECT_EQ(label->ShownFontSize(), c.expected);
    label->resizeTextForBestFit = false;
    EXPECT_EQ(label->ShownFontSize(), label->fontSize);
  }
}

}  // namespace
