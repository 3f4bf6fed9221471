// Every level through the real host and contract, played by the game's own player: the
// points swept in order, the verdict light reading fake, then a right Fake answer finishes
// the game (after 0.01 s, no score of its own) or a wrong Real answer costs 80 and opens the
// second-chance popup 2 s later. No stage is reported. The host's pause within the 3 s start
// holds the start back by the paused time.
#include <gtest/gtest.h>

#include "tests/game/minigames/Proposal/ProposalFixture.h"

namespace proposaltest {
namespace {

struct PlayCase {
  const char* name;
  int levelIndex;
  const char* levelName;
  bool success;
};

const PlayCase Cases[] = {
    {"SolitaireWin", 0, "Level_Solitaire", true}, {"SolitaireLoss", 0, "Level_Solitaire", false},
    {"HaloWin", 1, "Level_Halo", true},           {"HaloLoss", 1, "Level_Halo", false},
    {"EternityWin", 2, "Level_Eternity", true},   {"EternityLoss", 2, "Level_Eternity", false},
    {"IndexFourWrapsToHalo", 4, "Level_Halo", true},
};

class ProposalPlayThrough : public ProposalFixture, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(ProposalPlayThrough, EndsAsTheAnswerSays) {
  const auto& c = GetParam();
  StartOn(c.levelIndex);
  EXPECT_EQ(Ctrl()->CurrentLevel()->gameObject()->name, c.levelName);
  EXPECT_FALSE(Ctrl()->CurrentLevel()->isObjectReal) << "every authored ring is fake";
  EXPECT_TRUE(Game()->HideRestartButton());
  ASSERT_TRUE(PlayToEnd(c.success)) << journal.Joined();
  Advance(0.5);
  if (c.success)
    EXPECT_EQ(OutcomeWithoutDelay(), (std::vector<std::string>{"finish true", "score 50"}));
  else {
    EXPECT_EQ(Outcome(), (std::vector<std::string>{"score -80", "second chance opening"}));
    EXPECT_NEAR(TimeOf("second chance opening") - TimeOf("score -80"), ProposalMiniGameManager::SecondChanceDelay, 2 * Frame);
  }
  EXPECT_FALSE(Has("stage true"));
}

INSTANTIATE_TEST_SUITE_P(Levels, ProposalPlayThrough, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProposalFixture, PauseWithinTheStartHoldsItBackByThePausedTime) {
  StartOn(0, false);
  const double started = Now();
  ASSERT_FALSE(Ctrl()->_radarObject->activeSelf());
  Advance(1);
  Pause();
  Advance(5);
  Resume();
  EXPECT_FALSE(Ctrl()->_radarObject->activeSelf());
  ASSERT_TRUE(AdvanceUntil([this] { return Ctrl()->_radarObject->activeSelf(); }, 4));
  EXPECT_NEAR(Now() - started, Controller::StartSeconds + 5, 3 * Frame) << "the start went on with what remained";
  EXPECT_TRUE(Det()->ControlEnabled());
  EXPECT_TRUE(Point(0)->IsOn());
}

}  // namespace
}  // namespace proposaltest
