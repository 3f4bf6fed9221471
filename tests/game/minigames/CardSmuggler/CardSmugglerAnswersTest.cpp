// The card run's answers through the real host and contract: every level dresses the three
// cards in its own faces and, answered Real, Fake, Real against the truth Real, Fake, Fake,
// scores +80, nothing and -80 with stages true, true, false, the customer reacting Happy, Sad,
// Happy, and finishes as a success 1.5 s after the last answer; wrong answers still win. One
// answer per card: a second click while the buttons shrink, or on the last card, neither
// scores nor reports again.
#include <gtest/gtest.h>

#include "game/minigames/MiniGames.h"
#include "tests/game/minigames/CardSmuggler/CardSmugglerFixture.h"

namespace cardsmugglertest {
namespace {

// The parameter is the level index; the same answers and expectations hold for each level.
class CardSmugglerAnswers : public CardSmugglerFixture, public ::testing::WithParamInterface<int> {};

TEST_P(CardSmugglerAnswers, RealFakeRealAgainstRealFakeFakeScoresReactsAndFinishes) {
  const int level = GetParam();
  Start(level);
  // Checked first, since the scores and reactions below rest on this truth.
  ASSERT_EQ(Gameplay()->_originalityList, (std::vector<Originality>{Originality::Real, Originality::Fake, Originality::Fake}));
  const auto& faces = Game()->_levels[static_cast<std::size_t>(level)]._cardMaterials;
  // Materials are compared by pointer, on the card being judged and on its idle counterpart, so
  // both must share the level's own face.
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Card(i)->Card()->GetComponent<engine::MeshRenderer>()->sharedMaterial(), faces[i].get()) << "card " << i;
    EXPECT_EQ(Gameplay()->_idleCards[i]->GetComponent<engine::MeshRenderer>()->sharedMaterial(), faces[i].get()) << "card " << i;
  }
  const Originality answers[3] = {Originality::Real, Originality::Fake, Originality::Real};
  // A reaction is not a mark for correctness: the third answer is wrong, yet accepting a fake
  // leaves the customer Happy, while rightly refusing one makes him Sad.
  const char* reactions[3] = {"Happy", "Sad", "Happy"};
  for (std::size_t i = 0; i < 3; ++i) {
    Answer(i, answers[i]);
    Frames(2);
    EXPECT_EQ(Customer(), reactions[i]) << "card " << i;
  }
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 4)) << ContractJoined();
  // The finish is reported within a frame of the last answer; the 1.5 s is the delay reported with
  // it, not a wait before it.
  EXPECT_NEAR(TimeOf("finish true") - answeredAt.back(), 0, Frame);
  // Each stage result precedes its score, and the second answer, a fake rightly refused, adds a
  // stage but no score entry.
  EXPECT_EQ(OutcomeWithDelay(1.5), (std::vector<std::string>{"stage true", "score 80", "stage true", "stage false", "score -80",
                                                 "finish true", "score 50", "finish delay"}))
      << "the 50 is the framework's end-of-game score; " << ContractJoined();
  EXPECT_FALSE(Has("second chance opening"));
}

// The range excludes its end, so the indices run from 0 to the level count less one.
INSTANTIATE_TEST_SUITE_P(Levels, CardSmugglerAnswers, ::testing::Range(0, CardSmugglerLevelCount));

class CardSmugglerAnswerTest : public CardSmugglerFixture {};

// Both kinds of mistake cost the same: refusing the real card and accepting the two fakes give
// three times -80, and the finish is still true.
TEST_F(CardSmugglerAnswerTest, WrongAnswersCostEightyAnAngryCustomerAndStillWin) {
  Start();
  Answer(0, Originality::Fake);
  Frames(2);
  EXPECT_EQ(Customer(), "Angry");
  Answer(1, Originality::Real);
  Answer(2, Originality::Real);
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 4)) << ContractJoined();
  EXPECT_EQ(OutcomeWithDelay(1.5), (std::vector<std::string>{"stage false", "score -80", "stage false", "score -80", "stage false",
                                                 "score -80", "finish true", "score 50", "finish delay"}))
      << ContractJoined();
}

// The first answer must use up both buttons, not just the one clicked, and the next card's arrival
// must register both again.
TEST_F(CardSmugglerAnswerTest, ASecondClickWhileTheButtonsShrinkIsIgnoredAndTheNextCardIsArmedAgain) {
  Start();
  Answer(0, Originality::Real);
  Frames(1);
  // Both clicks are expected to return true, so the unchanged outcome below shows that a delivered
  // click is ignored.
  EXPECT_TRUE(Click(FakeButton()->_button.Get()));
  EXPECT_TRUE(Click(RealButton()->_button.Get()));
  Frames(2);
  EXPECT_EQ(OutcomeWithDelay(1.5), (std::vector<std::string>{"stage true", "score 80"})) << ContractJoined();
  // A second counted answer would have moved the index to 2.
  EXPECT_EQ(Gameplay()->_cardIndex, 1);
  UntilArrived(1);
  EXPECT_TRUE(RealButton()->Registered());
  EXPECT_TRUE(FakeButton()->Registered());
  Answer(1, Originality::Fake);
  Frames(2);
  EXPECT_EQ(OutcomeWithDelay(1.5), (std::vector<std::string>{"stage true", "score 80", "stage true"})) << ContractJoined();
}

TEST_F(CardSmugglerAnswerTest, AQuickSecondTapOnTheLastCardNeitherScoresNorFinishesAgain) {
  Start();
  Answer(0, Originality::Real);
  Answer(1, Originality::Fake);
  Answer(2, Originality::Fake);
  Frames(1);
  // The repeat comes in two ways, a direct click on one button and a tap on the other.
  EXPECT_TRUE(Click(RealButton()->_button.Get()));
  Tap(FakeButton()->gameObject());
  // Waiting for the finish delay also lets a late duplicate score or finish show up in the list.
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 4)) << ContractJoined();
  EXPECT_EQ(OutcomeWithDelay(1.5), (std::vector<std::string>{"stage true", "score 80", "stage true", "stage true", "finish true", "score 50",
                                                 "finish delay"}))
      << ContractJoined();
}

TEST_F(CardSmugglerAnswerTest, TheRecordsLevelCountIsTheAuthoredLevelsAndTheRunningGameDiesWithItsGame) {
  Start();
  EXPECT_EQ(static_cast<std::size_t>(CardSmugglerModule().LevelCount), Game()->_levels.size());
  const auto* listed = MiniGames::FindMiniGame(GameData::MiniGameTypes::CardSmuggler);
  ASSERT_NE(listed, nullptr);
  EXPECT_FALSE(listed->CanFail);
  EXPECT_EQ(CardSmugglerMinigameManager::Instance.Get(), Game());
  ASSERT_TRUE(PlayToEnd(true));
  // The static instance has to read as empty once its game is destroyed, so it cannot be taken for
  // a running one.
  ASSERT_TRUE(AdvanceUntil([] { return !CardSmugglerMinigameManager::Instance; }, 10)) << "destroyed after its finish";
}

TEST_F(CardSmugglerAnswerTest, ALevelBeyondTheAuthoredOnesIsAContentErrorAndKeepsTheFaces) {
  // Starting on level 1 makes a fallback to the first level's faces visible as a change.
  Start(1);
  // The level count itself is passed below as the first index past the end, so this text has to
  // follow when levels are added.
  AllowError("CardSmuggler content: level 5 is not authored");
  auto* before = Card(0)->Card()->GetComponent<engine::MeshRenderer>()->sharedMaterial();
  Game()->OnJustBeforeMiniGameActivated(CardSmugglerLevelCount);
  EXPECT_EQ(Card(0)->Card()->GetComponent<engine::MeshRenderer>()->sharedMaterial(), before);
  // Ties the remembered face to level 1, so the equality above cannot pass on some other material.
  EXPECT_EQ(before, Game()->_levels[1]._cardMaterials[0].get());
}

}  // namespace
}  // namespace cardsmugglertest
