// The text package's layout: word wrap in a width, auto size between a minimum and a maximum,
// rich-text tags removed from what is shown, and the link under a point, also across a
// wrapped line and through a label on a scaled canvas.
#include <gtest/gtest.h>

#include "platform/engine/text/TextLayout.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/TextLabel.h"
#include "tests/support/UiScene.h"

using namespace engine;
using namespace testsupport;

namespace {

// The default font: each character advances 0.5 of the size, a line is 1.2 of it.
TextStyle Style(float size, bool wrap, TextAnchor alignment = TextAnchor::UpperLeft) {
  TextStyle style;
  style.size = size;
  style.wordWrap = wrap;
  style.alignment = alignment;
  return style;
}

// Each line's characters, spaces hanging past a wrap shown as '_'.
std::vector<std::string> Lines(const TextLayout& layout) {
  std::vector<std::string> out(layout.lines().size());
  for (const auto& g : layout.glyphs())
    out[static_cast<std::size_t>(g.line)] += g.box.width == 0 && g.character == U' ' ? '_' : static_cast<char>(g.character);
  return out;
}

TEST(TextLayoutTest, WordWrapBreaksLinesAtSpacesWithinTheWidth) {
  struct Case {
    const char* name;
    const char* text;
    float width;
    bool wrap;
    std::vector<std::string> lines;
    Vector2 size;
  };
  // Size 10: 5 units a character, 12 a line.
  const Case cases[] = {
      {"breaks at the last space that fits; the space hangs", "one two three", 40, true, {"one two_", "three"}, {35, 24}},
      {"a space may hang past the width", "one two  three", 40, true, {"one two__", "three"}, {35, 24}},
      {"a word wider than the line breaks between characters", "abcdefghij", 20, true, {"abcd", "efgh", "ij"}, {20, 36}},
      {"a long word after a short one starts a line of its own", "ab cdefghij", 20, true, {"ab_", "cdef", "ghij"}, {20, 36}},
      {"new lines stay", "ab\ncd ef", 100, true, {"ab", "cd ef"}, {25, 24}},
      {"an empty line keeps its height", "ab\n\ncd", 100, true, {"ab", "", "cd"}, {10, 36}},
      {"a text that fits is one line", "one two three", 65, true, {"one two three"}, {65, 12}},
      {"no wrap: one line however wide", "one two three", 40, false, {"one two three"}, {65, 12}},
      {"no width: no wrap", "one two three", 0, true, {"one two three"}, {65, 12}},
      {"tags take no room; a line is as high as its largest size", "<size=20>ab</size> <b>cd</b>", 25, true,
       {"ab_", "cd"}, {20, 36}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextLayout layout = TextLayout::Build(c.text, Style(10, c.wrap), {c.width, 100});
    EXPECT_EQ(Lines(layout), c.lines);
    EXPECT_NEAR(layout.size().x, c.size.x, 1e-3f);
    EXPECT_NEAR(layout.size().y, c.size.y, 1e-3f);
    Vector2 measured = TextLayout::Measure(c.text, Style(10, c.wrap), c.width);
    EXPECT_NEAR(measured.x, c.size.x, 1e-3f);
    EXPECT_NEAR(measured.y, c.size.y, 1e-3f);
  }
}

TEST(TextLayoutTest, LinesAreAlignedInTheBox) {
  struct Case {
    TextAnchor alignment;
    Vector2 first, second;  // lower-left corners of each line's first character
  };
  // "one two" (35 wide) over "three" (25 wide) at size 10, 24 high in all, in a box 100 x 60.
  const Case cases[] = {
      {TextAnchor::UpperLeft, {0, 48}, {0, 36}},         {TextAnchor::UpperCenter, {32.5f, 48}, {37.5f, 36}},
      {TextAnchor::UpperRight, {65, 48}, {75, 36}},      {TextAnchor::MiddleLeft, {0, 30}, {0, 18}},
      {TextAnchor::MiddleCenter, {32.5f, 30}, {37.5f, 18}}, {TextAnchor::LowerRight, {65, 12}, {75, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    TextLayout layout = TextLayout::Build("one two\nthree", Style(10, false, c.alignment), {100, 60});
    const auto& glyphs = layout.glyphs();
    ASSERT_EQ(glyphs.size(), 12u);
    EXPECT_NEAR(glyphs[0].box.x, c.first.x, 1e-3f);
    EXPECT_NEAR(glyphs[0].box.y, c.first.y, 1e-3f);
    EXPECT_NEAR(glyphs[7].box.x, c.second.x, 1e-3f);
    EXPECT_NEAR(glyphs[7].box.y, c.second.y, 1e-3f);
  }
}

TEST(TextLayoutTest, AutoSizeShrinksFromTheMaximumUntilTheTextFits) {
  struct Case {
    const char* name;
    const char* text;
    Vector2 box;
    bool wrap;
    int min, max, expected;
  };
  const Case cases[] = {
      // Unwrapped, 13 characters: 6.5 x size must fit 40.
      {"unwrapped, the width decides", "one two three", {40, 40}, false, 0, 300, 6},
      // Wrapped: at 11, "one two" (38.5) and "three" in 26.4; at 12 three lines need 43.2.
      // Ten letters in 10 units: two a line up to size 10 (five lines, 60 high), then one.
      {"wrapped, more lines at a larger size", "one two three", {40, 40}, true, 0, 300, 11},
      {"wrapped, a long word breaks between characters", "abcdefghij", {10, 100}, true, 0, 300, 10},
      {"the maximum when it fits", "ab", {1000, 1000}, true, 10, 40, 40},
      {"the minimum when nothing fits", "one two three", {1, 1}, true, 12, 40, 12},
      {"limits given the wrong way round: the smaller", "ab", {1000, 1000}, false, 50, 40, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TextLayout::FitSize(c.text, Style(36, c.wrap), c.box, c.min, c.max), c.expected);
  }
}

TEST(TextLayoutTest, TagsAreRemovedFromTheShownText) {
  struct Case {
    const char* text;
    const char* shown;
  };
  const Case cases[] = {
      {"<b>Boom</b> <i>now</i>", "Boom now"},
      {"<size=32>a</size><color=#FF00FFFF>b</color>", "ab"},
      {"see <link=\"https://example.org/a\">here</link> and <link=faq>there</link>", "see here and there"},
      {"<link=>x</link>", "<link=>x"},        // a link needs an id
      {"<link=\"\">x", "<link=\"\">x"},
      {"<size=big>x</size>", "<size=big>x"},  // not a size
      {"a < b > c", "a < b > c"},
      {"<b unclosed", "<b unclosed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TextLayout::StripTags(c.text), c.shown);
    EXPECT_EQ(TextLayout::Build(TextLayout::StripTags(c.text), Style(10, false)).glyphs().size(),
              TextLayout::Build(c.text, Style(10, false)).glyphs().size())
        << "the layout shows the same characters";
  }
}

TEST(TextLayoutTest, TheLinkUnderAPointIsTheLinkOfTheCharacterThere) {
  // Size 10 in a box 1000 x 100, top left: each character 5 wide, the line from y 88 to 100.
  TextLayout layout = TextLayout::Build("Read <link=\"docs\">the docs</link> or <link=faq>FAQ</link>.", Style(10, false),
                                        {1000, 100});
  EXPECT_EQ(layout.links(), (std::vector<std::string>{"docs", "faq"}));
  struct Case {
    Vector2 point;
    std::optional<std::string> link;
  };
  const Case cases[] = {
      {{2, 95}, std::nullopt},   // "R"
      {{26, 95}, "docs"},        // "t", the link's first character
      {{64, 89}, "docs"},        // "s", its last
      {{70, 95}, std::nullopt},  // the space after it
      {{90, 99}, "faq"},
      {{102, 95}, std::nullopt},  // "."
      {{30, 80}, std::nullopt},   // below the line
      {{500, 95}, std::nullopt},  // past its end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
    EXPECT_EQ(layout.FindLinkAt(c.point), c.link);
  }
}

TEST(TextLayoutTest, ALinkWrappedOverTwoLinesIsFoundOnBoth) {
  // Wrapped at 40: "one two_" / "three_" / "end", lines 12 high from the top of a box 40 x 100.
  TextLayout layout = TextLayout::Build("<link=\"a\">one two three</link> end", Style(10, true), {40, 100});
  ASSERT_EQ(Lines(layout), (std::vector<std::string>{"one two_", "three_", "end"}));
  EXPECT_EQ(layout.FindLinkAt({2, 95}), "a");
  EXPECT_EQ(layout.FindLinkAt({22, 82}), "a") << "the second line";
  EXPECT_EQ(layout.FindLinkAt({38, 95}), std::nullopt) << "right of the first line, where its space hangs";
  EXPECT_EQ(layout.FindLinkAt({2, 70}), std::nullopt) << "the third line is outside the link";
}

class TextLabelLinkTest : public EngineFixture {};

TEST_F(TextLabelLinkTest, ALabelFindsTheLinkUnderAScreenPointOnAScaledCanvas) {
  // Canvas units are 2 pixels: the reference is half the screen.
  auto* canvas = MakeCanvas();
  auto* scaler = canvas->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {540, 960};
  auto* go = GameObject::Create("Label", canvas->transform());
  auto* rt = go->AddComponent<RectTransform>();
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0, 0});
  rt->SetAnchoredPosition({100, 200});
  rt->SetSizeDelta({40, 100});
  auto* label = go->AddComponent<TextLabel>();
  label->fontSize = 10;
  label->enableWordWrapping = true;
  label->text = "<link=\"a\">one two three</link> end";
  ASSERT_NEAR(rt->ScreenRect().width, 80, 1e-3f);
  // The second line's "r" at (22, 82) of the label: pixels (200 + 44, 400 + 164).
  EXPECT_EQ(label->FindLinkAt({244, 564}), "a");
  EXPECT_EQ(label->FindLinkAt({204, 540}), std::nullopt) << "on \"end\"";
  label->supportRichText = false;
  EXPECT_EQ(label->FindLinkAt({244, 564}), std::nullopt) << "without rich text there are no links";
}

TEST_F(TextLabelLinkTest, AWrappingLabelIsAsHighAsItsLinesAndFitsItsSizeToTheRect) {
  auto* go = GameObject::Create("Label", MakeCanvas()->transform());
  auto* label = go->AddComponent<TextLabel>();
  label->rectTransform()->SetSizeDelta({40, 40});
  label->text = "one two three";
  label->fontSize = 10;
  EXPECT_NEAR(label->PreferredSize().y, 12, 1e-3f) << "unwrapped: one line";
  label->enableWordWrapping = true;
  EXPECT_NEAR(label->PreferredSize().x, 65, 1e-3f) << "the preferred width stays unwrapped";
  EXPECT_NEAR(label->PreferredSize().y, 24, 1e-3f) << "two lines at the rect's width";
  label->resizeTextForBestFit = true;
  label->resizeTextMinSize = 0;
  label->resizeTextMaxSize = 300;
  EXPECT_EQ(label->ShownFontSize(), 11);
  EXPECT_EQ(label->Layout().lines().size(), 2u) << "laid out at the shown size";
}

}  // namespace
