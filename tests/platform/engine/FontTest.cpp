// Font assets: the built-in and default fonts, fonts loaded from text resources, fallback
// fonts for the characters a font lacks, and missing or malformed fonts, which log an error
// and give the default font.
#include <gtest/gtest.h>

#include "platform/engine/Assets.h"
#include "platform/engine/text/Font.h"
#include "platform/engine/text/TextLayout.h"
#include "platform/engine/ui/TextLabel.h"
#include "tests/support/UiScene.h"

using namespace engine;
using namespace testsupport;

namespace {

constexpr const char* kHan = "\xE4\xB8\xAD";  // U+4E2D
constexpr const char* kSun = "\xE2\x98\x80";  // U+2600

class FontTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Latin only, falling back on a missing font and then on a wide font for Han characters,
    // which itself falls back on a symbol font (and, in a cycle, on the first font again).
    Resources::RegisterText("Test/Latin", R"({"advance": 0.5, "boldAdvance": 0.6, "lineHeight": 1.2,
        "characters": [[0, 127]], "fallbacks": ["Test/Nowhere", "Test/Wide"]})");
    Resources::RegisterText("Test/Wide", R"({"advance": 1.0, "boldAdvance": 1.1, "lineHeight": 1.5,
        "characters": [[19968, 40959]], "fallbacks": ["Test/Symbols", "Test/Latin"]})");
    Resources::RegisterText("Test/Symbols", R"({"advance": 2, "boldAdvance": 2, "lineHeight": 1,
        "characters": [[9728, 9983]]})");
  }
  static Vector2 Measure(const std::string& text, const char* font, float size = 10) {
    TextStyle style;
    style.font = Font::Load(font);
    style.size = size;
    return TextLayout::Measure(text, style);
  }
};

TEST_F(FontTest, TheBuiltInAndDefaultFontsAreThereWithoutResources) {
  auto builtIn = Font::Load("Arial.ttf");
  EXPECT_EQ(builtIn, Font::BuiltIn());
  EXPECT_EQ(builtIn->name(), "Arial.ttf");
  EXPECT_EQ(Font::Load(""), Font::Default());
  EXPECT_EQ(Font::Load(Font::kDefaultName), Font::Default());
  EXPECT_NE(builtIn, Font::Default());
  for (const auto& font : {builtIn, Font::Default()}) {
    EXPECT_EQ(font->advance(), 0.5f);
    EXPECT_EQ(font->boldAdvance(), 0.55f);
    EXPECT_EQ(font->lineHeight(), 1.2f);
    EXPECT_TRUE(font->HasCharacter(U'\u00E9'));
    EXPECT_FALSE(font->HasCharacter(U'\u4E2D'));
  }
}

TEST_F(FontTest, ACharacterAFontLacksIsMeasuredWithTheFirstFallbackThatHasIt) {
  ExpectErrors();  // "Test/Nowhere" is missing
  struct Case {
    std::string text;
    Vector2 size;
  };
  const Case cases[] = {
      {"ab", {10, 12}},
      {std::string("a") + kHan, {15, 15}},  // the wide font's character, and its line height
      {kSun, {20, 10}},                     // the wide font's own fallback, depth first
      {"\xF0\x9F\x98\x80", {5, 12}},        // no font has it: the font's own box
      {"\xFF", {5, 12}},                    // a malformed byte: one replacement character
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Vector2 m = Measure(c.text, "Test/Latin");
    EXPECT_NEAR(m.x, c.size.x, 1e-3f);
    EXPECT_NEAR(m.y, c.size.y, 1e-3f);
  }
  EXPECT_EQ(&Font::Load("Test/Latin")->FontFor(U'\u4E2D'), Font::Load("Test/Wide").get());
  EXPECT_EQ(log.Count("Font \"Test/Nowhere\" could not be loaded"), 1u) << "a missing fallback is logged once and skipped";
}

TEST_F(FontTest, AFallbackIsAddedOnceAndSeenByEveryUserOfTheFont) {
  auto font = Font::Default();
  Vector2 before = Measure(kHan, "");
  EXPECT_NEAR(before.x, 5, 1e-3f) << "the default font's own box";
  EXPECT_TRUE(font->AddFallback("Test/Wide"));
  EXPECT_FALSE(font->AddFallback("Test/Wide"));
  EXPECT_EQ(font->fallbackFonts(), (std::vector<std::string>{"Test/Wide"}));
  EXPECT_TRUE(font->HasFallback("Test/Wide"));
  // A label without a font uses the default font, fallbacks included.
  auto* label = GameObject::Create("Label", MakeCanvas()->transform())->AddComponent<TextLabel>();
  label->fontSize = 10;
  label->text = std::string("a") + kHan;
  EXPECT_NEAR(label->PreferredSize().x, 15, 1e-3f);
  EXPECT_NEAR(label->PreferredSize().y, 15, 1e-3f);
}

TEST_F(FontTest, AMissingOrMalformedFontLogsOnceAndTheDefaultFontStandsIn) {
  ExpectErrors();
  Resources::RegisterText("Test/NotJson", "{advance: 1");
  Resources::RegisterText("Test/NoAdvance", R"({"boldAdvance": 1, "lineHeight": 1})");
  Resources::RegisterText("Test/ZeroHeight", R"({"advance": 1, "boldAdvance": 1, "lineHeight": 0})");
  Resources::RegisterText("Test/BackwardRange", R"({"advance": 1, "boldAdvance": 1, "lineHeight": 1, "characters": [[9, 1]]})");
  Resources::RegisterText("Test/FallbackNotText", R"({"advance": 1, "boldAdvance": 1, "lineHeight": 1, "fallbacks": [3]})");
  struct Case {
    const char* path;
    const char* reason;
  };
  const Case cases[] = {
      {"Test/Absent", "no font resource at this path"},
      {"Test/NotJson", "not a JSON object"},
      {"Test/NoAdvance", "\"advance\" is not a number above 0"},
      {"Test/ZeroHeight", "\"lineHeight\" is not a number above 0"},
      {"Test/BackwardRange", "\"characters\" is not a list of [first, last] code point ranges"},
      {"Test/FallbackNotText", "\"fallbacks\" is not a list of paths"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(Font::Load(c.path), Font::Default());
    EXPECT_EQ(Font::Load(c.path), Font::Default());
    std::string line = std::string("Font \"") + c.path + "\" could not be loaded (" + c.reason +
                       "); the default font \"Fonts/Sans\" is used instead";
    EXPECT_TRUE(log.ContainsError(line)) << line;
    EXPECT_EQ(log.Count(std::string("Font \"") + c.path + "\""), 1u) << "logged once";
  }
  // A label naming a missing font measures with the default font.
  auto* label = GameObject::Create("Label", MakeCanvas()->transform())->AddComponent<TextLabel>();
  label->font = "Test/Absent";
  label->fontSize = 10;
  label->text = "abcd";
  EXPECT_NEAR(label->PreferredSize().x, 20, 1e-3f);
  // A font registered after a failed load loads at the next look-up.
  Resources::RegisterText("Test/Absent", R"({"advance": 1, "boldAdvance": 1, "lineHeight": 1})");
  EXPECT_EQ(Font::Load("Test/Absent")->name(), "Test/Absent");
  EXPECT_NEAR(label->PreferredSize().x, 40, 1e-3f);
}

}  // namespace
