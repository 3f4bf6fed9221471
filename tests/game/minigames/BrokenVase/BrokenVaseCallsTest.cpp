// The calls on a finished vase through the real host and contract, on both levels: Real then
// Fake on the authored row scores 80, breaks the fake vase and finishes 2 s later; Fake on the
// real vase costs 80 and opens the second-chance popup 0.5 s later with the row stopped; Real
// on the fake vase breaks it and costs 80 at once, the popup 2 s later. One answer per vase,
// the buttons answering again at the next vase; a right Fake call before the row's end still
// brings the next vase in; rows that end with a real vase or lack a breakable body end soundly;
// each level is won and lost by the game's own player; a pause freezes the finish, and a
// restart drops the old game's pending calls.
#include <gtest/gtest.h>

#include "game/minigames/MiniGames.h"
#include "game/ui/panels/GamePanelUI.h"
#include "platform/engine/Haptics.h"
#include "tests/game/minigames/BrokenVase/BrokenVaseFixture.h"

namespace brokenvasetest {
namespace {

// One script of calls and what has to follow. Each case runs on each level, so its expectations
// may not depend on a level's own vases or piece counts.
struct CallCase {
  const char* name;
  // The script stops at the call that decides the game, so a wrong first call has one entry
  // although the row holds a second vase.
  std::vector<Originality> calls;  // one per vase, in row order
  std::vector<std::string> outcome;
  const char* endEntry;  // the entry timed from the last call
  // Seconds from calledAt, which each FitAndCall overwrites, so the last call is the one that
  // counts.
  double endAfter;
  int brokenVase;  // -1: none
  // Chooses the picture state expected a frame after the last call: "Exit" when the vase was
  // answered and left behind, "Enter" when the row stopped.
  bool rowMovedOn;
};

class BrokenVaseCalls : public BrokenVaseFixture, public ::testing::WithParamInterface<std::tuple<int, CallCase>> {};

TEST_P(BrokenVaseCalls, TheCallScoresBreaksAndEndsAsTheRowSays) {
  const auto& [level, c] = GetParam();
  Start(level);
  // Stays -1 until a score arrives. A Real call on a real vase scores nothing, so the first call
  // of a two-call case leaves it alone.
  double scoredAt = -1;
  Game()->Scored.Subscribe([&scoredAt](int, const GameData::FeedbackTypeList&) { scoredAt = engine::Time::unscaledTime(); });
  for (std::size_t v = 0; v < c.calls.size(); ++v) {
    FitAndCall(static_cast<int>(v), c.calls[v]);
    // A failed ASSERT inside a helper leaves only that helper. Without this check the loop would
    // go on calling vases that were never fitted.
    if (HasFatalFailure()) return;
  }
  const int last = static_cast<int>(c.calls.size()) - 1;
  Frames(1);
  // The test for -1 has to come first: Broken would turn it into a huge unsigned index into the
  // vase list.
  EXPECT_TRUE(c.brokenVase < 0 || Broken(c.brokenVase)) << "broken at the call";
  if (c.brokenVase != 0) {
    EXPECT_FALSE(Broken(0));
  }
  // Read before the game's end, since a later score would overwrite the time. A score that has not
  // come by now is left to the outcome list below.
  if (scoredAt >= 0) {
    EXPECT_NEAR(scoredAt, calledAt, Frame) << "the score comes with the call";
  }
  EXPECT_EQ(PictureState(), c.rowMovedOn ? "Exit" : "Enter");
  EXPECT_FALSE(engine::Tween::IsTweening(Vase(last)->gameObject())) << "the spin stopped";
  // A finish needs two things, its entry and its reported delay, because OutcomeWithDelay below
  // checks both. The popup has no delay, so its entry alone ends the wait.
  ASSERT_TRUE(AdvanceUntil([this, &c] { return Has(c.endEntry) && (std::string(c.endEntry) != "finish true" || FinishDelay() >= 0); }, 4))
      << ContractJoined();
  EXPECT_NEAR(TimeOf(c.endEntry) - calledAt, c.endAfter, 2 * Frame) << ContractJoined();
  EXPECT_EQ(OutcomeWithDelay(BrokenVaseGameplayManager::FinishDelay), c.outcome) << ContractJoined();
  // Holds for a stopped row too: after Fake on the real vase, last and _index are both 0. In the
  // two-call cases both are 1.
  EXPECT_EQ(Gameplay()->_index, last) << "the authored row has no vase after the last call";
}

// Crosses each level with each case. The level goes into the name because googletest requires the
// names within a suite to be unique.
INSTANTIATE_TEST_SUITE_P(
    XaAndXb, BrokenVaseCalls,
    ::testing::Combine(
        ::testing::Range(0, BrokenVaseLevelCount),
        ::testing::Values(CallCase{"RealThenFake", {Originality::Real, Originality::Fake}, {"score 80", "finish true", "score 50", "finish delay"}, "finish true", 2.0, 1, true},
                          CallCase{"FakeOnTheRealVase", {Originality::Fake}, {"score -80", "second chance opening"}, "second chance opening", 0.5, -1, false},
                          CallCase{"RealOnTheFakeVase", {Originality::Real, Originality::Real}, {"score -80", "second chance opening"}, "second chance opening", 2.0, 1, true})),
    [](const auto& info) { return std::string(std::get<1>(info.param).name) + "_Level" + std::to_string(std::get<0>(info.param)); });

class BrokenVaseCallTest : public BrokenVaseFixture {};

TEST_F(BrokenVaseCallTest, FakeOnTheRealVaseLeavesTheRowWhereItIs) {
  Start();
  FitAndCall(0, Originality::Fake);
  // Well past the popup's 0.5 s, so a vase leaving or a next one arriving late would show in the
  // checks below.
  Advance(1.5);
  EXPECT_EQ(Gameplay()->_index, 0);
  EXPECT_FALSE(Slot(1)->activeSelf()) << "the next vase stays away";
  EXPECT_FLOAT_EQ(Vase(0)->transform()->position().x, 0.0f);
  EXPECT_EQ(PictureState(), "Enter") << "no Exit";
}

TEST_F(BrokenVaseCallTest, ARealCallSendsTheVaseAwayAndBringsTheNextOneWithTheFakePicture) {
  Start();
  auto* picture = Gameplay()->_pictureBehaviour.Get();
  // Reads the texture from the material on each call, so the checks see what is drawn and not
  // which sprite was last chosen.
  auto shown = [picture] { return picture->_meshRenderer->materials()[OriginalPictureBehaviour::PictureSlot]->mainTexture(); };
  EXPECT_EQ(shown(), picture->_realSprite->texture);
  FitAndCall(0, Originality::Real);
  // The gap between piece and vase is kept rather than a position, since both are about to move:
  // the piece has to end at LeaveX plus this same gap.
  const float pieceFromVase = Piece(0, 0)->transform()->position().x - Vase(0)->transform()->position().x;
  Advance(BrokenVaseGameplayManager::LeaveSeconds + 2 * Frame);
  EXPECT_FLOAT_EQ(Vase(0)->transform()->position().x, BrokenVaseGameplayManager::LeaveX);
  EXPECT_NEAR(Piece(0, 0)->transform()->position().x, BrokenVaseGameplayManager::LeaveX + pieceFromVase, 1e-4f)
      << "fitted pieces leave with their vase";
  EXPECT_TRUE(Slot(1)->activeSelf());
  EXPECT_FLOAT_EQ(Slot(1)->transform()->position().x, 0.0f);
  EXPECT_TRUE(Piece(1, 0)->gameObject()->activeSelf()) << "the next vase offers its first piece";
  EXPECT_EQ(shown(), picture->_realSprite->texture);
  // LeaveSeconds and two frames have already passed, so this lands two frames after
  // PictureChangeSeconds. The check just before it shows that the new vase stands there for a
  // while with the old picture.
  Advance(BrokenVaseGameplayManager::PictureChangeSeconds - BrokenVaseGameplayManager::LeaveSeconds);
  EXPECT_EQ(shown(), picture->_fakeSprite->texture) << "a second after the call";
  EXPECT_EQ(Outcome(false), std::vector<std::string>{}) << "no score for a real vase called real";
}

TEST_F(BrokenVaseCallTest, TheRightFakeCallAsksForTheFailureHaptic) {
  Start();
  FitAndCall(0, Originality::Real);
  FitVase(1);
  // Nothing else holds the haptics window: the fit's is over, the score's feedback shakes
  // nothing, and the call goes straight to the decision without the button's transient.
  Advance(0.3);
  Game()->_gainScoreFeedbackTypes = {GameData::FeedbackType::TextFeedback};
  Gameplay()->OnClick(Originality::Fake);
  // The answer is right, yet the haptic is Failure; the Success count guards against the two being
  // swapped.
  EXPECT_EQ(HapticCount(engine::HapticTypes::Failure), 1);
  EXPECT_EQ(HapticCount(engine::HapticTypes::Success), 0);
  EXPECT_TRUE(Broken(1));
}

TEST_F(BrokenVaseCallTest, ATapOnTheOtherButtonWhileTheyShrinkDoesNothing) {
  Start();
  FitAndCall(0, Originality::Real);
  Frames(1);
  auto* other = ButtonFor(Originality::Fake);
  ASSERT_GT(other->transform()->localScale().x, 0.0f) << "still on screen while it shrinks";
  EXPECT_FALSE(other->Registered());
  // The click itself has to land. That shows the answer is held back by the missing registration
  // and not by a button that could not be hit.
  EXPECT_TRUE(Click(other->_button.Get()));
  Advance(1);
  // A second answer could not pass unseen: Fake would give -80 on the first vase and 80 on the
  // second, and either would make this list non-empty.
  EXPECT_EQ(Outcome(false), std::vector<std::string>{}) << "no second answer; " << ContractJoined();
  EXPECT_EQ(Gameplay()->_index, 1);
}

TEST_F(BrokenVaseCallTest, BothButtonsAnswerAgainAtTheNextVase) {
  Start();
  FitAndCall(0, Originality::Real);
  // The pieces are fitted one by one instead of through FitVase, so that the buttons can be
  // examined while the third piece is still out.
  Fit(Piece(1, 0));
  Fit(Piece(1, 1));
  EXPECT_FALSE(Registered(Originality::Real)) << "not before the vase is finished";
  EXPECT_FALSE(Registered(Originality::Fake));
  Fit(Piece(1, 2));
  ASSERT_TRUE(AdvanceUntil([this] { return ButtonsUp(); }, 3));
  EXPECT_TRUE(Registered(Originality::Real));
  EXPECT_TRUE(Registered(Originality::Fake));
  ASSERT_TRUE(Click(ButtonFor(Originality::Fake)->_button.Get()));
  ASSERT_TRUE(AdvanceUntil([this] { return Has("finish true"); }, 3)) << ContractJoined();
}

TEST_F(BrokenVaseCallTest, ARightFakeCallBeforeTheRowsEndStillBringsTheNextVaseIn) {
  // The first field of a sheet marks a fake vase and the second counts its pieces: here real,
  // fake, fake, so the right Fake call falls on index 1 with one vase still to come.
  StartRow({VaseSheet{false, 2}, VaseSheet{true, 2}, VaseSheet{true, 2}});
  FitAndCall(0, Originality::Real);
  FitAndCall(1, Originality::Fake);
  Frames(1);
  EXPECT_TRUE(Broken(1));
  EXPECT_EQ(Gameplay()->_index, 2);
  Advance(BrokenVaseGameplayManager::ComeInSeconds + 2 * Frame);
  EXPECT_TRUE(Slot(2)->activeSelf());
  EXPECT_FLOAT_EQ(Slot(2)->transform()->position().x, 0.0f);
  EXPECT_TRUE(Piece(2, 0)->gameObject()->activeSelf()) << "the third vase offers its first piece";
  // The third vase is never called, yet the game finishes: a right Fake call decides it wherever
  // it falls in the row, and the finish is timed from that call.
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 3)) << ContractJoined();
  EXPECT_NEAR(TimeOf("finish true") - calledAt, BrokenVaseGameplayManager::FinishAfterBreakSeconds, 2 * Frame);
  EXPECT_EQ(OutcomeWithDelay(BrokenVaseGameplayManager::FinishDelay), (std::vector<std::string>{"score 80", "finish true", EndScore, "finish delay"}))
      << ContractJoined();
}

TEST_F(BrokenVaseCallTest, ARowEndingWithARealVaseIsLoggedAndItsRealCallEndsAsARightFakeCallWithoutABreak) {
  // Has to come before StartRow, because the error is logged while the row starts.
  AllowError("BrokenVase content: the row ends with a real vase");
  StartRow({VaseSheet{false, 2}, VaseSheet{false, 2}});
  EXPECT_TRUE(log.ContainsError("the row ends with a real vase")) << "at the start";
  FitAndCall(0, Originality::Real);
  FitAndCall(1, Originality::Real);
  EXPECT_EQ(PictureState(), "Exit");
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 3)) << ContractJoined();
  EXPECT_NEAR(TimeOf("finish true") - calledAt, BrokenVaseGameplayManager::FinishAfterBreakSeconds, 2 * Frame);
  EXPECT_EQ(OutcomeWithDelay(BrokenVaseGameplayManager::FinishDelay), (std::vector<std::string>{"score 80", "finish true", EndScore, "finish delay"}))
      << ContractJoined();
  EXPECT_EQ(Vase(1)->FakeVase.Get(), nullptr) << "nothing to break";
}

TEST_F(BrokenVaseCallTest, AFakeVaseWithoutItsBreakableBodyIsLoggedAndLeftWhole) {
  AllowError("BrokenVase content: fake vase 1 has no breakable body");
  // The third field, false, leaves the fake vase without the body that would shatter. Its own mesh
  // must then stay enabled, or the vase would vanish with no shards in its place.
  StartRow({VaseSheet{false, 1}, VaseSheet{true, 2, false}});
  FitAndCall(0, Originality::Real);
  FitAndCall(1, Originality::Fake);
  EXPECT_TRUE(log.ContainsError("fake vase 1 has no breakable body"));
  EXPECT_TRUE(Vase(1)->GetComponent<engine::MeshRenderer>()->enabled()) << "the vase stays whole";
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 3)) << ContractJoined();
  // The same list as for a vase that breaks: the missing body costs the player neither the score
  // nor the finish.
  EXPECT_EQ(OutcomeWithDelay(BrokenVaseGameplayManager::FinishDelay), (std::vector<std::string>{"score 80", "finish true", EndScore, "finish delay"}));
}

TEST_F(BrokenVaseCallTest, AVaseWithoutPiecesIsLoggedAndOffersNothing) {
  AllowError("BrokenVase content: vase Vase_0 has no piece 0 among its 0");
  StartRow({VaseSheet{false, 0}, VaseSheet{true, 2}});
  EXPECT_TRUE(log.ContainsError("vase Vase_0 has no piece 0 among its 0"));
  // The buttons come up after a vase's last fit, and with no pieces there is no fit, so waiting
  // longer would change nothing.
  Advance(2);
  EXPECT_FALSE(ButtonsUp()) << "an empty vase is never finished";
  EXPECT_EQ(Outcome(false), std::vector<std::string>{});
}

TEST_F(BrokenVaseCallTest, APauseAfterTheRightCallDelaysTheFinishByThePause) {
  Start();
  FitAndCall(0, Originality::Real);
  FitAndCall(1, Originality::Fake);
  // Uses up one of the two seconds between the break and the finish, leaving one for after the
  // pause.
  Advance(1);
  Pause();
  // Longer than the second that is left, so a timer still running through the pause would have
  // finished the game by now.
  Advance(3);
  EXPECT_FALSE(Has("finish true")) << "no finish while paused";
  Resume();
  const double resumedAt = engine::Time::unscaledTime();
  ASSERT_TRUE(AdvanceUntil([this] { return Has("finish true"); }, 3)) << ContractJoined();
  // Only the rest is waited for after the resume: 2 - 1 = 1 s. A timer that started over would
  // need the full two seconds and miss the tolerance.
  EXPECT_NEAR(TimeOf("finish true") - resumedAt, BrokenVaseGameplayManager::FinishAfterBreakSeconds - 1, 3 * Frame);
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 2));
  EXPECT_EQ(OutcomeWithDelay(BrokenVaseGameplayManager::FinishDelay), (std::vector<std::string>{"score 80", "finish true", EndScore, "finish delay"}));
}

TEST_F(BrokenVaseCallTest, TheRunningGameIsKnownUntilItIsGone) {
  Start();
  EXPECT_EQ(BrokenVaseMinigameManager::Instance.Get(), Game());
  FitAndCall(0, Originality::Real);
  FitAndCall(1, Originality::Fake);
  // A finished game is removed by itself, so the test waits for that and then checks that the
  // static Instance no longer refers to it.
  ASSERT_TRUE(AdvanceUntil([this] { return LiveGame() == nullptr; }, 5)) << ContractJoined();
  EXPECT_FALSE(BrokenVaseMinigameManager::Instance);
}

TEST_F(BrokenVaseCallTest, ARestartWhileThePopupIsPendingLeavesTheFreshRowAlone) {
  Start();
  FitAndCall(0, Originality::Real);
  // The wrong call starts the two-second wait for the popup, and the restart has to come within it
  // for the test to mean anything.
  FitAndCall(1, Originality::Real);
  // The reference turns empty once the old game is destroyed, which lets the wait below tell the
  // fresh game from the old one.
  engine::Ref<MiniGameManager> old(LiveGame());
  ASSERT_TRUE(Click(scene->canvas.panel->_refreshLevelButton.Get()));
  ASSERT_TRUE(AdvanceUntil([&] { return !old && Gameplay() != nullptr; }, 5)) << "no fresh game after the restart";
  // One second past the popup's delay, counted from when the fresh game is up, so a call surviving
  // from the old game would have fired.
  Advance(BrokenVaseGameplayManager::PopupAfterBreakSeconds + 1);
  EXPECT_FALSE(Has("second chance opening")) << "the old game's call died with it; " << ContractJoined();
  // The old game had reached index 1, so 0 shows a new row that the old game's pending calls did
  // not move.
  EXPECT_EQ(Gameplay()->_index, 0);
  EXPECT_TRUE(Piece(0, 0)->gameObject()->activeSelf()) << "the fresh row starts at its first vase";
}

class BrokenVaseLevels : public BrokenVaseFixture, public ::testing::WithParamInterface<int> {};

TEST_P(BrokenVaseLevels, ThePlayerWinsWithARealThenAFakeCall) {
  Start(GetParam());
  // PlayToEnd lets the game's own player make the moves; true asks for a win and false, in the
  // next test, for a loss.
  ASSERT_TRUE(PlayToEnd(true));
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 3)) << ContractJoined();
  EXPECT_EQ(OutcomeWithDelay(BrokenVaseGameplayManager::FinishDelay), (std::vector<std::string>{"score 80", "finish true", EndScore, "finish delay"}))
      << ContractJoined();
  EXPECT_TRUE(Broken(1));
}

TEST_P(BrokenVaseLevels, ThePlayerLosesByCallingTheRealVaseFake) {
  Start(GetParam());
  ASSERT_TRUE(PlayToEnd(false));
  // No finish delay is waited for or listed: a lost game stops at the second-chance popup and does
  // not finish.
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"score -80", "second chance opening"})) << ContractJoined();
}

// Range leaves out its upper end, so a count of two gives levels 0 and 1.
INSTANTIATE_TEST_SUITE_P(XaAndXb, BrokenVaseLevels, ::testing::Range(0, BrokenVaseLevelCount));

TEST_F(BrokenVaseCallTest, TheRecordListsTwoLevelsThatCanBeLost) {
  const auto* listed = MiniGames::FindMiniGame(GameData::MiniGameTypes::BrokenVase);
  ASSERT_NE(listed, nullptr);
  // Ties the listed count to the constant that the suites above range over; if the two differed, a
  // listed level could go unplayed here.
  EXPECT_EQ(listed->LevelCount, BrokenVaseLevelCount);
  EXPECT_TRUE(listed->CanFail);
}

}  // namespace
}  // namespace brokenvasetest
