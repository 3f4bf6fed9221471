// The keyboard itself through the touch script and the engine's routing: layouts and caps
// lock, the finger's key as it slides and as a second finger comes, Space, the expected-letter
// hint, label lists shorter than the keys, the fades, and a second set-up.
#include <vector>

#include "platform/engine/Time.h"
#include "tests/game/ui/keyboard/KeyboardFixture.h"

namespace keyboardtest {
namespace {

using engine::Color;
using engine::Vector2;

// Initialize runs at the end of SetUp, so each test here starts from the lower-case letters with
// caps lock off and nothing pressed.
class KeyboardFunctionTest : public KeyboardFixture {
 protected:
  void SetUp() override {
    KeyboardFixture::SetUp();
    Initialize();
  }
  // Labels of the first row's keys.
  std::string FirstRow() const {
    // Reads the first ten entries of NormalKeys in list order, so that list must hold at least ten
    // keys. Index 10 already belongs to the second row.
    std::string out;
    for (std::size_t i = 0; i < 10; ++i) out += keyboard->NormalKeys()[i]->GetKeyStr();
    return out;
  }
};

TEST_F(KeyboardFunctionTest, LayoutsAndCapsLockRelabelTheKeysAndTheCapsKeyFollows) {
  KeyFunction* caps = Key(Code::Capslock);
  KeyFunction* numberChange = Key(Code::NumberChange);
  // The icon is found by its place as the caps key's second child, so reordering that key's
  // children breaks this lookup. The background colour is read next, before the first tap, because
  // it stands for the unhighlighted look in the steps.
  engine::Image* icon = caps->transform()->GetChild(1)->gameObject()->GetComponent<engine::Image>();
  const Color capsColour = caps->bg->color;
  struct Step {
    Code press;
    Layout layout;
    bool capsOn;
    const char* firstRow;
    const char* numberChangeLabel;
    bool capsShowsText;  // else its icon
    const char* capsText;
    const char* iconSprite;
    bool capsWhite;
  };
  // The rows build on each other: each tap starts from the state the row above left, so a row
  // can't be moved or dropped alone. On the numbers and symbols, caps swaps the two layouts while
  // IsCapslockOn stays true; only the return to the letters clears it.
  const Step steps[] = {
      // Caps twice on the letters: upper case and back; the icon and background follow.
      {Code::Capslock, Layout::Characters, true, "ABCDEFGHIJ", "123", false, "#+=", "KeyShiftFill", true},
      {Code::Capslock, Layout::Characters, false, "abcdefghij", "123", false, "#+=", "KeyShift", false},
      // Numbers, caps, caps: symbols then numbers again, the caps key reading "123" then "#+=".
      {Code::Capslock, Layout::Characters, true, "ABCDEFGHIJ", "123", false, "#+=", "KeyShiftFill", true},
      {Code::NumberChange, Layout::Numbers, true, "1234567890", "ABC", true, "#+=", "KeyShift", false},
      {Code::Capslock, Layout::Symbols, true, "[]{}#%^*+=", "ABC", true, "123", "KeyShift", false},
      {Code::Capslock, Layout::Numbers, true, "1234567890", "ABC", true, "#+=", "KeyShift", false},
      {Code::Capslock, Layout::Symbols, true, "[]{}#%^*+=", "ABC", true, "123", "KeyShift", false},
      // Back to the letters from the symbols, with caps lock off.
      {Code::NumberChange, Layout::Characters, false, "abcdefghij", "123", false, "123", "KeyShift", false},
  };
  int index = 0;
  for (const auto& s : steps) {
    SCOPED_TRACE("step " + std::to_string(index++));
    Tap(s.press == Code::Capslock ? caps : numberChange);
    EXPECT_EQ(keyboard->currentLayout, s.layout);
    EXPECT_EQ(keyboard->IsCapslockOn(), s.capsOn);
    EXPECT_EQ(FirstRow(), s.firstRow);
    EXPECT_EQ(numberChange->GetKeyStr(), s.numberChangeLabel);
    // Text and icon are exclusive, so one flag checks both. The text is compared even while
    // hidden, which is why the last row still expects "123" under a visible icon.
    EXPECT_EQ(caps->_text->enabled(), s.capsShowsText);
    EXPECT_EQ(icon->enabled(), !s.capsShowsText);
    EXPECT_EQ(caps->GetKeyStr(), s.capsText);
    EXPECT_EQ(icon->spriteName(), s.iconSprite);
    // White needs both the letters and caps lock on. In the first numbers step caps lock is still
    // on, yet the background is back to the colour read at the start.
    EXPECT_EQ(caps->bg->color, s.capsWhite ? Color::White() : capsColour);
  }
  EXPECT_EQ(typed, "") << "layout keys type nothing";
  EXPECT_EQ(Key("a")->_textKeyUp->text, "a") << "the pop-up reads the key's label";
}

TEST_F(KeyboardFunctionTest, OnlyActiveCharacterKeysAreRelabelledInTheirOrder) {
  // With the third key off, nine keys of the first row share ten labels: index 3 takes "3" instead
  // of "4", index 9 takes "9", and "0" goes unused. The second row must not receive that leftover,
  // so index 10 still starts at "-".
  KeyFunction* third = keyboard->NormalKeys()[2].Get();
  third->gameObject()->SetActive(false);
  Tap(Key(Code::NumberChange));
  EXPECT_EQ(third->GetKeyStr(), "c") << "an inactive key keeps its label";
  EXPECT_EQ(keyboard->NormalKeys()[3]->GetKeyStr(), "3") << "the active keys take the row's labels in order";
  EXPECT_EQ(keyboard->NormalKeys()[9]->GetKeyStr(), "9");
  EXPECT_EQ(keyboard->NormalKeys()[10]->GetKeyStr(), "-") << "the next row starts from its own list";
}

// What a finger does: press, move or lift at a place.
struct Touch {
  enum Kind { Press, Move, Release } kind;
  int finger;
  const char* at;  // a key's label, "BG" (between the keys) or "off" (above the keyboard)
  // The whole text typed since the case began, not what this step adds; the second tap on k
  // therefore expects "kk".
  const char* typedAfter;
};

TEST_F(KeyboardFunctionTest, FingerScriptsTypeTheKeyUnderTheFingerOnce) {
  struct Case {
    const char* name;
    std::vector<Touch> script;
  };
  // A single finger types on its lift, using the key it last held. A second finger changes this:
  // its key is typed on the press, and the first finger's key is dropped.
  const std::vector<Case> cases = {
      {"press a, slide to s, lift: s once",
       {{Touch::Press, 0, "a", ""}, {Touch::Move, 0, "s", ""}, {Touch::Release, 0, "s", "s"}}},
      {"finger 1 holds a, finger 2 presses s: s at once, nothing at finger 1's lift",
       {{Touch::Press, 1, "a", ""}, {Touch::Press, 2, "s", "s"}, {Touch::Release, 2, "s", "s"},
        {Touch::Release, 1, "a", "s"}}},
      {"a press on the background slid onto s types s on release",
       {{Touch::Press, 0, "BG", ""}, {Touch::Move, 0, "s", ""}, {Touch::Release, 0, "s", "s"}}},
      {"a press on a slid onto the background types nothing",
       {{Touch::Press, 0, "a", ""}, {Touch::Move, 0, "BG", ""}, {Touch::Release, 0, "BG", ""}}},
      {"a press on a slid off the keyboard keeps its key and types a",
       {{Touch::Press, 0, "a", ""}, {Touch::Move, 0, "off", ""}, {Touch::Release, 0, "off", "a"}}},
      {"two taps type twice", {{Touch::Press, 0, "k", ""}, {Touch::Release, 0, "k", "k"},
                               {Touch::Press, 0, "k", "k"}, {Touch::Release, 0, "k", "kk"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The keyboard is shared by all the cases and only the text is cleared, so each script has to
    // lift every finger it puts down, or the next case would begin with a finger still held.
    typed.clear();
    for (const auto& t : c.script) {
      const std::string at = t.at;
      // The two special names are tested first, so only real labels reach Key. Release takes no
      // point: the finger lifts where it last was, and a Release step's place only names it in the
      // failure message.
      const Vector2 point = at == "BG" ? OnBackground() : at == "off" ? OffTheKeyboard() : At(Key(at));
      if (t.kind == Touch::Press) Press(t.finger, point);
      if (t.kind == Touch::Move) Move(t.finger, point);
      if (t.kind == Touch::Release) Release(t.finger);
      EXPECT_EQ(typed, t.typedAfter) << "after the step at " << at;
    }
    EXPECT_EQ(keyboard->GetSelectedKey(), nullptr) << "the selection ends with the fingers";
    EXPECT_FALSE(keyboard->IsInputDown);
  }
}

TEST_F(KeyboardFunctionTest, ThePopUpAndThePressedColourFollowTheFinger) {
  KeyFunction* a = Key("a");
  KeyFunction* s = Key("s");
  // One normal colour serves for both keys in this test, so a and s must share the same original
  // background.
  const Color normal = a->bgOrgColor;
  // Alpha is compared exactly, so a pop-up caught partway through a fade would count as hidden.
  auto shown = [](KeyFunction* k) { return k->_keyUpCanvas->alpha == 1; };
  EXPECT_FALSE(shown(a));
  Press(0, At(a));
  EXPECT_TRUE(shown(a));
  EXPECT_EQ(a->bg->color, a->bgPressedColor);
  Move(0, At(s));
  EXPECT_FALSE(shown(a));
  EXPECT_EQ(a->bg->color, normal);
  EXPECT_TRUE(shown(s));
  EXPECT_EQ(s->bg->color, s->bgPressedColor);
  Release(0);
  EXPECT_FALSE(shown(s));
  EXPECT_EQ(s->bg->color, normal);

  // A second finger's press drops the first finger's key, its preview and colour with it.
  Press(1, At(a));
  Press(2, At(s));
  EXPECT_FALSE(shown(a));
  EXPECT_EQ(a->bg->color, normal);
  // The second finger's key has no pop-up either: with another finger down it is typed on the
  // press, so there is no choice left to preview.
  EXPECT_FALSE(shown(s));
  Release(1);
  Release(2);
}

TEST_F(KeyboardFunctionTest, SpaceTypesABlankAtOnceAndShowsItsPressedColourForATenthOfASecond) {
  KeyFunction* space = Key(Code::Space);
  const Color normal = space->bg->color;
  // The touch is scheduled directly and a single frame is run, which keeps the checks below close
  // to the moment of the press.
  touch().Press(0, At(space));
  Frames(1);
  EXPECT_EQ(typed, " ") << "on the press";
  EXPECT_EQ(space->bg->color, space->bgPressedColor);
  // The two waits fall on either side of the tenth of a second: 0.05 s is still inside it, and
  // 0.05 + 0.07 = 0.12 s is past it. The margins leave room for the length of a frame.
  Advance(0.05);
  EXPECT_EQ(space->bg->color, space->bgPressedColor);
  Advance(0.07);
  EXPECT_EQ(space->bg->color, normal);
  Release(0);
  EXPECT_EQ(typed, " ") << "nothing on the release";

  typed.clear();
  // The joined text is checked only after all three keys have been pressed and lifted, so a key
  // that acted on the lift as well would show its mark twice.
  for (Code code : {Code::Back, Code::Enter, Code::KeyboardClose}) {
    touch().Press(0, At(Key(code)));
    Frames(1);
    Release(0);
  }
  EXPECT_EQ(typed, "<back><enter>") << "special keys act on the press; KeyboardClose does nothing";
}

TEST_F(KeyboardFunctionTest, TheHintEnlargesOneTouchAreaAndLiftsItUntilItsLetterIsTyped) {
  KeyFunction* e = Key("e");
  KeyFunction* d = Key("d");
  // The area and its rectangle are taken before the hint, because the hint moves the area out of
  // the key and enlarges it.
  engine::RectTransform* area = e->GetInputAreaTransform();
  const engine::Rect normalRect = AreaRect(e);

  keyboard->ExpectNewLetter("e");
  EXPECT_EQ(area->transform()->parent(), e->transform()) << "the first hint waits for the end of the frame";
  Frames(1);
  EXPECT_EQ(keyboard->ExpectedKeyTransform(), area);
  EXPECT_EQ(area->transform()->parent(), root->transform());
  EXPECT_EQ(area->transform()->GetSiblingIndex(), root->transform()->childCount() - 1) << "above everything";
  const engine::Rect big = AreaRect(e);
  // Growing by half around a fixed centre adds a quarter of the width on each side: an area 100
  // wide would reach 25 past each edge.
  EXPECT_NEAR(big.width, normalRect.width * 1.5f, 1e-3f);
  EXPECT_NEAR(big.height, normalRect.height * 1.5f, 1e-3f);
  EXPECT_NEAR(big.center().x, normalRect.center().x, 1e-3f) << "enlarged where it was";
  EXPECT_NEAR(big.center().y, normalRect.center().y, 1e-3f);

  // The enlarged area takes a press on its neighbour's edge; another letter keeps the hint.
  const Vector2 dEdge{AreaRect(d).x + AreaRect(d).width - 5, AreaRect(d).center().y};
  // In the alphabetical row d stands directly left of e, so five units inside d's right edge is
  // d's own ground without a hint. Typing e here shows that the enlarged area lies above its
  // neighbour and takes the touch.
  touch().Tap(dEdge);
  Frames(2);
  EXPECT_EQ(typed, "e") << "the hint's letter is typed: the hint ends";
  // "-1" is the value for no hint. Typing the expected letter restores it, and the area returns to
  // its key as the first child.
  EXPECT_EQ(keyboard->ExpectedLetter(), "-1");
  EXPECT_EQ(area->transform()->parent(), e->transform());
  EXPECT_EQ(area->transform()->GetSiblingIndex(), 0);

  keyboard->ExpectNewLetter("e");
  EXPECT_EQ(area->transform()->parent(), root->transform()) << "later hints are placed at once";
  // The enlarged area spills over f's near edge but stops short of the point tapped, so f can
  // still be typed during the hint.
  Tap(Key("f"));
  EXPECT_EQ(typed, "ef");
  EXPECT_EQ(keyboard->ExpectedLetter(), "e") << "another letter keeps the hint";
  EXPECT_EQ(keyboard->ExpectedKeyTransform(), area);

  // Passing "-1" ends a hint without any typing. Every key is then checked, not just e, so an area
  // left behind by an earlier hint would be found too.
  keyboard->ExpectNewLetter("-1");
  EXPECT_EQ(keyboard->ExpectedKeyTransform(), nullptr);
  for (const auto& key : keyboard->AllKeys()) {
    engine::RectTransform* keyArea = key->GetInputAreaTransform();
    EXPECT_EQ(keyArea->transform()->parent(), key->transform()) << key->name();
    EXPECT_EQ(keyArea->transform()->GetSiblingIndex(), 0) << key->name();
    EXPECT_EQ(keyArea->transform()->localScale(), engine::Vector3(1.0f)) << key->name();
  }
  const engine::Rect back = AreaRect(e);
  EXPECT_NEAR(back.x, normalRect.x, 1e-3f);
  EXPECT_NEAR(back.width, normalRect.width, 1e-3f);
  EXPECT_NEAR(e->GetInputAreaTransform()->sizeDelta().x, 0.0f, 1e-3f) << "its own fill of the key again";

  keyboard->ExpectNewLetter("E");  // no key reads it on the lower-case letters
  // The letter is remembered even though no key matches it, while no area is chosen or enlarged.
  EXPECT_EQ(keyboard->ExpectedLetter(), "E");
  EXPECT_EQ(keyboard->ExpectedKeyTransform(), nullptr);
  for (const auto& key : keyboard->AllKeys())
    EXPECT_EQ(key->GetInputAreaTransform()->transform()->localScale(), engine::Vector3(1.0f)) << key->name();
}

TEST_F(KeyboardFunctionTest, ShowAndHideFadeOnRealTimeWithTouchesSwitchedAtOnce) {
  engine::CanvasGroup* group = keyboard->canvasKeyboard.Get();
  // With scaled time stopped, a fade that ran on it would never leave its starting alpha.
  engine::Time::SetTimeScale(0);  // the fades run on real time
  keyboard->HideKeyboard(0.2f);
  EXPECT_FALSE(keyboard->IsShowing());
  EXPECT_FALSE(group->blocksRaycasts);
  EXPECT_FALSE(group->interactable);
  // No frame has run yet, so the alpha is still full although touches are already off.
  EXPECT_EQ(group->alpha, 1);
  Advance(0.1);
  // Half of the 0.2 s has passed, so the alpha should be near 0.5; the tolerance of 0.1 equals
  // 0.02 s of fading and absorbs the frame steps.
  EXPECT_NEAR(group->alpha, 0.5f, 0.1f);
  touch().Tap(At(Key("a")));
  Frames(2);
  EXPECT_EQ(typed, "") << "a hiding keyboard takes no touches";
  Advance(0.15);
  EXPECT_EQ(group->alpha, 0);

  keyboard->ShowKeyboard(0.2f);
  EXPECT_TRUE(keyboard->IsShowing());
  EXPECT_TRUE(group->blocksRaycasts);
  EXPECT_EQ(group->alpha, 0) << "from 0";
  Advance(0.1);
  // The first fade is about half done here. If it kept running beside the new one, both would
  // write the same alpha.
  keyboard->ShowKeyboard(0.2f);  // a new fade cancels the running one and starts from 0
  EXPECT_EQ(group->alpha, 0);
  Advance(0.25);
  EXPECT_EQ(group->alpha, 1) << "ends at exactly 1";
  keyboard->HideKeyboard(0);
  EXPECT_EQ(group->alpha, 0) << "no seconds: at once";
}

// Leaves Initialize to each test, so that a test can change the label lists before they are handed
// out or can call it twice.
class KeyboardLabelsTest : public KeyboardFixture {};

TEST_F(KeyboardLabelsTest, ShortLabelListsLeaveTheLastKeysUnlabelledWithAnError) {
  ExpectErrors();
  // The cut takes two labels away, leaving 24 for 26 keys. Indices 0 to 23 read "a" to "x", and
  // the last two keys stay empty instead of reading past the list.
  keyboard->line3.resize(5);
  Initialize();
  EXPECT_TRUE(log.ContainsError("26 character keys but 24 labels")) << "the shortage is logged";
  EXPECT_EQ(keyboard->NormalKeys()[23]->GetKeyStr(), "x");
  EXPECT_EQ(keyboard->NormalKeys()[24]->GetKeyStr(), "");
  EXPECT_EQ(keyboard->NormalKeys()[25]->GetKeyStr(), "");
  // The log already holds the shortage from the set-up, so only a growing count proves that
  // relabelling reported it again.
  const auto before = log.Errors().size();
  Tap(Key(Code::NumberChange));
  EXPECT_GT(log.Errors().size(), before) << "relabelling logs the shortage of the row";
  EXPECT_EQ(keyboard->NormalKeys()[24]->GetKeyStr(), "");
  EXPECT_EQ(keyboard->NormalKeys()[21]->GetKeyStr(), "?");
}

TEST_F(KeyboardLabelsTest, ASecondSetUpActsOncePerPressAndDisposeSilencesTheCharacterKeys) {
  Initialize();
  // If the second call added its handlers beside the first ones, the two taps would give
  // "<back><back>aa".
  keyboard->Initialize();
  Tap(Key(Code::Back));
  Tap(Key("a"));
  EXPECT_EQ(typed, "<back>a");
  keyboard->Dispose();
  Tap(Key("a"));
  EXPECT_EQ(typed, "<back>a") << "disposed character keys type nothing";
  // The silence comes from removed listeners: both the key's own event and its input's Selected
  // event end up with none.
  EXPECT_EQ(Key("a")->KeyPressEvent.Count(), 0u);
  EXPECT_EQ(Key("a")->_keyInput->Selected.Count(), 0u);
}

}  // namespace
}  // namespace keyboardtest
