// The two front-ends: the text field one (typing, Back and Enter, submit, the kept focus,
// showing and hiding the field's area) and the event one (the typed character, the physical
// keyboard, the counters, Back, Enter and Done, showing and hiding, and leaving no listener
// behind); the scene singleton and its interpolation.
#include <algorithm>
#include <vector>

#include "game/ui/keyboard/AnimationHelper.h"
#include "game/ui/keyboard/Keyboard.h"
#include "game/ui/keyboard/VirtualKeyboard.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/engine/tween/Tween.h"
#include "platform/engine/input/EventSystem.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/InputField.h"
#include "tests/game/ui/keyboard/KeyboardFixture.h"

namespace keyboardtest {
namespace {

using engine::EventSystem;

// Sets up the text field front-end: an image as the area, a field inside it and the front-end on
// the area's object, all wired to the authored keyboard.
class VirtualKeyboardTest : public KeyboardFixture {
 protected:
  void SetUp() override {
    KeyboardFixture::SetUp();
    Engine().scene().BeginBuild();  // fields set before the front-end wakes
    auto* areaImage = testsupport::MakeImage(canvas->transform(), "InputArea", 40, 800, 1000, 160);
    auto* fieldImage = testsupport::MakeImage(areaImage->transform(), "Answer", 20, 20, 960, 120);
    field = fieldImage->gameObject()->AddComponent<engine::InputField>();
    area = areaImage->gameObject()->AddComponent<engine::CanvasGroup>();
    front = areaImage->gameObject()->AddComponent<VirtualKeyboard>();
    front->keyboard = keyboard;
    front->inputAnswer = field;
    front->inputArea = area;
    // Starts switched off, so finding it active later proves that the front-end did it.
    root->SetActive(false);  // the front-end activates it
    Engine().scene().EndBuild();
    // Comes after EndBuild, when the front-end has woken with its fields set. The frame that
    // follows lets it select the field.
    keyboard->Initialize();  // the includer's part
    Frames(1);
  }
  engine::InputField* field = nullptr;
  engine::CanvasGroup* area = nullptr;
  VirtualKeyboard* front = nullptr;
};

// Traced: "h", "i" and a space, then Back removes the space and Enter adds a line break, leaving
// "hi\n". Enter does not submit the field.
TEST_F(VirtualKeyboardTest, TypesIntoTheFieldWithBackAndEnter) {
  EXPECT_TRUE(root->activeSelf()) << "the front-end activates the keyboard";
  EXPECT_FALSE(field->onFocusSelectAll);
  Tap(Key(Code::Back));
  EXPECT_EQ(field->text(), "") << "Back on an empty field leaves it empty";
  Tap(Key("h"));
  Tap(Key("i"));
  Tap(Key(Code::Space));
  Tap(Key(Code::Back));
  Tap(Key(Code::Enter));
  EXPECT_EQ(field->text(), "hi\n");
  // The accented letter is two bytes in UTF-8, so removing a single byte would leave a broken
  // string behind.
  field->SetText("d\xC3\xA9");
  Tap(Key(Code::Back));
  EXPECT_EQ(field->text(), "d") << "Back takes a whole letter";
}

TEST_F(VirtualKeyboardTest, TheFieldKeepsTheFocusAndASubmitStartsTheNextEntry) {
  EXPECT_TRUE(field->isFocused()) << "selected and clicked in the first frame";
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), field->gameObject());
  // Takes away both the field's focus and the event system's selection; one frame must bring the
  // two back.
  field->DeactivateInputField();
  EventSystem::SetSelectedGameObject(nullptr);
  Frames(1);
  EXPECT_TRUE(field->isFocused());
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), field->gameObject());

  Tap(Key("o"));
  Tap(Key("k"));
  field->Submit();
  EXPECT_EQ(field->text(), "") << "a non-empty submit empties the field";
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), field->gameObject());
  // The selection is back right after the submit, but the focus is checked a frame later.
  Frames(1);
  EXPECT_TRUE(field->isFocused()) << "ready for the next entry";
  // An empty submit must not lose the focus either.
  field->SetText("");
  field->Submit();
  Frames(1);
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(field->isFocused());

  // Called first with an empty field, then with "abc", which is kept as the current text and puts
  // the caret at 3, behind the last letter.
  front->OnInputFieldChange();  // bound by authored content only
  field->SetText("abc");
  front->OnInputFieldChange();
  EXPECT_EQ(front->CurrentText(), "abc");
  EXPECT_EQ(field->caretPosition(), 3);
}

TEST_F(VirtualKeyboardTest, ShowingFadesTheAreaInThenMakesItTouchableAndHidingClearsIt) {
  front->ShowKeyboard(false);
  EXPECT_FALSE(area->interactable);
  EXPECT_FALSE(area->blocksRaycasts);
  EXPECT_EQ(area->alpha, 0);
  EXPECT_FALSE(field->isFocused());
  EXPECT_TRUE(field->shouldHideMobileInput);
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
  EXPECT_TRUE(keyboard->IsShowing()) << "the keyboard is shown in both cases";
  EXPECT_EQ(keyboard->canvasKeyboard->alpha, 1) << "at once";
  // These frames give the per-frame focus keeping a chance to take the field back, which it must
  // not do while the area is hidden.
  Frames(2);
  EXPECT_FALSE(field->isFocused()) << "the field cannot take the focus in an area that is not interactable";

  // Cleared so that the check below shows that showing sets it too, and not just the earlier hide.
  field->shouldHideMobileInput = false;
  front->ShowKeyboard(true);
  EXPECT_EQ(area->alpha, 0) << "the curve's value at 0";
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), field->gameObject());
  EXPECT_TRUE(field->shouldHideMobileInput);
  // About half-way after 0.1 s and finished by 0.22 s; both sides are checked because touches must
  // stay off for as long as the fade runs.
  Advance(0.1);
  EXPECT_GT(area->alpha, 0.3f);
  EXPECT_LT(area->alpha, 0.7f);
  EXPECT_FALSE(area->interactable) << "touchable only when the fade ends";
  Advance(0.12);
  EXPECT_EQ(area->alpha, 1);
  EXPECT_TRUE(area->interactable);
  EXPECT_TRUE(area->blocksRaycasts);
  Frames(1);
  EXPECT_TRUE(field->isFocused());
  // Leaves a letter in the field, so that hiding has something to empty.
  Tap(Key("g"));
  front->ShowKeyboard(false);
  EXPECT_EQ(field->text(), "") << "hiding empties the field";
}

// Puts the event front-end on the keyboard's own object. Characters go to types, and Back, Enter
// and Done to the journal, so order can be checked.
class KeyboardEventsTest : public KeyboardFixture {
 protected:
  void SetUp() override {
    KeyboardFixture::SetUp();
    front = root->AddComponent<Keyboard>();
    front->_keyboardFunction = keyboard;
    front->IsUsingDoneButton = true;  // no per-frame show unless a test asks for it
    front->OnType.Subscribe([this](char32_t c) { types.push_back(c); });
    front->OnClickedBack.Subscribe([this] { journal.Add("back"); });
    front->OnClickedEnter.Subscribe([this] { journal.Add("enter"); });
    front->OnClickedDone.Subscribe([this] { journal.Add("done"); });
    // Follows the subscriptions and the switch, so nothing it raises is missed and its first frame
    // does not show the keyboard by itself.
    front->Init();
    Frames(1);
  }
  Keyboard* front = nullptr;
  std::vector<char32_t> types;
};

TEST_F(KeyboardEventsTest, ReportsTheFirstCharacterInLowerCaseFromTheKeysAndThePhysicalKeyboard) {
  // Keys are found by their present label, so "H" can be found after Capslock and "i" after the
  // second one.
  Tap(Key(Code::Capslock));
  Tap(Key("H"));
  Tap(Key(Code::Space));
  Tap(Key(Code::Capslock));
  Tap(Key("i"));
  front->KeyboardUpdateOnTouchScreen("Word");
  // Stands for the physical keyboard: of several characters arriving in one frame the first
  // counts, so "Q!" gives 'q'.
  engine::Input::FeedText("Q!");
  Frames(1);
  Frames(1);  // nothing typed in this frame
  engine::Input::FeedText("\xC3\xA9t\xC3\xA9");
  Frames(1);
  // The list is in order of input: two letters and a space from the keys, 'w' from the direct
  // call, then 'q' and the accented letter from fed text. The frame without input adds nothing.
  EXPECT_EQ(types, (std::vector<char32_t>{U'h', U' ', U'i', U'w', U'q', U'\u00e9'}));

  // Reading with false leaves the count at 6; reading with true returns 6 and then clears it, so
  // the third read gives 0. The overall count is separate and still holds 6.
  EXPECT_EQ(Keyboard::GetPressedLetterCount(false), 6);
  EXPECT_EQ(Keyboard::GetPressedLetterCount(true), 6);
  EXPECT_EQ(Keyboard::GetPressedLetterCount(false), 0);
  EXPECT_EQ(Keyboard::GetAllPressedCount(), 6);
  EXPECT_EQ(Keyboard::GetAllPressedCount(), 0) << "always restarts from 0";

  ExpectErrors();
  front->KeyboardUpdateOnTouchScreen("");
  // This byte cannot occur in UTF-8, so no character can be read from it. It and the empty string
  // log one error apiece.
  front->KeyboardUpdateOnTouchScreen("\xFF");
  EXPECT_EQ(types.size(), 6u) << "no character: nothing reported, nothing counted";
  EXPECT_EQ(Keyboard::GetAllPressedCount(), 0);
  EXPECT_EQ(log.Errors().size(), 2u);

  front->Init();
  EXPECT_EQ(Keyboard::GetAllPressedCount(), 0);
  Tap(Key("a"));
  // Exactly one more character: handlers left from the first Init would report the tap twice and
  // make it 8.
  EXPECT_EQ(types.size(), 7u) << "a second Init replaces its own handlers";
}

TEST_F(KeyboardEventsTest, BackEnterAndDoneOnTheFrameOfAnEnterPressOnly) {
  Frames(5);
  EXPECT_EQ(journal.Count("done"), 0u) << "no press, no Done";
  Tap(Key(Code::Back));
  EXPECT_EQ(journal.Joined(), "back");
  journal.Clear();
  // Pressed and released by hand, because Tap would hide whether Done came with the press or with
  // the lift.
  touch().Press(0, At(Key(Code::Enter)));
  Frames(1);
  EXPECT_EQ(journal.Joined(), "enter, done") << "on the frame of the press";
  Release(0);
  Frames(3);
  EXPECT_EQ(journal.Joined(), "enter, done");

  front->IsUsingDoneButton = false;
  journal.Clear();
  Tap(Key(Code::Enter));
  // Turned on after the tap is over: an Enter remembered from before would raise Done in the next
  // two frames.
  front->IsUsingDoneButton = true;
  Frames(2);
  EXPECT_EQ(journal.Joined(), "enter") << "an Enter without the Done switch is no Done later";
}

TEST_F(KeyboardEventsTest, ShowAndHideFadeAtTheirSpeedsAndThePerFrameShowNeverRestarts) {
  engine::CanvasGroup* group = keyboard->canvasKeyboard.Get();
  struct Case {
    bool show;
    bool slow;
    float seconds;
  };
  // Hiding and showing alternate, so there is a real change to fade from one case to the next.
  // Slow fades take 0.2 s, fast ones 0.01 s.
  for (const Case& c : {Case{false, true, 0.2f}, Case{true, true, 0.2f}, Case{false, false, 0.01f}, Case{true, false, 0.01f}}) {
    SCOPED_TRACE(std::string(c.show ? "show" : "hide") + (c.slow ? " slow" : " fast"));
    c.show ? front->Show(c.slow) : front->Hide(c.slow);
    EXPECT_EQ(group->blocksRaycasts, c.show) << "touches switch at once";
    EXPECT_EQ(group->interactable, c.show);
    // Without a running tween the time counts as 0, which fails the comparison instead of looking
    // up a tween that is not there.
    EXPECT_FLOAT_EQ(keyboard->DelayTween().HasActiveTween() ? engine::Tween::Descr(keyboard->DelayTween().UniqueId()).time() : 0.0f,
                    c.seconds);
    // The margin is a little more than one frame of 1/60 s, so the last step of the fade is
    // included.
    Advance(c.seconds + 0.02);
    EXPECT_EQ(group->alpha, c.show ? 1.0f : 0.0f);
  }

  // With the switch clear every frame keeps the keyboard shown, without starting it again.
  front->IsUsingDoneButton = false;
  // Hides the keyboard against the per-frame show, which must bring it back on the next frame.
  front->Hide(false);
  Frames(1);
  EXPECT_TRUE(keyboard->IsShowing());
  // A restarted show would get a new tween, so an unchanged id after five frames proves that it
  // was left alone.
  const auto fade = keyboard->DelayTween().UniqueId();
  Frames(5);
  EXPECT_EQ(keyboard->DelayTween().UniqueId(), fade) << "a running or finished show is left alone";
  EXPECT_EQ(group->alpha, 1);
  EXPECT_TRUE(front->IsActive());
  keyboard->SetEnabled(false);
  EXPECT_FALSE(front->IsActive());
}

TEST_F(KeyboardEventsTest, DisposeAndDestructionLeaveNoListenerBehind) {
  KeyFunction* a = Key("a");
  // One listener per event, so the zeros below mean that Dispose removed it and not that none was
  // there.
  EXPECT_EQ(keyboard->onKeyPressEvent.Count(), 1u);
  EXPECT_EQ(keyboard->onBackKeyPressEvent.Count(), 1u);
  EXPECT_EQ(keyboard->onEnterKeyPressEvent.Count(), 1u);
  front->Dispose();
  EXPECT_EQ(keyboard->onKeyPressEvent.Count(), 0u);
  EXPECT_EQ(keyboard->onBackKeyPressEvent.Count(), 0u);
  EXPECT_EQ(keyboard->onEnterKeyPressEvent.Count(), 0u);
  // The keys' own events are cleared as well, so a key that can still be reached passes nothing
  // on.
  EXPECT_EQ(a->KeyPressEvent.Count(), 0u);
  EXPECT_FALSE(keyboard->IsShowing());
  Tap(a);
  EXPECT_TRUE(types.empty());

  // Init after Dispose must subscribe again; this also gives the destruction below something to
  // remove.
  front->Init();
  EXPECT_EQ(keyboard->onKeyPressEvent.Count(), 1u);
  // Destroyed without calling Dispose first, so the clean-up has to happen on destruction, inside
  // this call.
  engine::DestroyImmediate(front);
  EXPECT_EQ(keyboard->onKeyPressEvent.Count(), 0u);
  EXPECT_EQ(keyboard->onBackKeyPressEvent.Count(), 0u);
  EXPECT_EQ(keyboard->onEnterKeyPressEvent.Count(), 0u);
  EXPECT_EQ(a->_keyInput->Selected.Count(), 0u);
  EXPECT_FALSE(keyboard->IsShowing()) << "destruction hides the keyboard";
}

class SingletonTest : public testsupport::EngineFixture {};

TEST_F(SingletonTest, OneIsMadeWhenNoneIsInTheSceneAndTwoAreAnError) {
  EXPECT_EQ(engine::GameObject::Find("(singleton) AnimationHelper"), nullptr);
  AnimationHelper* made = AnimationHelper::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject()->name, "(singleton) AnimationHelper");
  EXPECT_EQ(AnimationHelper::Instance(), made) << "kept";
  // Removed so that the two made below are the only ones; left in place it would be a third.
  engine::DestroyImmediate(made->gameObject());

  ExpectErrors();
  auto* first = engine::GameObject::Create("First")->AddComponent<AnimationHelper>();
  engine::GameObject::Create("Second")->AddComponent<AnimationHelper>();
  // With two in the scene the error is logged, but a usable instance is still returned: the first
  // one made.
  EXPECT_EQ(AnimationHelper::Instance(), first);
  EXPECT_TRUE(log.ContainsError(
      "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the scene "
      "might fix it."));
  EXPECT_EQ(engine::GameObject::Find("(singleton) AnimationHelper"), nullptr);
}

// lerpMe calls the step at once with the curve's value at 0, then once per frame, and ends with
// exactly 1 and the completion.
TEST_F(SingletonTest, LerpPassesTheCurvesValueEveryFrameThenOneAndTheCompletion) {
  std::vector<float> values;
  int completed = 0;
  AnimationHelper::lerpMe(0.1f, [&](float v) { values.push_back(v); }, [&] { ++completed; });
  EXPECT_EQ(values, (std::vector<float>{0.0f})) << "the first step at once";
  Advance(0.2);
  // 0.1 s is 6 frames; with the immediate first step that makes at least 7 values.
  ASSERT_GE(values.size(), 7u);  // 6 frames of 1/60 s, then the end
  EXPECT_EQ(values.back(), 1.0f);
  EXPECT_EQ(completed, 1);
  // The values may repeat but not fall back, so the final 1 cannot be followed or preceded by an
  // overshoot.
  for (std::size_t i = 1; i < values.size(); ++i) EXPECT_GE(values[i], values[i - 1]);
  // Index 3 is three frames in: 3/60 s is 0.05 s, half of 0.1 s, where a symmetric curve gives
  // 0.5.
  EXPECT_NEAR(values[3], 0.5f, 0.01f) << "the ease in-out curve at one half";

  values.clear();
  // The completion is left out here, so it is optional. A zero duration skips the first step at 0
  // and gives the single value 1.
  AnimationHelper::lerpMe(0, [&](float v) { values.push_back(v); });
  EXPECT_EQ(values, (std::vector<float>{1.0f})) << "no duration: straight to the end";
  values.clear();
  // With game time stopped the value stays at 0 through half a second, so a paused game holds the
  // interpolation where it is.
  engine::Time::SetTimeScale(0);
  AnimationHelper::lerpMe(0.1f, [&](float v) { values.push_back(v); });
  Advance(0.5);
  EXPECT_TRUE(std::all_of(values.begin(), values.end(), [](float v) { return v == 0; })) << "game time";
}

}  // namespace
}  // namespace keyboardtest
