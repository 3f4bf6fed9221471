// The level through the real host and contract: the counter runs from 00/21 to 21/21 and the
// bar fills in 21 equal parts; after the last tap the camera moves out, the character plays
// its finish and the game finishes 1.5 s later, after 0.01 s; taps during that wait do
// nothing. The game cannot be lost: its player wins a failure play too, and says so.
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/engine/Haptics.h"

#include "tests/game/minigames/SuperFakeCar/SuperFakeCarFixture.h"

namespace superfakecartest {
namespace {

class SuperFakeCarJournalTest : public SuperFakeCarFixture {};

std::string CounterOf(int done, int total) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%d", done, total);
  return text;
}

TEST_F(SuperFakeCarJournalTest, EveryTapCountsOnTheBarAndTheCounterAndTheLastFinishesLater) {
  StartLevel();
  ASSERT_EQ(Car()->ProcessTotal(), 21);
  EXPECT_EQ(CounterText(), "00/21");
  std::vector<std::string> texts;
  std::vector<float> fills;
  for (int step = 0; step < 3; ++step) {
    WaitForStep(step);
    for (int round = 0; round < ControlPoint::TapsNeeded; ++round)
      for (const auto& p : Points(step)) {
        TapWhenLit(p.Get());
        texts.push_back(CounterText());
        fills.push_back(Car()->_barController->FillRate());
      }
  }
  ASSERT_EQ(texts.size(), 21u);
  for (int k = 1; k <= 21; ++k) {
    EXPECT_EQ(texts[static_cast<std::size_t>(k - 1)], CounterOf(k, 21));
    EXPECT_FLOAT_EQ(fills[static_cast<std::size_t>(k - 1)], static_cast<float>(k) / 21) << "tap " << k;
  }
  ASSERT_EQ(tapTimes.size(), 21u);
  const double lastTap = tapTimes.back();
  EXPECT_EQ(CameraState(), CameraController::OutroTrigger);
  EXPECT_EQ(Car()->_finishCharacterAnimator->GetCurrentAnimatorStateInfo(0).name, "Finish");
  EXPECT_FALSE(Car()->_barController->_barParent->activeSelf()) << "the bar hides";

  // Taps during the wait do nothing.
  const int haptics = static_cast<int>(engine::Haptics::calls().size());
  for (const auto& p : Points(2)) TapPoint(p.Get());
  EXPECT_EQ(Car()->ProcessCount(), 21);
  EXPECT_EQ(CounterText(), "21/21");
  EXPECT_EQ(static_cast<int>(engine::Haptics::calls().size()), haptics);
  ASSERT_TRUE(AdvanceUntil([&] { return Has("finish true"); }, 3));
  const double afterLast = TimeOf("finish true") - lastTap;
  EXPECT_GE(afterLast, Controller::FinishSeconds - Frame - 1e-3) << ContractJoined();
  EXPECT_LE(afterLast, Controller::FinishSeconds + Frame + 1e-3) << ContractJoined();
  Advance(0.1);
  EXPECT_LE(FinishDelay(), SuperFakeCarMiniGameManager::FinishDelay + Frame);
  EXPECT_FALSE(Has("second chance opening"));
  EXPECT_FALSE(Has("stage true"));
}

class SuperFakeCarPlays : public SuperFakeCarFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(SuperFakeCarPlays, EveryPlayEndsInASuccess) {
  StartLevel();
  ASSERT_TRUE(PlayToEnd(GetParam()));
  EXPECT_TRUE(Has("finish true"));
  EXPECT_FALSE(Has("finish false"));
  EXPECT_EQ(journal.Count("player: the car inspection cannot be lost: played to its end"), GetParam() ? 0u : 1u) << journal.Joined();
  EXPECT_TRUE(Game()->HideRestartButton());
  EXPECT_FALSE(Game()->HasFailScreen());
}

INSTANTIATE_TEST_SUITE_P(Plays, SuperFakeCarPlays, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "Win" : "Lose"); });

}  // namespace
}  // namespace superfakecartest
