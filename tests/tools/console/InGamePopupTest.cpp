// The popup service: buttons in order with the close button last, side by side, which buttons
// close, a missing template, the fonts filled in with the fallback font added once, and a tap
// on a link of the body.
#include "platform/engine/Assets.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/text/Font.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/services/store/UrlOpener.h"
#include "tests/tools/console/ConsoleFixture.h"
#include "tools/console/ingamepopups/InGamePopups.h"

namespace consoletest {
namespace {

namespace popups = com::quillop::ingamepopups;

using popups::InGamePopup;
using popups::InGamePopups;

// Registers the popup template before each test and finds buttons by their label. Both helpers
// skip inactive children, so a hidden button is neither listed nor clicked.
class PopupTest : public ConsoleFixture {
 protected:
  void SetUp() override {
    ConsoleFixture::SetUp();
    InGamePopups::RegisterTemplate();
  }
  // The labels come in child order, which lets the tests compare the order of the buttons as well
  // as their texts.
  std::vector<std::string> Labels(InGamePopup* popup) {
    std::vector<std::string> out;
    for (auto* child : popup->_buttonsField->gameObject()->transform()->children())
      if (child->gameObject()->activeSelf())
        out.push_back(child->gameObject()->GetComponentInChildren<engine::TextLabel>(true)->text);
    return out;
  }
  // Gives the first active button with this label, or null when there is none.
  engine::Button* Button(InGamePopup* popup, const std::string& label) {
    for (auto* child : popup->_buttonsField->gameObject()->transform()->children())
      if (child->gameObject()->activeSelf() &&
          child->gameObject()->GetComponentInChildren<engine::TextLabel>(true)->text == label)
        return child->gameObject()->GetComponent<engine::Button>();
    return nullptr;
  }
};

TEST_F(PopupTest, ADefaultCloseRecordBecomesOneOkButtonThatCloses) {
  // The empty braces stand for a close record with nothing set, and the popup still gets a button
  // labelled OK from it.
  auto* popup = InGamePopups::ShowPopup("Title", nullptr, "Body", nullptr, {});
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->_titleText->text, "Title");
  EXPECT_EQ(popup->_contentText->text, "Body");
  EXPECT_EQ(popup->_canvas->sortingOrder, 32767);
  EXPECT_EQ(Labels(popup), (std::vector<std::string>{"OK"}));
  // The reference turns false once the popup is destroyed, which the raw pointer could not tell.
  // The frame after the click gives the destruction time to happen.
  engine::Ref<InGamePopup> ref(popup);
  Button(popup, "OK")->Click();
  Frames(1);
  EXPECT_FALSE(ref);
}

TEST_F(PopupTest, ExtraButtonsComeInOrderBeforeTheCloseButtonAndRunBeforeClosing) {
  std::vector<std::string> ran;
  auto* popup = InGamePopups::ShowPopup(
      "T", [](engine::TextLabel& l) { l.fontSize = 70; }, "C", nullptr,
      InGamePopup::ButtonInfo("Done", [&ran] { ran.push_back("done"); }, nullptr, false),
      {InGamePopup::ButtonInfo("Stay", [&ran] { ran.push_back("stay"); }, [](engine::TextLabel& l) { l.fontSize = 20; },
                               false),
       InGamePopup::ButtonInfo("Leave", [&ran] { ran.push_back("leave"); }, nullptr, true)});
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->_titleText->fontSize, 70);
  // The close record is passed before the list of extra buttons, yet its button is placed after
  // them.
  EXPECT_EQ(Labels(popup), (std::vector<std::string>{"Stay", "Leave", "Done"}));
  EXPECT_EQ(Button(popup, "Stay")->gameObject()->GetComponentInChildren<engine::TextLabel>(true)->fontSize, 20);
  engine::Ref<InGamePopup> ref(popup);
  Button(popup, "Stay")->Click();
  Frames(1);
  EXPECT_TRUE(ref);  // an extra button that does not close leaves the popup open
  // This record's last argument is true, so the click both runs the action and closes the popup;
  // for Stay it was false.
  Button(popup, "Leave")->Click();
  Frames(1);
  EXPECT_FALSE(ref);
  // Done is absent: closing through an extra button does not run the close button's own action.
  EXPECT_EQ(ran, (std::vector<std::string>{"stay", "leave"}));
}

TEST_F(PopupTest, ButtonsLieSideBySideInTheirOrderSoATapReachesEachOne) {
  std::vector<std::string> ran;
  auto* popup = InGamePopups::ShowPopup(
      "T", nullptr, "C", nullptr, InGamePopup::ButtonInfo("Close", [&ran] { ran.push_back("close"); }, nullptr, true),
      {InGamePopup::ButtonInfo("Next", [&ran] { ran.push_back("next"); }, nullptr, false),
       InGamePopup::ButtonInfo("Prev", [&ran] { ran.push_back("prev"); }, nullptr, false)});
  ASSERT_NE(popup, nullptr);
  // The buttons need a frame to be laid out before their screen rectangles are read.
  Frames(1);
  // Starts below zero so that a first button lying exactly at the left edge of the screen would
  // still pass the strict comparison.
  float right = -1;
  for (const char* label : {"Next", "Prev", "Close"}) {
    const auto r = Button(popup, label)->GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_GT(r.x, right) << label << " starts after the button before it";
    right = r.x + r.width;
  }
  // These are touches at screen positions, unlike Click(), which goes straight to the button. If
  // the buttons overlapped, a tap could reach the wrong one and the recorded order would differ.
  // Neither button closes the popup, so the second tap still finds its target.
  engine::TouchScript::Get().TapText("Next");
  engine::TouchScript::Get().TapText("Prev");
  Advance(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"next", "prev"}));
}

TEST_F(PopupTest, TheCloseButtonAlwaysCloses) {
  bool ran = false;
  // The closing flag is false here, but for the close button it makes no difference: the action
  // runs and the popup goes away.
  auto* popup = InGamePopups::ShowPopup("T", nullptr, "C", nullptr,
                                        InGamePopup::ButtonInfo("Close", [&ran] { ran = true; }, nullptr, false));
  engine::Ref<InGamePopup> ref(popup);
  Button(popup, "Close")->Click();
  Frames(1);
  EXPECT_TRUE(ran);
  EXPECT_FALSE(ref);
}

TEST_F(PopupTest, SeveralPopupsAreIndependentCopies) {
  auto* a = InGamePopups::ShowPopup("A", nullptr, "", nullptr, {});
  auto* b = InGamePopups::ShowPopup("B", nullptr, "", nullptr, {});
  ASSERT_NE(a, b);
  // Both popups are tracked because closing one must destroy only its own copy and leave the other
  // showing.
  engine::Ref<InGamePopup> ra(a), rb(b);
  Button(a, "OK")->Click();
  Frames(1);
  EXPECT_FALSE(ra);
  EXPECT_TRUE(rb);
}

TEST_F(PopupTest, LabelsWithoutAFontGetTheDefaultFontAndItsFallbackIsAddedOnce) {
  // Reads the default font's list anew at each call, since that font is shared and changes as the
  // test goes on.
  const auto fallbacks = [] { return engine::Font::Default()->fallbackFonts(); };
  // The later checks for exactly one entry mean something only if the list starts empty.
  ASSERT_TRUE(fallbacks().empty());
  // A copy prepared without the flag: fonts filled in, an authored font kept, no fallback.
  auto* copy = engine::Assets::InstantiateAddress(InGamePopups::kTemplateAddress)->GetComponent<InGamePopup>();
  // Gives one label a font of its own, to show that only labels without a font are filled in.
  copy->_contentText->font = engine::Font::kBuiltInName;
  ASSERT_TRUE(InGamePopups::SetPopupTemplate(copy, false));
  EXPECT_EQ(copy->_titleText->font, engine::Font::kDefaultName);
  EXPECT_EQ(copy->_contentText->font, engine::Font::kBuiltInName);
  EXPECT_TRUE(fallbacks().empty());
  // With the flag, twice: the first label's font (the title's, the default font) gains it once.
  ASSERT_TRUE(InGamePopups::SetPopupTemplate(copy, true));
  ASSERT_TRUE(InGamePopups::SetPopupTemplate(copy, true));
  EXPECT_EQ(fallbacks(), (std::vector<std::string>{InGamePopups::kFallbackFontPath}));
  // The fallback goes to the font of the first label only, so the font set on the body label gains
  // nothing.
  EXPECT_TRUE(engine::Font::BuiltIn()->fallbackFonts().empty());

  // Shown popups: every label filled in, hidden ones too; still one fallback entry.
  InGamePopups::ShowPopup("T", nullptr, "\xE4\xB8\xAD\xE6\x96\x87", nullptr, {});
  auto* popup = InGamePopups::ShowPopup("T", nullptr, "", nullptr, {});
  // The true argument includes inactive objects, so labels on hidden buttons are checked too.
  for (auto* label : popup->gameObject()->GetComponentsInChildren<engine::TextLabel>(true)) {
    SCOPED_TRACE(label->gameObject()->name);
    EXPECT_EQ(label->font, engine::Font::kDefaultName);
  }
  EXPECT_FALSE(popup->_exampleButtonObject->gameObject()->activeSelf());
  EXPECT_EQ(fallbacks(), (std::vector<std::string>{InGamePopups::kFallbackFontPath}));
  // Han text is measured with the full-width fallback font: a whole size per character.
  popup->_contentText->text = "\xE4\xB8\xAD\xE6\x96\x87";
  // The six bytes are two UTF-8 characters. At a font size of 40 each takes 40 units, 80 in all.
  EXPECT_NEAR(popup->_contentText->PreferredSize().x, 2 * 40, 1e-3f);
}

TEST_F(PopupTest, TappingALinkInTheBodyOpensItsAddressAndTappingBesideItDoesNothing) {
  auto& opener = platform::services::UrlOpener::Instance();
  auto* popup = InGamePopups::ShowPopup(
      "Help", nullptr, "Read <link=\"https://example.org/help\">the help pages</link> first.\nThen play.", nullptr, {});
  ASSERT_NE(popup, nullptr);
  Frames(1);
  engine::TextLabel* body = popup->_contentText.Get();
  // The screen point of the centre of a character of the laid-out body.
  auto pointOf = [body](std::size_t glyph) {
    const auto& placed = body->rectTransform()->ComputeLayout();
    // The glyph's box is in the label's own units; multiplying by the unit gives pixels, and
    // adding the label's minimum corner moves the point to its place on the screen.
    return placed.min + body->Layout().glyphs().at(glyph).box.center() * placed.unit;
  };
  // Glyphs are counted without the link tags but with the spaces: "Read " takes 0 to 4, "the " 5
  // to 8, so "h" is 9 and "e" is 10.
  engine::TouchScript::Get().Tap(pointOf(10));  // "e" of "help"
  Frames(2);
  EXPECT_EQ(opener.opened(), (std::vector<std::string>{"https://example.org/help"}));
  engine::TouchScript::Get().Tap(pointOf(1));  // "e" of "Read"
  Frames(2);
  // The full stop after "first" is glyph 25 and the line break takes no index, so "T" is 26.
  engine::TouchScript::Get().Tap(pointOf(26));  // "T" of "Then", on the next line
  Frames(2);
  EXPECT_EQ(opener.opened().size(), 1u) << "no link there";
  engine::Ref<InGamePopup> ref(popup);
  EXPECT_TRUE(ref) << "a tap on the body closes nothing";
}

// Uses the plain fixture, which skips PopupTest's registration, and unregisters the address as
// well, so no template can be found. The call must then answer null and log an error instead of
// failing.
TEST_F(ConsoleFixture, AMissingPopupTemplateLogsAndShowsNothing) {
  ExpectErrors();
  engine::Assets::Unregister(popups::InGamePopups::kTemplateAddress);
  EXPECT_EQ(popups::InGamePopups::ShowPopup("T", nullptr, "C", nullptr, {}), nullptr);
  EXPECT_TRUE(log.ContainsError("Popup Template is NULL!"));
}

}  // namespace
}  // namespace consoletest
