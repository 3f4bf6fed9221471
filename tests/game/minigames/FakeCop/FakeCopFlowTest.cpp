// The fake-officer levels through the real host and contract: no score or stage of the game's
// own; the last item checked ends the input and plays the outros at once and finishes (closed
// 0.01 s later) 2 s after; the host's pause inside the start waits or the finish wait goes on with what remained,
// the start running once.
#include <gtest/gtest.h>

#include "tests/game/minigames/FakeCop/FakeCopFixture.h"

namespace fakecoptest {
namespace {

using engine::HapticTypes;

constexpr double Frame = 1.0 / 60;

struct FlowCase {
  const char* name;
  int level;
  bool success;
};

class FakeCopLevels : public FakeCopFixture, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(FakeCopLevels, TheLastItemGivesSuccessAndTheFinishTwoSecondsLater) {
  StartOn(GetParam().level);
  EXPECT_TRUE(Game()->HideRestartButton());
  // Held by reference: the player goes with the game once it has finished.
  engine::Ref<::MiniGames::ScriptedPlayer> player(Module().AddPlayer(*Game()));
  player->Play(Game(), GetParam().success);
  const int items = static_cast<int>(Control()->Items().size());
  ASSERT_TRUE(AdvanceUntil([this, items] { return Control()->CheckedCount() == items; }, 30)) << ContractJoined();
  const double checkedAt = engine::Time::unscaledTime();
  EXPECT_FALSE(Tool()->IsControlEnabled());
  Frames(1);
  EXPECT_EQ(Control()->CurrentLevel()->GetCharacterToCheck()->_characterAnimator->GetCurrentAnimatorStateInfo(0).name, "CopOutro");
  EXPECT_EQ(Control()->_sceneAnimator->GetCurrentAnimatorStateInfo(0).name, "EnvironmentOutro");
  EXPECT_FALSE(Has("finish true"));
  ASSERT_TRUE(AdvanceUntil([this] { return Has("finish true"); }, 3));
  EXPECT_NEAR(TimeOf("finish true") - checkedAt, 2.0, 2 * Frame);
  Advance(0.5);
  EXPECT_NEAR(FinishDelay(), 0.01, 2 * Frame);
  for (const auto& entry : Outcome()) {
    EXPECT_EQ(entry.rfind("stage", 0), std::string::npos) << entry;
    EXPECT_TRUE(entry.rfind("score", 0) != 0 || entry == "score 50") << "only the level's end score: " << entry;
  }
  EXPECT_TRUE(!player || player->Finished());
}

INSTANTIATE_TEST_SUITE_P(Levels, FakeCopLevels,
                         ::testing::Values(FlowCase{"Ua_Win", 0, true}, FlowCase{"Ua_Lose", 0, false}, FlowCase{"Ub_Win", 1, true},
                                           FlowCase{"Ub_Lose", 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class FakeCopStartPause : public FakeCopFixture, public ::testing::WithParamInterface<double> {};

TEST_P(FakeCopStartPause, TheStartWaitsGoOnWithWhatRemained) {
  StartOn(0);
  const double at = GetParam();
  Advance(at - (engine::Time::unscaledTime() - liveAt));
  Pause();
  Advance(5);
  Resume();
  const double resumedAt = engine::Time::unscaledTime();
  UntilInputOn();
  EXPECT_NEAR(engine::Time::unscaledTime() - resumedAt, 2.35 - at, 3 * Frame);
  Press(Middle());
  EXPECT_EQ(HapticCount(HapticTypes::Selection), 1) << "the input was switched on once";
  Release();
  auto* model = Tool()->_toolVisual->_modelParent.Get();
  EXPECT_LT(glm::distance(model->transform()->localPosition(), Tool()->_toolVisual->_modelParentOnControlPos->localPosition()), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Moments, FakeCopStartPause, ::testing::Values(1.0, 1.9),
                         [](const auto& info) { return info.param < 1.5 ? std::string("BeforeTheTool") : std::string("BeforeTheInput"); });

// With the authored fill values the last raise's Success falls in the window of the transient
// five raises earlier; checked away from it, the Success plays at once.
TEST_F(FakeCopFixture, TheLastItemCheckedAsksForSuccessAtOnce) {
  StartOn(0);
  UntilInputOn();
  Press(Middle());
  PutToolOn(0);
  ASSERT_TRUE(AdvanceUntil([this] { return Item(0)->Checked(); }, 2));
  Release();
  Advance(0.5);
  EXPECT_EQ(HapticCount(HapticTypes::Success), 0);
  const double at = engine::Time::unscaledTime();
  Item(1)->CheckCompleted();
  EXPECT_EQ(HapticCount(HapticTypes::Success), 1);
  EXPECT_NEAR(LastHaptic(HapticTypes::Success), at, 1e-9);
}

TEST_F(FakeCopFixture, APauseInsideTheFinishWaitEndsItWithWhatRemained) {
  StartOn(0);
  UntilInputOn();
  for (std::size_t i = 0; i < Control()->Items().size(); ++i) {
    Press(Middle());
    PutToolOn(i);
    ASSERT_TRUE(AdvanceUntil([this, i] { return Item(i)->Checked(); }, 2));
    Release();
  }
  const double checkedAt = engine::Time::unscaledTime();
  Advance(1.0 - (engine::Time::unscaledTime() - checkedAt));
  Pause();
  Advance(5);
  EXPECT_FALSE(Has("finish true"));
  Resume();
  const double resumedAt = engine::Time::unscaledTime();
  ASSERT_TRUE(AdvanceUntil([this] { return Has("finish true"); }, 3));
  EXPECT_NEAR(TimeOf("finish true") - resumedAt, 1.0, 3 * Frame);
  Advance(1);
  EXPECT_EQ(journal.Count("finish true"), 1u) << "the finishing ran once";
}

}  // namespace
}  // namespace fakecoptest
