// Lines of the test's own answered by script: what the contract hears for each (an empty line
// is won at the first turn; the first wrong answer ends play wherever it falls), and what
// the line does around the desk: presses outside a person's turn do nothing, the first press
// disarms both buttons until the next person stands at the desk, a real card's name pulses
// until the answer and gets its tick, and after a loss the line moves up once more and stops.
#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/tween/Tween.h"
#include "tests/game/minigames/FakeID/FakeIDFixture.h"

namespace fakeidtest {
namespace {

constexpr Falsity R = Falsity::Real;
constexpr Falsity F = Falsity::Fake;

struct LineCase {
  const char* name;
  std::vector<Falsity> line;
  std::vector<Falsity> answers;
  std::vector<std::string> outcome;
};

const LineCase LineCases[] = {
    {"EmptyLineIsWonAtTheFirstTurn", {}, {}, {"score 80", "finish true", "score 50", "finish delay 1.00"}},
    {"ServedRightly", {F, R, F}, {F, R, F},
     {"score 40", "stage true", "score 40", "stage true", "score 40", "stage true", "score 80", "finish true", "score 50",
      "finish delay 1.00"}},
    {"WrongOnTheFirst", {R, R, F}, {F}, {"score -80", "stage true", "second chance opening"}},
    {"WrongOnTheLast", {R, F}, {R, R}, {"score 40", "stage true", "score -80", "stage true", "second chance opening"}},
};

class FakeIDLines : public FakeIDFixture, public ::testing::WithParamInterface<LineCase> {};

TEST_P(FakeIDLines, TheContractHearsTheLinesOutcome) {
  const auto& c = GetParam();
  StartOn(c.line);
  Answer(c.answers);
  AdvanceUntil([this] { return FinishDelay() >= 0 || Has("second chance opening"); }, 8);
  EXPECT_EQ(Outcome(), c.outcome) << ContractJoined();
}

INSTANTIATE_TEST_SUITE_P(Lines, FakeIDLines, ::testing::ValuesIn(LineCases), [](const auto& info) { return std::string(info.param.name); });

class FakeIDLineTest : public FakeIDFixture {};

TEST_F(FakeIDLineTest, AnEmptyLineFinishesOnTheFirstTurn) {
  StartOn({});
  ASSERT_GE(startedAt, 0);
  EXPECT_LE(TimeOf("finish true") - startedAt, 2.5 / 60) << "the first turn runs at the next tween update; " << ContractJoined();
}

TEST_F(FakeIDLineTest, PressesOutsideAPersonsTurnDoNothingAndTheFirstPressDisarmsBoth) {
  StartOn({R, F});
  ASSERT_TRUE(UntilArmed());
  engine::Haptics::ClearCalls();
  EXPECT_EQ(Level()->CurrentPasser()->gameObject(), Person(0));
  PressButton(R);
  EXPECT_FALSE(Buttons().IsArmed()) << "the first press disarms both";
  const double answer = TimeOf("score 40");
  // Walking off and the next one walking up: presses do nothing (the first person's walk up
  // went the same way under the loading screen).
  for (int i = 0; i < 4; ++i) {
    PressButton(i % 2 ? R : F);
    AdvanceUntil([] { return false; }, 0.25);
  }
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"score 40", "stage true"})) << ContractJoined();
  EXPECT_EQ(HapticCount(engine::HapticTypes::Success), 1);
  EXPECT_EQ(HapticCount(engine::HapticTypes::Warning), 0);

  // Re-armed only with the next person at the desk: the walk off after its delay, then one step.
  ASSERT_TRUE(UntilArmed());
  EXPECT_EQ(Level()->CurrentPasser()->gameObject(), Person(1));
  EXPECT_NEAR(engine::Time::unscaledTime() - answer, 0.3 + 0.8 + 0.6, 3.0 / 60);
  EXPECT_FALSE(Person(0)->activeSelf()) << "the accepted person is gone";
}

TEST_F(FakeIDLineTest, ARealCardsNamePulsesUntilTheAnswerAndGetsItsTickAFakeCardNeither) {
  StartOn({R, F});
  const auto card = [this](int i) { return Level()->transform()->Find("Card_" + std::to_string(i))->gameObject(); };
  const auto name = [this](int i) { return Level()->transform()->Find("Clipboard/Name_" + std::to_string(i))->gameObject(); };
  const auto tick = [&](int i) { return name(i)->transform()->Find("Tick_" + std::to_string(i))->gameObject(); };
  const float rest = name(1)->transform()->localScale().x;
  EXPECT_FLOAT_EQ(rest, 0.045f);
  EXPECT_FALSE(card(1)->activeSelf()) << "the second card waits for its person";

  ASSERT_TRUE(UntilArmed());
  EXPECT_TRUE(card(0)->activeSelf()) << "the card is shown at the desk";
  float largest = 0;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    largest = std::max(largest, name(0)->transform()->localScale().x);
  }
  EXPECT_NEAR(largest, 0.05f, 1e-4f) << "the name pulses up to 0.05";
  EXPECT_FALSE(tick(0)->activeSelf()) << "no tick before the answer";
  PressButton(R);
  EXPECT_TRUE(tick(0)->activeSelf()) << "the tick comes with the answer";
  AdvanceUntil([] { return false; }, 0.15);
  EXPECT_FLOAT_EQ(name(0)->transform()->localScale().x, rest) << "back at rest in 0.1 s";
  EXPECT_FALSE(engine::Tween::IsTweening(name(0)));

  ASSERT_TRUE(UntilArmed());
  EXPECT_FALSE(card(0)->activeSelf()) << "the first card went with its person";
  EXPECT_TRUE(card(1)->activeSelf());
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    EXPECT_FLOAT_EQ(name(1)->transform()->localScale().x, rest) << "a fake card's name stays still";
  }
  PressButton(F);
  EXPECT_FALSE(tick(1)->activeSelf()) << "a fake card gets no tick";
}

TEST_F(FakeIDLineTest, AfterALossThePersonWalksOffTheLineMovesUpOnceAndNothingArms) {
  StartOn({R, F, R, R});
  Answer({R, R});  // the second card is fake
  ASSERT_TRUE(Has("score -80"));
  const auto place = [this](int i) { return Person(i)->transform()->position(); };
  const engine::Vector3 desk = Level()->_qManager->transform()->position();
  const engine::Vector3 secondInLine = Level()->_qManager->transform()->position() + (place(3) - place(2));
  AdvanceUntil([] { return false; }, 6);
  EXPECT_FALSE(Person(1)->activeSelf()) << "the wrongly accepted person walked off";
  EXPECT_NEAR(glm::distance(place(2), desk), 0.0f, 1e-4f) << "the next one stepped up to the desk";
  EXPECT_NEAR(glm::distance(place(3), secondInLine), 0.0f, 1e-4f) << "and the one behind by one place only";
  EXPECT_TRUE(Person(2)->activeSelf());
  EXPECT_FALSE(Buttons().IsArmed());
  PressButton(R);
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"score 40", "stage true", "score -80", "stage true", "second chance opening"}))
      << ContractJoined();
}

TEST_F(FakeIDLineTest, AfterALossOnTheLastPersonTheEmptyLineEndsNothing) {
  StartOn({R, F});
  Answer({R, R});  // the last card is fake
  ASSERT_TRUE(Has("score -80"));
  AdvanceUntil([] { return false; }, 5);
  EXPECT_FALSE(Person(1)->activeSelf()) << "the last person walked off";
  EXPECT_TRUE(Level()->_qManager->_passers.empty());
  EXPECT_FALSE(Has("score 80"));
  EXPECT_FALSE(Has("finish true"));
  EXPECT_FALSE(Has("finish false"));
}

}  // namespace
}  // namespace fakeidtest
