// The code reader's answers through the real host and contract: every level (and an index
// past the last, which wraps to the first) read and answered right gives two stages and +40 a
// product and finishes as a success 1 s after the last answer; right, right and wrong over
// three products give +40, +40 and -80, six stages true, the second chance 1 s after the
// third answer and no finish; a second tap on the buttons answers nothing.
#include <gtest/gtest.h>

#include "tests/game/minigames/QRCode/QRCodeFixture.h"

namespace qrcodetest {
namespace {

struct LevelCase {
  const char* name;
  int index;
  const char* level;
};

class QRCodeLevels : public QRCodeFixture, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(QRCodeLevels, EveryProductReadAndAnsweredRightWins) {
  const auto& c = GetParam();
  Start(c.index);
  EXPECT_EQ(Level()->name(), c.level);
  std::vector<std::string> expected;
  for (std::size_t i = 0; i < Level()->_targets.size(); ++i) {
    ReadAndAnswer(i, Truth(i));
    for (const char* e : {"stage true", "stage true", "score 40"}) expected.push_back(e);
    Frames(2);
    EXPECT_TRUE(Code(i)->stamp->activeSelf()) << "a right answer stamps the product";
  }
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 4)) << ContractJoined();
  EXPECT_NEAR(TimeOf("finish true") - answeredAt.back(), 0, Frame);
  for (const char* e : {"finish true", "score 50", "finish delay"}) expected.push_back(e);
  EXPECT_EQ(OutcomeWithDelay(1.0), expected) << ContractJoined();
}

INSTANTIATE_TEST_SUITE_P(Levels, QRCodeLevels,
                         ::testing::Values(LevelCase{"Ga", 0, "Level_Bags"}, LevelCase{"Gb", 1, "Level_Perfumes"},
                                           LevelCase{"Gc", 2, "Level_Watches"}, LevelCase{"GdWrapsToTheFirst", 3, "Level_Bags"}),
                         [](const auto& info) { return std::string(info.param.name); });

class QRCodeAnswerTest : public QRCodeFixture {};

TEST_F(QRCodeAnswerTest, RightRightWrongCostsEightyAndOpensTheSecondChanceASecondLater) {
  Start(0);
  ASSERT_EQ(Level()->_targets.size(), 3u);
  ReadAndAnswer(0, Truth(0));
  ReadAndAnswer(1, Truth(1));
  engine::Haptics::ClearCalls();
  ReadAndAnswer(2, Other(Truth(2)));
  Frames(1);
  EXPECT_EQ(HapticCount(engine::HapticTypes::Failure), 1);
  EXPECT_FALSE(Code(2)->stamp->activeSelf());
  ASSERT_TRUE(AdvanceUntil([this] { return Has("second chance opening"); }, 3)) << ContractJoined();
  EXPECT_NEAR(TimeOf("second chance opening") - answeredAt.back(), 1.0, Frame);
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"stage true", "stage true", "score 40", "stage true", "stage true", "score 40",
                                                 "stage true", "stage true", "score -80", "second chance opening"}))
      << ContractJoined();
  EXPECT_FALSE(Has("finish true"));
  EXPECT_FALSE(Reader()->_inputHandler->gameObject()->activeSelf()) << "input stops";
}

TEST_F(QRCodeAnswerTest, ASecondTapOnTheButtonsAnswersNothing) {
  Start(0);
  ReadAndAnswer(0, Truth(0));
  Tap(ButtonFor(Other(Truth(0)))->gameObject());
  Tap(ButtonFor(Truth(0))->gameObject());
  AdvanceUntil([] { return false; }, 1);
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"stage true", "stage true", "score 40"})) << ContractJoined();
}

TEST_F(QRCodeAnswerTest, TheRunningGameStaticDiesWithItsGame) {
  Start(1);
  EXPECT_EQ(QRCodeMinigameManager::Instance.Get(), Game());
  ASSERT_TRUE(PlayToEnd(true));
  ASSERT_TRUE(AdvanceUntil([] { return !QRCodeMinigameManager::Instance; }, 10)) << "destroyed after its finish";
}

}  // namespace
}  // namespace qrcodetest
