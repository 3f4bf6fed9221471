// Typing the serial: a table of key sequences over the serial "Ab3" (the computer compares
// characters exactly, so the keyboard's upper-case keys never match its "b"); the counts, the
// slots and whether Enter confirms; the keys' answers; and a slot typed into while its
// animation still runs, which takes its new state so that the count of right letters always
// equals the found slots and Enter never confirms a serial shown wrong.
#include <gtest/gtest.h>

#include "tests/game/minigames/SerialNumber/SerialNumberFixture.h"

namespace serialnumbertest {
namespace {

using engine::HapticTypes;

struct TypingCase {
  const char* name;
  const char* keys;  // '<' Backspace, '>' Enter
  int index;
  int correct;
  std::vector<std::string> shown;
  bool confirmed;
};

class SerialNumberTyping : public SerialNumberFixture, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(SerialNumberTyping, CountsSlotsAndEnter) {
  const auto& c = GetParam();
  StartOnSheet({"Level_Typing", "Ab3", false, false});
  Type(c.keys);
  Advance(0.5);  // the slots' animations end
  EXPECT_EQ(Computer()->CurrentLetterIndex(), c.index);
  EXPECT_EQ(Computer()->CorrectLetterCount(), c.correct);
  EXPECT_EQ(Computer()->CorrectLetterCount(), FoundSlots());
  for (std::size_t i = 0; i < c.shown.size(); ++i) EXPECT_EQ(Slot(i)->Shown(), c.shown[i]) << "slot " << i;
  EXPECT_EQ(entered, c.confirmed ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    OverAb3, SerialNumberTyping,
    ::testing::Values(TypingCase{"AllRight", "Ab3>", 3, 3, {"A", "B", "3"}, true},
                      TypingCase{"WrongThenRightRefusesEnter", "Xb3>", 3, 2, {"X", "B", "3"}, false},
                      TypingCase{"BackToTheWrongSlotAndAgain", "Xb3<<<Ab3>", 3, 3, {"A", "B", "3"}, true},
                      TypingCase{"BackspaceOverAWrongSlot", "AX<", 1, 1, {"A", "_", "_"}, false},
                      TypingCase{"BackspaceOverARightSlot", "Ab<", 1, 1, {"A", "_", "_"}, false},
                      TypingCase{"PastTheEnd", "Ab3Z>", 3, 3, {"A", "B", "3"}, true},
                      TypingCase{"CaseMismatchIsWrong", "aB3>", 3, 1, {"A", "B", "3"}, false},
                      TypingCase{"BackspaceAtZero", "AX<<<", 0, 0, {"_", "_", "_"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SerialNumberFixture, BackspaceWithNothingTypedShakesTheFirstSlotAndAnswersFalse) {
  StartOnSheet({"Level_Typing", "Ab3", false, false});
  Type("A");
  Advance(0.5);
  Type("<");
  Advance(0.5);
  Type("<", true);
  EXPECT_EQ(Computer()->CurrentLetterIndex(), 0);
  EXPECT_EQ(Computer()->CorrectLetterCount(), 0);
  EXPECT_TRUE(engine::Tween::IsTweening(Slot(0)->gameObject())) << "the first slot shakes";
  EXPECT_EQ(HapticCount(HapticTypes::Warning), 1) << "the key's false answer";
}

TEST_F(SerialNumberFixture, TypingPastTheEndShakesOnlyTheLastSlot) {
  StartOnSheet({"Level_Typing", "Ab3", false, false});
  Type("XY3");
  Advance(0.5);
  const std::string last = Slot(2)->Shown();
  Type("Q");
  EXPECT_TRUE(engine::Tween::IsTweening(Slot(2)->gameObject()));
  EXPECT_FALSE(engine::Tween::IsTweening(Slot(0)->gameObject()));
  EXPECT_EQ(Slot(2)->Shown(), last);
  EXPECT_EQ(Computer()->CurrentLetterIndex(), 3);
}

TEST_F(SerialNumberFixture, EnterBeforeEverySlotIsRightAnswersFalseAndChangesNothing) {
  StartOn(0);  // "AB12"
  Type("AB1", true);
  Advance(0.5);
  const int warnings = HapticCount(HapticTypes::Warning);
  Type(">", true);
  EXPECT_EQ(HapticCount(HapticTypes::Warning), warnings + 1);
  EXPECT_EQ(entered, 0);
  Frames(1);
  EXPECT_EQ(KeyState(KeyOf(KeyType::Enter)), "False");
  Type("2", true);
  EXPECT_TRUE(engine::Tween::IsTweening(KeyOf(KeyType::Enter)->_spriteRenderer->gameObject())) << "Enter pings";
  Type(">", true);
  EXPECT_EQ(entered, 1);
}

// A slot typed into while its animation still runs takes its new state at once: it counts as
// found, shows the right letter, and a Backspace over it lowers the count again; so the count
// of right letters always equals the found slots and a serial shown wrong is never confirmed.
TEST_F(SerialNumberFixture, ASlotTypedIntoWhileItsAnimationRunsTakesItsNewState) {
  StartOn(0);  // "AB12"
  Type("AX<B");  // the wrong letter's turn is still running when the slot is typed again
  EXPECT_TRUE(Slot(1)->IsFound());
  EXPECT_EQ(Computer()->CorrectLetterCount(), 2);
  EXPECT_EQ(Computer()->CorrectLetterCount(), FoundSlots());
  Advance(0.5);
  EXPECT_EQ(Slot(1)->Shown(), "B");
  EXPECT_EQ(Slot(1)->_text->color, Slot(1)->_correctColor);
  Type("<");
  EXPECT_EQ(Computer()->CorrectLetterCount(), 1) << "the Backspace over it lowers the count";
  Type("Z12>");
  Advance(0.5);
  EXPECT_EQ(Slot(1)->Shown(), "Z");
  EXPECT_EQ(Computer()->CorrectLetterCount(), 3);
  EXPECT_EQ(Computer()->CorrectLetterCount(), FoundSlots());
  EXPECT_EQ(entered, 0) << "a serial shown wrong is never confirmed";
}

TEST_F(SerialNumberFixture, ASlotTypedRightWhileItShakesShowsItsLetterAtOnce) {
  StartOn(0);  // "AB12"
  Type("<");  // nothing typed: the first slot shakes
  ASSERT_TRUE(engine::Tween::IsTweening(Slot(0)->gameObject()));
  const engine::Vector3 rest = Slot(0)->transform()->localPosition();
  Type("A");
  EXPECT_TRUE(Slot(0)->IsFound());
  EXPECT_EQ(Slot(0)->Shown(), "A") << "its animation skipped, its state taken";
  EXPECT_EQ(Slot(0)->_text->color, Slot(0)->_correctColor);
  EXPECT_FALSE(engine::Tween::IsTweening(Slot(0)->gameObject()));
  EXPECT_EQ(Slot(0)->transform()->localPosition(), rest);
  Type("B12>");
  EXPECT_EQ(entered, 1);
}

}  // namespace
}  // namespace serialnumbertest
