// The host's pause freezes the scraping game: paused inside the character's clip, the start
// event comes once, with what remained of the clip; paused inside the finish wait, the finish
// comes with what remained of the second.
#include <gtest/gtest.h>

#include "tests/game/minigames/FakeSignature/FakeSignatureFixture.h"

namespace fakesignaturetest {
namespace {

constexpr double Frame = 1.0 / 60;

TEST_F(FakeSignatureFixture, APauseInsideTheCharactersClipDelaysTheStartEventOnce) {
  StartAuthored(0);
  Advance(0.6);
  Pause();
  Advance(5);
  EXPECT_LT(startedAt, 0) << "no start while paused";
  Resume();
  const double resumedAt = engine::Time::unscaledTime();
  UntilStarted();
  EXPECT_NEAR(startedAt - resumedAt, StartEventSeconds - 0.6, 3 * Frame);
  Advance(3);
  EXPECT_EQ(journal.Count("start event"), 1u);
}

TEST_F(FakeSignatureFixture, APauseInsideTheFinishWaitEndsTheWaitWithWhatRemained) {
  StartAuthored(0);
  for (std::size_t i = 0; i < ObjectCount(); ++i) {
    UntilArmed(i);
    Advance(0.3);
    ReportScraped(i);
  }
  Advance(1.4 + 0.5);  // the next-object call has found no more: half the finish wait is left
  Pause();
  Advance(5);
  EXPECT_FALSE(Has("finish true"));
  Resume();
  const double resumedAt = engine::Time::unscaledTime();
  ASSERT_TRUE(AdvanceUntil([this] { return Has("finish true"); }, 2)) << ContractJoined();
  EXPECT_NEAR(TimeOf("finish true") - resumedAt, 0.5, 3 * Frame);
  Advance(1);
  EXPECT_EQ(OutcomeWithoutDelay(), (std::vector<std::string>{"finish true", "score 50"}));
  EXPECT_EQ(journal.Count("start event"), 1u);
}

}  // namespace
}  // namespace fakesignaturetest
