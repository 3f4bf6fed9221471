// Strikes and answers: every strike opens the panel 2 s later; a real katana strikes again, a
// fake one once; one answer per katana, so after a tap no strike reopens the panel or scores
// again, even after the win; the pair in play is checked before it is brought.
#include "game/minigames/FakeKatana/FakeKatanaTemplate.h"
#include "tests/game/minigames/FakeKatana/FakeKatanaFixture.h"

namespace fakekatanatest {
namespace {

using FakeKatanaStrike = FakeKatanaFixture;

TEST_F(FakeKatanaStrike, ARealKatanaStrikesAgainAndEachStrikeReopensThePanelTwoSecondsLater) {
  StartOn();
  WaitForEntry();
  ASSERT_TRUE(Katana()->isReal);
  int strikes = 0;
  auto connection = Katana()->SliceHappened.Subscribe([&strikes] { ++strikes; });
  for (int round = 0; round < 2; ++round) {
    Strike();
    const double struck = engine::Time::time();
    ASSERT_TRUE(AdvanceUntil([this] { return !Katana()->disableInput; }, 1)) << "the strike clip ends";
    ASSERT_TRUE(AdvanceUntil([this] { return PanelShown(); }, 2.5));
    EXPECT_NEAR(engine::Time::time() - struck, 2.0, 0.05);
    EXPECT_FALSE(Panel()->completed);
    Panel()->gameObject()->SetActive(false);  // to see the next reopening
  }
  EXPECT_EQ(strikes, 2);
  EXPECT_TRUE(ContractTexts().empty());
}

TEST_F(FakeKatanaStrike, AFakeKatanaStrikesOnlyOnce) {
  StartOn();
  WaitForEntry();
  AnswerRightAndNext();
  ASSERT_FALSE(Katana()->isReal);
  int strikes = 0;
  auto connection = Katana()->SliceHappened.Subscribe([&strikes] { ++strikes; });
  Strike();
  ASSERT_TRUE(AdvanceUntil([this] { return Katana()->disableDrag; }, 1)) << "the strike clip ends";
  EXPECT_FALSE(Katana()->disableInput);
  Strike();
  EXPECT_EQ(strikes, 1);
  EXPECT_EQ(Katana()->TargetPos(), Katana()->InitialPos()) << "no more aiming";
}

TEST_F(FakeKatanaStrike, AfterATapTheKatanaTakesNoInputAndNoStrikeReopensThePanelOrScores) {
  StartOn();
  WaitForEntry();
  auto* first = Katana();
  int strikes = 0;
  auto connection = first->SliceHappened.Subscribe([&strikes] { ++strikes; });
  Strike();
  ASSERT_TRUE(AdvanceUntil([this] { return !Katana()->disableInput; }, 1));
  // A second strike whose reopening is still pending when the answer comes.
  Strike();
  ASSERT_TRUE(AdvanceUntil([this] { return PanelShown(); }, 2.5));
  ASSERT_TRUE(Click(Panel()->_real.Get()));
  Frames(1);  // the tap's click comes a frame later
  EXPECT_TRUE(first->Locked());
  // The strike clip's end does not give the input back.
  Advance(0.3);
  EXPECT_TRUE(first->disableInput);
  Strike();
  EXPECT_EQ(strikes, 2);
  ASSERT_TRUE(AdvanceUntil([this, first] { return Katana() != first; }, 2.5));
  EXPECT_TRUE(Panel()->completed || !PanelShown()) << "the pending reopening was dropped";
  Advance(1);
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"score 50", "stage true"})) << ContractJoined();
}

TEST_F(FakeKatanaStrike, AfterTheWinNoStrikeReopensThePanelOrScoresAgain) {
  StartOn();
  WaitForEntry();
  AnswerRightAndNext();
  AnswerRightAndNext();
  auto* last = Katana();
  int strikes = 0;
  auto connection = last->SliceHappened.Subscribe([&strikes] { ++strikes; });
  Strike();
  ASSERT_TRUE(AdvanceUntil([this] { return PanelShown(); }, 2.5));
  ASSERT_TRUE(Click(Panel()->_real.Get()));
  ASSERT_TRUE(AdvanceUntil([this] { return Has("score 80"); }, 1));
  // Won; the game closes a second later. A strike now does nothing.
  EXPECT_TRUE(last->Locked());
  Aim(0, 0.2);
  Release();
  EXPECT_EQ(strikes, 1);
  EXPECT_TRUE(Panel()->completed) << "no reopening cleared the answer";
  ASSERT_FALSE(Has("finish true")) << "still before the finish";
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 3));
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"score 50", "stage true", "score 50", "stage true", "score 50", "score 80", "finish true",
                                                 "score 50", "finish delay 0.10"}))
      << ContractJoined();
}

TEST_F(FakeKatanaStrike, AWrongCallStopsTheKatanaAndEndsOnce) {
  StartOn();
  WaitForEntry();
  StrikeAndAnswer(false);
  Advance(1);
  EXPECT_TRUE(Katana()->disableInput);
  ASSERT_TRUE(Click(Panel()->_real.Get()));
  Advance(1);
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"score -80", "second chance opening"})) << ContractJoined();
}

TEST_F(FakeKatanaStrike, APairMissingFromTheListsIsAContentErrorNotAnAccess) {
  StartOn();
  AllowError("FakeKatana content: katana and vase 0 are not among the 3 katanas and 0 vases");
  auto* root = BuildFakeKatanaTemplate(nullptr);
  auto* level = root->GetComponentInChildren<FakeKatana_Level>(true);
  ASSERT_NE(level, nullptr);
  level->_vases.clear();
  level->InitLevel(nullptr);
  EXPECT_EQ(level->CurrentKatana(), nullptr);
  for (const auto& katana : level->_katanas) EXPECT_FALSE(katana->gameObject()->activeSelf());
  engine::DestroyImmediate(root);
}

}  // namespace
}  // namespace fakekatanatest
