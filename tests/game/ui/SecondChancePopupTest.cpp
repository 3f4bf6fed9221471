// Second-chance popups: what each variant reports for each choice and when, presses before
// the opening has played, the money-lost text, and the buttons held off after a choice until
// the mini-game closes the popup on its one rewarded result.
#include <gtest/gtest.h>

#include "game/framework/managers/GameManager.h"
#include "game/framework/managers/TemplateMiniGameManager.h"
#include "platform/engine/Time.h"
#include "tests/game/ui/ScreensFixture.h"

namespace screentest {
namespace {

using UI::Popups::RewardedOptionPopupUI;

// The popups report through two events, which SetUp writes to the journal as "watch rewarded" and
// "no thanks", so tests can count answers and see when they come.
class SecondChancePopupTest : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    StartScreens();
    // Game time stands still, so the popup's opening, countdown and closing must run on unscaled
    // time for these tests to pass.
    engine::Time::SetTimeScale(0);
    RewardedOptionPopupUI::WatchRewardedButtonClicked.Subscribe([this] { journal.Add("watch rewarded"); });
    RewardedOptionPopupUI::NoThanksClicked.Subscribe([this] { journal.Add("no thanks"); });
  }
  void TearDown() override {
    // The static pointer may refer to a mini-game of this test's scene, so it is cleared before
    // the scene is torn down.
    Managers::MiniGameSystemManager::CurrentMiniGameManager = nullptr;
    ScreensFixture::TearDown();
  }
  RewardedOptionPopupUI* Open(bool skip) {
    // The variant is made by opening the popup, so settings that choose it have to be in place
    // before this call.
    manager->ChangeToPopup(skip ? PopupTypes::SecondChanceSkipPopup : PopupTypes::SecondChanceRetryPopup, std::any(0));
    return skip ? skipPopup : retryPopup;
  }
  // The extra 0.05 s, three frames at 1/60 s, puts the time past the end of the opening, when
  // presses start to count.
  void PlayOpening() { Advance(UI::ScreenAnimations::OpeningSeconds + 0.05); }
  int Entries(const std::string& entry) const {
    int n = 0;
    for (const auto& e : journal.entries()) n += e == entry;
    return n;
  }
};

// Countdown means pressing nothing until time runs out; its rows expect the same event and answer
// as NoThanks.
enum class Choice { Rewarded, NoThanks, Countdown };

struct ChoiceCase {
  const char* name;
  bool skip;
  Choice choice;
  const char* analyticsEvent;
  const char* raised;
  // True when the answer comes with the press, as for a rewarded video; false when it waits for
  // the close animation, as for no thanks.
  bool raisedAtOnce;
};

class SecondChancePopupChoiceTest : public SecondChancePopupTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(SecondChancePopupChoiceTest, ReportsTheChoiceWithItsEvent) {
  const auto& c = GetParam();
  auto* popup = Open(c.skip);
  auto* variant = popup->CurrentVariant();
  ASSERT_NE(variant, nullptr);
  PlayOpening();
  if (c.choice == Choice::Rewarded)
    variant->_retryButton->Click();
  else if (c.choice == Choice::NoThanks)
    variant->_noThanksButton->Click();
  else
    Advance(UI::ScreenAnimations::SecondChanceCountdownSeconds);
  EXPECT_EQ(Count(c.analyticsEvent), 1) << c.name;
  // One event in total: opening the popup reports nothing, and the choice does not report a second
  // name.
  EXPECT_EQ(analytics.size(), 1u) << c.name;
  // For no thanks this must still be 0, which proves the answer is held back and not merely raised
  // by the end.
  EXPECT_EQ(Entries(c.raised), c.raisedAtOnce ? 1 : 0) << c.name;
  // Both buttons go off whichever way the choice was made, so a second press cannot give a second
  // answer.
  EXPECT_FALSE(variant->_retryButton->enabled());
  EXPECT_FALSE(variant->_noThanksButton->enabled());
  Advance(UI::ScreenAnimations::ClosingSeconds + 0.1);
  EXPECT_EQ(Entries(c.raised), 1) << c.name << ": after the close animation at the latest";
  // Counts both answers together, so the wrong one raised beside the right one fails too.
  EXPECT_EQ(Entries("watch rewarded") + Entries("no thanks"), 1) << "one answer per question";
  EXPECT_TRUE(popup->IsOpen()) << "the popup never closes itself";
}

INSTANTIATE_TEST_SUITE_P(
    Choices, SecondChancePopupChoiceTest,
    ::testing::Values(ChoiceCase{"RetryRewarded", false, Choice::Rewarded, "UI_Button_SecondChance", "watch rewarded", true},
                      ChoiceCase{"RetryNoThanks", false, Choice::NoThanks, "UI_Button_SecondC_NoThanks", "no thanks", false},
                      ChoiceCase{"RetryCountdown", false, Choice::Countdown, "UI_Button_SecondC_NoThanks", "no thanks", false},
                      ChoiceCase{"SkipRewarded", true, Choice::Rewarded, "UI_Button_FailScreen_Skip", "watch rewarded", true},
                      ChoiceCase{"SkipNoThanks", true, Choice::NoThanks, "UI_Button_FailScreen_Retry", "no thanks", false},
                      ChoiceCase{"SkipCountdown", true, Choice::Countdown, "UI_Button_FailScreen_Retry", "no thanks", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SecondChancePopupTest, PressesBeforeTheOpeningHasPlayedAreIgnored) {
  auto* variant = Open(false)->CurrentVariant();
  variant->_retryButton->Click();
  variant->_noThanksButton->Click();
  // Moves partway into the opening, so presses are tried both at its very start and while it is
  // running.
  Advance(0.2);
  variant->_retryButton->Click();
  EXPECT_TRUE(analytics.empty());
  EXPECT_EQ(Entries("watch rewarded"), 0);
  // A full opening time on top of the 0.2 s; the same button then works, so the early presses did
  // not use up the choice.
  PlayOpening();
  variant->_retryButton->Click();
  EXPECT_EQ(Entries("watch rewarded"), 1);
}

// Without a video the press is not a choice: nothing is reported and the player can try again or
// decline.
TEST_F(SecondChancePopupTest, NoVideoReadyShowsTheMessageAndKeepsBothButtons) {
  rewardedReady = false;
  auto* variant = Open(false)->CurrentVariant();
  PlayOpening();
  variant->_retryButton->Click();
  EXPECT_EQ(feedback->_feedbackText->text, "No video available!");
  EXPECT_TRUE(analytics.empty());
  EXPECT_TRUE(variant->_retryButton->enabled());
  EXPECT_TRUE(variant->_noThanksButton->enabled());
}

TEST_F(SecondChancePopupTest, OpeningHidesTheMenuAndClosingDestroysTheVariant) {
  Open(true);
  EXPECT_FALSE(hideable->activeSelf());
  bool closed = false;
  manager->CloseCurrentPopup([&closed] { closed = true; });
  // The callback runs inside the call itself, with no frame in between.
  EXPECT_TRUE(closed);
  EXPECT_EQ(skipPopup->CurrentVariant(), nullptr);
  // The popup drops its pointer at once, but the object is destroyed with the frame, so it is
  // looked for after one.
  Frames(1);
  EXPECT_EQ(engine::GameObject::Find("SkipTemplate"), nullptr);
}

struct MoneyLostCase {
  const char* name;
  bool negativeScoreEnabled;
  int lost;
  const char* text;
};

class MoneyLostTextTest : public SecondChancePopupTest, public ::testing::WithParamInterface<MoneyLostCase> {};

// The loss is made first and the switch set afterwards: in the "Off" row 30 is really lost, yet
// the text stays "OH NO!", while "OnWithLoss" turns the same 30 into "You will lose $30!".
TEST_P(MoneyLostTextTest, TellsTheLossOnlyWhenNegativeScoresCount) {
  const auto& c = GetParam();
  retryWithText = true;
  // On for the time of the loss in every row, so the rows differ in what the popup sees and not in
  // how the loss came about.
  Config::GameConfig::SetNegativeScoreEnabled(true);
  GameData::GameDataManager::SetScore(1000);
  auto* miniGame = Child(nullptr, "MiniGame")->AddComponent<Managers::TemplateMiniGameManager>();
  // A loss is a negative gain; with 0 no gain is made at all.
  if (c.lost) miniGame->GainScore(-c.lost, {});
  Managers::MiniGameSystemManager::CurrentMiniGameManager = miniGame;
  Config::GameConfig::SetNegativeScoreEnabled(c.negativeScoreEnabled);
  // The cast gives null if the plain retry variant was opened, which the assert then catches.
  auto* variant = dynamic_cast<UI::Popups::SecondChanceWithText*>(Open(false)->CurrentVariant());
  ASSERT_NE(variant, nullptr);
  EXPECT_TRUE(variant->_moneyLostText->gameObject()->activeSelf());
  EXPECT_EQ(variant->_moneyLostText->text, c.text) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Texts, MoneyLostTextTest,
                         ::testing::Values(MoneyLostCase{"Off", false, 30, "OH NO!"},
                                           MoneyLostCase{"OnWithLoss", true, 30, "You will lose $30!"},
                                           MoneyLostCase{"OnWithoutLoss", true, 0, "OH NO!"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace screentest
