// The two banknotes' answers through the real host and contract: every level dresses the
// notes in its own faces and, answered Fake then Real against the truth Fake, Fake, scores
// +100 and -50 with stages true and false, the customer reacting Sad then Happy, and finishes
// as a success 1.5 s after the second answer; a longer note list still plays two; one answer
// per note.
#include <gtest/gtest.h>

#include "game/minigames/MiniGames.h"
#include "tests/game/minigames/FakeMoney/FakeMoneyFixture.h"

namespace fakemoneytest {
namespace {

// Runs the same two answers once per level, the parameter being the level index. The tests on
// fixed levels use the plain fixture below, so they are not repeated for each level.
class FakeMoneyAnswers : public FakeMoneyFixture, public ::testing::WithParamInterface<int> {};

TEST_P(FakeMoneyAnswers, FakeThenRealAgainstFakeFakeScoresReactsAndFinishes) {
  const int level = GetParam();
  Start(level);
  // The scores and reactions expected below hold only for this truth, so the test stops here if a
  // level's list differs.
  ASSERT_EQ(Gameplay()->_originalityList, (std::vector<Originality>{Originality::Fake, Originality::Fake}));
  const auto& faces = Game()->_levels[static_cast<std::size_t>(level)]._moneyMaterials;
  for (std::size_t i = 0; i < 2; ++i) {
    // Compares pointers, so a note must wear the level's own material and not a look-alike copy.
    EXPECT_EQ(Note(i)->GetComponent<engine::MeshRenderer>()->sharedMaterial(), faces[i].get()) << "note " << i;
    EXPECT_EQ(Gameplay()->_idleMoney[i]->GetComponent<engine::MeshRenderer>()->sharedMaterial(), faces[i].get()) << "note " << i;
  }
  Answer(0, Originality::Fake);
  Frames(2);
  EXPECT_EQ(Customer(), "Sad");
  Answer(1, Originality::Real);
  Frames(2);
  EXPECT_EQ(Customer(), "Happy");
  // The finish delay reads below 0 until it is known; 4 s leaves ample room for the expected 1.5
  // s.
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 4)) << ContractJoined();
  // The finish itself comes with the second answer, within a frame and a half (0.025 s); the 1.5 s
  // is the delay that follows it.
  EXPECT_NEAR(TimeOf("finish true") - answeredAt.back(), 0, Frame);
  // The whole list is compared in order, so an extra or repeated report fails too. The wrong
  // second answer costs 50 but the game still finishes true.
  EXPECT_EQ(OutcomeWithDelay(1.5), (std::vector<std::string>{"stage true", "score 100", "stage false", "score -50", "finish true", "score 50",
                                                 "finish delay"}))
      << "the 50 is the framework's end-of-game score; " << ContractJoined();
}

// Range leaves out its end, so the levels run from 0 to FakeMoneyLevelCount - 1.
INSTANTIATE_TEST_SUITE_P(Levels, FakeMoneyAnswers, ::testing::Range(0, FakeMoneyLevelCount));

class FakeMoneyAnswerTest : public FakeMoneyFixture {};

TEST_F(FakeMoneyAnswerTest, ARealNoteCalledFakeCostsAHundredAndAnAngryCustomer) {
  Start();
  // Replaces the level's Fake, Fake after the start and before the first answer, as no level
  // tested above has a real note among its two.
  Gameplay()->_originalityList = {Originality::Real, Originality::Real};
  Answer(0, Originality::Fake);
  Frames(2);
  EXPECT_EQ(Customer(), "Angry");
  Answer(1, Originality::Real);
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 4)) << ContractJoined();
  // The first 50 is for accepting a real note, the last is the end-of-game score. Refusing a real
  // note costs 100, twice the price of accepting a fake.
  EXPECT_EQ(OutcomeWithDelay(1.5), (std::vector<std::string>{"stage false", "score -100", "stage true", "score 50", "finish true", "score 50",
                                                 "finish delay"}))
      << ContractJoined();
}

TEST_F(FakeMoneyAnswerTest, ALongerNoteListStillPlaysTwo) {
  StartWithNotes(4);
  // Makes sure the longer template was really built; with two notes the rest would prove nothing.
  ASSERT_EQ(Controller()->MoneyList.size(), 4u);
  ASSERT_TRUE(PlayToEnd(true));
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 4)) << ContractJoined();
  EXPECT_EQ(OutcomeWithDelay(1.5), (std::vector<std::string>{"stage true", "score 100", "stage true", "score 100", "finish true", "score 50",
                                                 "finish delay"}))
      << ContractJoined();
  // Index 2 is the first note beyond the two played, and it must still be hidden at the end.
  EXPECT_FALSE(Note(2)->gameObject()->activeSelf());
}

TEST_F(FakeMoneyAnswerTest, ASecondClickWhileTheButtonsShrinkNeitherScoresNorReports) {
  Start();
  Answer(0, Originality::Fake);
  Frames(1);
  // The click has to reach the button, so that the unchanged outcome shows it was ignored and not
  // missed. Had Real counted against a Fake note, it would have added a false stage and -50.
  EXPECT_TRUE(Click(ButtonFor(Originality::Real)->_button.Get()));
  Frames(2);
  EXPECT_EQ(OutcomeWithDelay(1.5), (std::vector<std::string>{"stage true", "score 100"})) << ContractJoined();
  Answer(1, Originality::Fake);
  Frames(1);
  // The same after the last answer, where a counted click could also disturb the finish.
  EXPECT_TRUE(Click(ButtonFor(Originality::Real)->_button.Get()));
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 4)) << ContractJoined();
  EXPECT_EQ(OutcomeWithDelay(1.5), (std::vector<std::string>{"stage true", "score 100", "stage true", "score 100", "finish true", "score 50",
                                                 "finish delay"}))
      << ContractJoined();
}

TEST_F(FakeMoneyAnswerTest, TheRecordsLevelCountIsTheAuthoredLevelsAndTheRunningGameDiesWithItsGame) {
  Start();
  EXPECT_EQ(static_cast<std::size_t>(FakeMoneyModule().LevelCount), Game()->_levels.size());
  const auto* listed = MiniGames::FindMiniGame(GameData::MiniGameTypes::FakeMoney);
  ASSERT_NE(listed, nullptr);
  EXPECT_FALSE(listed->CanFail);
  EXPECT_EQ(FakeMoneyMinigameManager::Instance.Get(), Game());
  ASSERT_TRUE(PlayToEnd(false));
  EXPECT_TRUE(Has("finish true")) << "a failure play still wins";
  // The static Instance must turn false once the game object is destroyed, so Game() is not used
  // past this point.
  ASSERT_TRUE(AdvanceUntil([] { return !FakeMoneyMinigameManager::Instance; }, 10)) << "destroyed after its finish";
}

TEST_F(FakeMoneyAnswerTest, ALevelBeyondTheAuthoredOnesIsAContentErrorAndKeepsTheFaces) {
  // Starts on level 2 rather than 0, so that falling back to the first level would show as a
  // change of face.
  Start(2);
  // The 5 is FakeMoneyLevelCount, the first index past the end; this text has to change along with
  // the number of levels.
  AllowError("FakeMoney content: level 5 is not authored");
  auto* before = Note(0)->GetComponent<engine::MeshRenderer>()->sharedMaterial();
  Game()->OnJustBeforeMiniGameActivated(FakeMoneyLevelCount);
  EXPECT_EQ(Note(0)->GetComponent<engine::MeshRenderer>()->sharedMaterial(), before);
  EXPECT_EQ(before, Game()->_levels[2]._moneyMaterials[0].get());
}

}  // namespace
}  // namespace fakemoneytest
