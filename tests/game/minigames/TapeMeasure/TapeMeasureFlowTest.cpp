// The tape's states and the game's end: a press frees the tape at home, a release there sends
// it home; hooked, a release rolls it in but keeps it hooked and a new pull extends it anew;
// while a measurement is done press and release do nothing; a release in None frees it. One
// stage, after the first dimension. The answer: only the first tap counts; Fake on a fake
// level scores +80 (the seller still "Negative") and finishes (0.1 s) 1.5 s later, Real on
// it costs 80 and opens the second chance 1.5 s later. Indexes past the levels wrap.
#include <gtest/gtest.h>

#include "tests/game/minigames/TapeMeasure/TapeMeasureFixture.h"

namespace tapemeasuretest {
namespace {

// Follows the tape through its control states and the game through to its outcome. The state tests
// press, pull and release by hand, while the later ones use Measure, which waits for the tape to
// be home, hooks it, pulls past the far point and lets go. Both dimensions must be measured before
// the decision appears, and only then can an answer be clicked. Results are read from the contract
// journal as an ordered list, so an extra or misplaced entry fails a test.
class TapeMeasureFlowTest : public TapeMeasureFixture {};

TEST_F(TapeMeasureFlowTest, ReleasedPressFreesAndFreeReleaseSendsTheTapeHome) {
  Start();
  ASSERT_EQ(State(), ControlState::Released);
  // Set by hand so that the press has something to clear; otherwise the check below could pass
  // without the press doing anything.
  Head()->stopCollision = true;
  // Takes the tape's own depth, so the distance to the spot can fall to nearly zero.
  const engine::Vector3 spot{1.5f, -3.5f, Tape()->_defaultZ};
  Press(spot);
  EXPECT_EQ(State(), ControlState::Free);
  EXPECT_FALSE(Head()->stopCollision) << "head collisions on";
  ASSERT_TRUE(AdvanceUntil([&] { return engine::Vec::Distance(Tape()->transform()->position(), spot) < 0.05f; }, 2))
      << "the body follows the finger point";
  Release();
  EXPECT_EQ(State(), ControlState::Released);
  UntilHome();
}

TEST_F(TapeMeasureFlowTest, HookedAReleaseRollsTheTapeInAndAPullExtendsItAnew) {
  Start();
  UntilHome();
  Hook(WidthNear);
  const auto from = Point(WidthNear)->transform()->position();
  // A pull of 1.5 units takes the head past 1.2 without touching the far point; a far contact
  // would put the tape in Wait, and the release below expects Snapped.
  MoveTo(engine::Vector3(from + engine::Vector3(1.5f, 0, 0)), 0.3f);
  ASSERT_TRUE(AdvanceUntil([this] { return Head()->transform()->localPosition().x > 1.2f; }, 2));
  Release();
  EXPECT_EQ(State(), ControlState::Snapped) << "still hooked";
  ASSERT_TRUE(AdvanceUntil([this] { return Head()->transform()->localPosition().x < 0.05f; }, 2)) << "rolled in";
  EXPECT_EQ(State(), ControlState::Snapped);
  Press(engine::Vector3(from));
  PullPast(WidthNear);
  ASSERT_TRUE(AdvanceUntil([this] { return State() == ControlState::Wait; }, 2)) << "pulled out anew to the far point";
}

TEST_F(TapeMeasureFlowTest, WhileAMeasurementIsDonePressAndReleaseDoNothingAndANoneReleaseFrees) {
  Start();
  Measure(WidthNear);
  ASSERT_EQ(State(), ControlState::Wait);
  Press(engine::Vector2(540, 400));
  Release();
  EXPECT_EQ(State(), ControlState::Wait);
  UntilHome();
  // Forced by hand, after the tape is home, to test input in this state on its own.
  Tape()->State = ControlState::None;
  Press(engine::Vector2(540, 400));
  EXPECT_EQ(State(), ControlState::None) << "a press in None does nothing";
  Release();
  EXPECT_EQ(State(), ControlState::Free);
}

TEST_F(TapeMeasureFlowTest, OneStageAfterTheFirstDimensionAndThePauseHoldsTheWaitForHome) {
  Start();
  // Height goes first here, so the stage is shown to depend on the first measurement done and not
  // on which dimension it is.
  Measure(HeightNear);
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"stage true"})) << ContractJoined();
  Pause();
  // Two seconds is longer than the 1 s wait for home, so the tape would have left Wait by now if
  // the pause did not hold it.
  AdvanceUntil([] { return false; }, 2);
  EXPECT_EQ(State(), ControlState::Wait);
  Resume();
  ASSERT_TRUE(AdvanceUntil([this] { return State() == ControlState::Released; }, 2));
  // Unscaled time runs on through the pause: 1 s of waiting plus 2 s paused gives 3 s since the
  // far contact.
  EXPECT_NEAR(engine::Time::unscaledTime() - farContactAt.back(), 1.0 + 2.0, 2 * Frame);
  Measure(WidthNear);
  UntilDecision();
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"stage true"})) << "none after the second; " << ContractJoined();
  ASSERT_TRUE(AdvanceUntil([this] { return !Tape()->gameObject()->activeInHierarchy(); }, 2)) << "the tape leaves";
  EXPECT_FALSE(Tape()->_input->gameObject()->activeSelf());
}

// One answer and what must follow it. The last entry of outcome also tells the test what to wait
// for, and seller is the animator state the man must be in.
struct AnswerCase {
  const char* name;
  bool tapReal;
  std::vector<std::string> outcome;
  const char* seller;
};

class TapeMeasureAnswers : public TapeMeasureFixture, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(TapeMeasureAnswers, OnAFakeLevelTheAnswerDecidesAndOnlyTheFirstTapCounts) {
  const auto& c = GetParam();
  Start(1);
  ASSERT_FALSE(Level()->isReal);
  Measure(WidthNear);
  Measure(HeightNear);
  UntilDecision();
  auto* first = c.tapReal ? Decision()->_real.Get() : Decision()->_fake.Get();
  auto* other = c.tapReal ? Decision()->_fake.Get() : Decision()->_real.Get();
  ASSERT_TRUE(Click(first));
  const double tappedAt = engine::Time::unscaledTime();
  // The second click does reach its button, yet the seller's state and the outcome checked below
  // must still be those of the first.
  ASSERT_TRUE(Click(other));
  Frames(2);
  EXPECT_EQ(Decision()->_manAnim->GetCurrentAnimatorStateInfo(0).name, c.seller);
  EXPECT_EQ(Decision()->_anim->GetCurrentAnimatorStateInfo(0).name, "Gone");
  EXPECT_EQ(Gameplay()->_camAnim->GetCurrentAnimatorStateInfo(0).name, "Exit");
  const std::string end = c.outcome.back();
  // The finish delay is not a journal entry to look for, so that case waits for "finish true" and
  // then for a measured delay. The losing case waits for "second chance opening" itself.
  ASSERT_TRUE(AdvanceUntil([&] { return Has(end == "finish delay" ? "finish true" : end) && (end != "finish delay" || FinishDelay() >= 0); }, 4))
      << ContractJoined();
  EXPECT_NEAR(TimeOf(end == "finish delay" ? "finish true" : end) - tappedAt, 1.5, Frame);
  EXPECT_EQ(OutcomeWithDelay(0.1), c.outcome) << ContractJoined();
}

// The stage entry comes first in both rows because the two measurements precede the answer. The
// winning row ends with the delay, which OutcomeWithDelay checks against 0.1 s.
INSTANTIATE_TEST_SUITE_P(
    Taps, TapeMeasureAnswers,
    ::testing::Values(AnswerCase{"FakeWins", false, {"stage true", "score 80", "finish true", "score 50", "finish delay"}, "Negative"},
                      AnswerCase{"RealLoses", true, {"stage true", "score -80", "second chance opening"}, "Positive"}),
    [](const auto& info) { return std::string(info.param.name); });

struct WrapCase {
  int index;
  const char* level;
};

class TapeMeasureLevels : public TapeMeasureFixture, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(TapeMeasureLevels, TheIndexWrapsOverTheThreeLevels) {
  Start(GetParam().index);
  EXPECT_EQ(Level()->name(), GetParam().level);
  EXPECT_TRUE(Level()->gameObject()->activeSelf());
  // Adds up the active flags, so a level left on beside the chosen one gives 2 and fails.
  int active = 0;
  for (const auto& l : Gameplay()->_levels) active += l->gameObject()->activeSelf();
  EXPECT_EQ(active, 1);
  ASSERT_TRUE(PlayToEnd(true));
  // Waits until the static Instance is cleared, so no game from this index is left when the next
  // one starts.
  ASSERT_TRUE(AdvanceUntil([] { return !Measure_Minigame::Instance; }, 10)) << "the running game dies with its game";
}

// Two rounds over three levels: 3, 4 and 5 must give the same levels as 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(Indexes, TapeMeasureLevels,
                         ::testing::Values(WrapCase{0, "Level_Painting"}, WrapCase{1, "Level_Bag"}, WrapCase{2, "Level_Box"},
                                           WrapCase{3, "Level_Painting"}, WrapCase{4, "Level_Bag"}, WrapCase{5, "Level_Box"}));

}  // namespace
}  // namespace tapemeasuretest
