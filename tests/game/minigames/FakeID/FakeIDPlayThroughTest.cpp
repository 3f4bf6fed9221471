// The authored line of four through the real host and contract, played by the game's own
// player: served rightly, +40 for each person, +80 and the finish a second later; answered
// wrongly on the second person, +40, -80 and the second-chance popup a second after the
// answer, with only the answer's haptic.
#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "tests/game/minigames/FakeID/FakeIDFixture.h"

namespace fakeidtest {
namespace {

using engine::HapticTypes;

class FakeIDPlayThroughTest : public FakeIDFixture {};

TEST_F(FakeIDPlayThroughTest, ServedRightlyEachPersonEarnsFortyAndTheLineEightyThenFinishesASecondLater) {
  StartAuthored();
  ASSERT_TRUE(PlayToEnd(true));
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 3));
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"score 40", "stage true", "score 40", "stage true", "score 40", "stage true",
                                                 "score 40", "stage true", "score 80", "finish true", "score 50",
                                                 "finish delay 1.00"}))
      << "the framework adds the end-of-game score; " << ContractJoined();
  // Real, fake, fake, real: accepted, rejected, rejected, accepted; the win's Success falls in
  // the pulses of the +80's feedback on the game panel.
  EXPECT_EQ(HapticCount(HapticTypes::Warning), 2);
  EXPECT_EQ(HapticCount(HapticTypes::Success), 2);
  EXPECT_FALSE(Has("second chance opening"));
}

TEST_F(FakeIDPlayThroughTest, WrongOnTheSecondPersonLosesWithThePopupASecondAfterTheAnswer) {
  StartAuthored();
  ASSERT_TRUE(PlayToEnd(false));
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"score 40", "stage true", "score -80", "stage true", "second chance opening"}))
      << ContractJoined();
  const double answer = TimeOf("score -80");
  EXPECT_NEAR(TimeOf("second chance opening") - answer, 1.0, 1.5 / 60) << ContractJoined();
  // The second person's card is fake and was accepted: the answer's Success, no Failure.
  const auto success = HapticTimes(HapticTypes::Success);
  ASSERT_EQ(success.size(), 2u);
  EXPECT_NEAR(success.back(), answer, 1e-6);
  EXPECT_EQ(HapticCount(HapticTypes::Failure), 0) << "the Failure falls in the answer's window";
  EXPECT_FALSE(Has("finish true"));
  EXPECT_FALSE(Has("finish false")) << "the popup decides what follows";
}

TEST_F(FakeIDPlayThroughTest, ThePopupIsNotOpenNineTenthsOfASecondAfterTheWrongAnswer) {
  StartOn({Falsity::Fake});
  Answer({Falsity::Real});
  const double answer = TimeOf("score -80");
  ASSERT_GE(answer, 0) << ContractJoined();
  AdvanceUntil([] { return false; }, answer + 0.9 - engine::Time::unscaledTime());
  EXPECT_FALSE(Has("second chance opening"));
  ASSERT_TRUE(AdvanceUntil([this] { return Has("second chance opening"); }, 0.2));
}

}  // namespace
}  // namespace fakeidtest
