// The acid necklace level AIa through the real host and contract, played by the game's own
// player: won with two right calls (+80 twice, the finish a second after the second), lost by
// calling the fake necklace Real (the customer sad, the popup a second later, no finish); and
// the host's pause in the middle of a dip, which freezes the game's clock.
#include <gtest/gtest.h>

#include "game/minigames/MiniGames.h"
#include "tests/game/minigames/AcidNecklace/AcidNecklaceFixture.h"

namespace acidnecklacetest {
namespace {

class AcidNecklacePlayThrough : public AcidNecklaceFixture {};

TEST_F(AcidNecklacePlayThrough, ThePlayerWinsWithTwoRightCalls) {
  Start();
  ASSERT_TRUE(PlayToEnd(true));
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 3)) << ContractJoined();
  EXPECT_EQ(OutcomeWithDelay(1), (std::vector<std::string>{"score 80", "score 80", "finish true", "score 50", "finish delay"}))
      << ContractJoined();
  EXPECT_FALSE(Has("second chance opening"));
}

TEST_F(AcidNecklacePlayThrough, ThePlayerLosesByCallingTheFakeNecklaceReal) {
  Start();
  ASSERT_TRUE(PlayToEnd(false));
  EXPECT_EQ(CustomerState(), "Sad");
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"score 80", "second chance opening"})) << ContractJoined();
  Advance(2);
  EXPECT_FALSE(Has("finish true"));
}

TEST_F(AcidNecklacePlayThrough, TheRecordListsOneLevelThatCanBeLost) {
  const auto* listed = MiniGames::FindMiniGame(GameData::MiniGameTypes::AcidNecklace);
  ASSERT_NE(listed, nullptr);
  EXPECT_EQ(listed->LevelCount, AcidNecklaceLevelCount);
  EXPECT_TRUE(listed->CanFail);
  Start();
  EXPECT_EQ(AcidNecklaceMinigameManager::Instance.Get(), Game());
  EXPECT_TRUE(Game()->HasFailScreen());
}

TEST_F(AcidNecklacePlayThrough, APauseAfterTheWayOutDelaysTheButtonsByThePause) {
  Start();
  Dip(0);
  const double left = TakeOut(0);
  ASSERT_GE(left, 0);
  Advance(0.4);
  const double pausedAt = engine::Time::unscaledTime();
  Pause();
  Advance(5);
  EXPECT_TRUE(ButtonsDown()) << "no buttons while paused";
  Resume();
  const double resumedAt = engine::Time::unscaledTime();
  ASSERT_TRUE(AdvanceUntil([this] { return !ButtonsDown(); }, 2));
  EXPECT_NEAR(engine::Time::unscaledTime() - resumedAt, AcidNecklaceGameplayManager::ButtonsDelay - (pausedAt - left), 3 * Frame);
  UntilButtonsUp();
  ASSERT_TRUE(Click(ButtonFor(Originality::Real)->_button.Get()));
  Frames(2);
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"score 80"})) << ContractJoined();
}

}  // namespace
}  // namespace acidnecklacetest
