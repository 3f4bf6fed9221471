// Every level through the real host and contract, played by the game's own player: +40 and a
// stage true per customer, then the finish after a second; stamped wrong on the first
// customer, a stage false, -80 and the second-chance popup 1.2 s later. A real stamp on a
// fake customer loses the same way; a level index past the templates wraps over them; a pause
// mid-play leaves the end as it was.
#include "tests/game/minigames/PassportsPlease/PassportsPleaseFixture.h"

namespace passportspleasetest {
namespace {

struct Play {
  int level;
  bool success;
};

class PassportsPleaseJournal : public PassportsPleaseFixture, public ::testing::WithParamInterface<Play> {};

TEST_P(PassportsPleaseJournal, ReportsEachStampAndEndsAsTheStampsDecide) {
  const auto& play = GetParam();
  StartOn(play.level);
  const int customers = static_cast<int>(Level()->_customers.size());
  ASSERT_TRUE(PlayToEnd(play.success)) << ContractJoined();
  std::vector<std::string> expected;
  if (play.success) {
    ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 3)) << ContractJoined();
    for (int i = 0; i < customers; ++i) expected.insert(expected.end(), {"score 40", "stage true"});
    expected.insert(expected.end(), {"finish true", "score 50", "finish delay 1.00"});
  } else {
    expected = {"stage false", "score -80", "second chance opening"};
    EXPECT_NEAR(TimeOf("second chance opening") - TimeOf("score -80"), 1.2, 0.03);
  }
  auto texts = ContractTexts();
  texts.resize(std::min(texts.size(), expected.size()));
  EXPECT_EQ(texts, expected) << ContractJoined();
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, PassportsPleaseJournal,
                         ::testing::Values(Play{0, true}, Play{0, false}, Play{1, true}, Play{1, false}, Play{2, true},
                                           Play{2, false}),
                         [](const ::testing::TestParamInfo<Play>& info) {
                           return "Level" + std::to_string(info.param.level) + (info.param.success ? "_RightStamps" : "_WrongFirstStamp");
                         });

TEST_F(PassportsPleaseJournal, ARealStampOnAFakeCustomerLosesWithMinusEightyAndThePopupLater) {
  StartOnSheet({"Level_OneFake", {{"Ada Fern", "1990", "Noll", {{HintType::City, true}}}}});
  UntilAtDesk(0);
  Connect(HintType::City);
  UntilStampsEnabled();
  PressStamp(false);
  ASSERT_TRUE(AdvanceUntil([this] { return Has("second chance opening"); }, 3)) << ContractJoined();
  EXPECT_EQ(ContractTexts(), (std::vector<std::string>{"stage false", "score -80", "second chance opening", "second-chance popup opened"}))
      << ContractJoined();
  EXPECT_NEAR(TimeOf("second chance opening") - TimeOf("score -80"), 1.2, 0.03);
  EXPECT_TRUE(Customer(0)->IsHappy) << "a real stamp sends the customer off happy";
  EXPECT_TRUE(Passport()->_realStamp->activeSelf()) << "the real print is on the passport";
}

TEST_F(PassportsPleaseJournal, ALevelIndexPastTheTemplatesWrapsOverThem) {
  StartOn(0);
  auto* root = BuildPassportsPleaseTemplate(nullptr);
  auto* manager = root->GetComponent<PassportsPleaseMinigameManager>();
  ASSERT_EQ(manager->_levelTemplates.size(), 3u);
  manager->OnJustBeforeMiniGameActivated(4);
  ASSERT_NE(manager->CurrentLevel(), nullptr);
  EXPECT_EQ(manager->CurrentLevel()->name(), PassportsPleaseLevels()[1].name);
  engine::DestroyImmediate(root);
}

TEST_F(PassportsPleaseJournal, APauseMidPlayLeavesTheEndAsItWas) {
  StartOn(1);
  Player()->Play(Game(), true);
  ASSERT_TRUE(AdvanceUntil([this] { return Has("stage true"); }, 20)) << ContractJoined();
  Pause();
  Advance(5);
  EXPECT_EQ(ContractTexts(), (std::vector<std::string>{"score 40", "stage true"})) << "nothing moves while paused";
  Resume();
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 30)) << ContractJoined();
  EXPECT_EQ(ContractTexts(), (std::vector<std::string>{"score 40", "stage true", "score 40", "stage true", "score 40", "stage true",
                                                       "finish true", "score 50", "finish delay 1.00"}))
      << ContractJoined();
}

}  // namespace
}  // namespace passportspleasetest
