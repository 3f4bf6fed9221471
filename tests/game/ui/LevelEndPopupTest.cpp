// Level-end popup: the attribute bars' fills, the training-day screen on success and on
// failure, the day signs around a 30-day cycle, the next button's countdown, the plain
// level-complete screen closing by itself, and the x3 offer's rewarded paths.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/framework/gamedata/GameDataClass.h"
#include "game/framework/managers/GameManager.h"
#include "platform/engine/Time.h"
#include "tests/game/ui/ScreensFixture.h"
#include "tests/support/RaiseEvent.h"

namespace screentest {
namespace {

using GameData::AttributeLevels;
using UI::Popups::LevelEndWithAnimation;
using UI::Popups::LevelEndWithAnimationBar;
using UI::Popups::x3CollectPopupUIVariant;

// One row of input and expected result for a single bar fill. Levels and percentages are whole
// steps of 0 to 100, while fillAfter is the image's 0 to 1 amount. secondTween marks the rows
// whose sum passes 100, where the fill runs in two parts and firstTweenSeconds is the length of
// the first part alone.
struct BarCase {
  const char* name;
  int level;
  float from;
  float increment;
  float firstTweenSeconds;
  int levelAfter;
  float fillAfter;
  bool secondTween;
};

// The bar needs no popup or manager, so these cases run on the bare engine fixture with a
// hand-built bar.
class BarFillTest : public testsupport::EngineFixture, public ::testing::WithParamInterface<BarCase> {};

// Drives one bar through Initialize and StartFill and samples it twice, once just after the first
// tween and once after a second wait of the same length. Completion must be reported exactly once,
// at the end of the last tween, whether the fill takes one part or two.
TEST_P(BarFillTest, FillsOnceAroundTheHundredAndRaisesTheLevelAtMostOnce) {
  const auto& c = GetParam();
  auto* object = Child(nullptr, "Bar");
  auto* bar = object->AddComponent<LevelEndWithAnimationBar>();
  bar->_leftText = Label(object, "Left");
  bar->_rightText = Label(object, "Right");
  bar->_percentText = Label(object, "Percent");
  bar->_image = Child(object, "Fill")->AddComponent<engine::Image>();
  int completions = 0;
  bar->FillCompleted.Subscribe([&completions] { ++completions; });

  bar->Initialize(c.level, c.from);
  EXPECT_EQ(bar->_leftText->text, "Level " + std::to_string(c.level));
  bar->StartFill(c.increment);
  EXPECT_FLOAT_EQ(bar->TweenTime(), c.firstTweenSeconds);
  // Set after StartFill, so a fill that used game time would freeze here and both later checks
  // would miss their values.
  engine::Time::SetTimeScale(0);  // the bars run on real time
  Advance(c.firstTweenSeconds + 0.05);
  EXPECT_EQ(bar->_leftText->text, "Level " + std::to_string(c.levelAfter)) << c.name;
  // When the sum passes 100 the new level already shows after the first tween, but completion has
  // to wait for the remainder to fill.
  EXPECT_EQ(completions, c.secondTween ? 0 : 1) << c.name;
  Advance(c.firstTweenSeconds + 0.05);
  EXPECT_EQ(completions, 1) << c.name;
  EXPECT_NEAR(bar->_image->fillAmount(), c.fillAfter, 1e-3) << c.name;
  // The right label counts towards the next multiple of ten above the level. Level 3 gives 3/10,
  // and level 10 gives 10/20 because reaching a multiple moves the target on.
  const int next = (c.levelAfter / 10) * 10 + 10;
  EXPECT_EQ(bar->_rightText->text, std::to_string(c.levelAfter) + "/" + std::to_string(next));
}

// Exactly 100 raises the level but leaves the bar full: 90 + 10 gives level 10 and fill 1.0 in one
// tween. Above 100 the whole hundreds are dropped: 95 + 20 = 115 leaves 0.15. A large gain still
// adds one level only: 95 + 250 = 345 leaves 0.45 at level 1, not level 3.
INSTANTIATE_TEST_SUITE_P(Fills, BarFillTest,
                         ::testing::Values(BarCase{"Plain", 3, 20, 30, 1.0f, 3, 0.5f, false},
                                           BarCase{"ToExactlyHundred", 9, 90, 10, 1.0f, 10, 1.0f, false},
                                           BarCase{"OverHundred", 4, 95, 20, 0.5f, 5, 0.15f, true},
                                           BarCase{"FarOverHundred", 0, 95, 250, 0.5f, 1, 0.45f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Opens the popup through the manager, as the game does. The kind of level end held by the fixture
// decides which variant appears, so a derived fixture has to set levelEndKind before it calls
// Open.
class LevelEndPopupTest : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    StartScreens();
    engine::Time::SetTimeScale(0);  // a micro-game may stop the game's time: screens run on real time
  }

  // Success, attribute gains and end score travel to the popup packed in one std::any. Defaults
  // leave the gains at zero, which is not the same as leaving them out.
  void Open(bool success, AttributeLevels increments = {}, int score = 0) {
    manager->ChangeToPopup(PopupTypes::LevelCompletePopup, std::any(LevelEnd(success, increments, score)));
  }
  // Gives null when another variant or none is showing, so a test that depends on the kind should
  // check the result before using it.
  LevelEndWithAnimation* TrainingDay() const { return dynamic_cast<LevelEndWithAnimation*>(levelEnd->CurrentVariant()); }
  // Names the state that layer 0 of the part's animator is in now. The part's own object must
  // carry the animator, since children are not searched.
  static std::string State(engine::Component* part) {
    return part->gameObject()->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).name;
  }
  GameData::GameDataClass& Data() { return *GameData::GameDataManager::GameData(); }
};

// Without any input the popup opens, closes and drops its variant. The level index counts from
// zero, so index 6 is shown as LEVEL 7.
TEST_F(LevelEndPopupTest, LevelCompleteShowsTheLevelAndClosesByItself) {
  RunningLevel::Set(6);
  Open(true);
  auto* variant = dynamic_cast<UI::Popups::LevelCompletePopupUIVariant*>(levelEnd->CurrentVariant());
  ASSERT_NE(variant, nullptr);
  EXPECT_EQ(variant->_levelText->text, "LEVEL 7");
  EXPECT_EQ(transitions, std::vector<TransitionParticleTypes>{TransitionParticleTypes::PrimarySetParticles});
  EXPECT_FALSE(hideable->activeSelf()) << "the menu hides while the popup is up";
  Advance(UI::ScreenAnimations::OpeningSeconds + UI::ScreenAnimations::ClosingSeconds + 0.1);
  EXPECT_FALSE(levelEnd->IsOpen());
  EXPECT_EQ(levelEnd->CurrentVariant(), nullptr);
  // The variant pointer is cleared at once, but the object can still be found by name until a
  // frame has ended.
  Frames(1);
  EXPECT_EQ(engine::GameObject::Find("LevelCompleteTemplate"), nullptr) << "the variant is destroyed after closing";
}

// The shown number is index plus one, which would overflow a signed int at the maximum index. The
// label must stay at 2147483647 instead of wrapping to a negative number.
TEST_F(LevelEndPopupTest, LevelNumbersStopAtTheIntLimit) {
  RunningLevel::Set(std::numeric_limits<int>::max());
  Open(true);
  auto* variant = dynamic_cast<UI::Popups::LevelCompletePopupUIVariant*>(levelEnd->CurrentVariant());
  ASSERT_NE(variant, nullptr);
  EXPECT_EQ(variant->_levelText->text, "LEVEL 2147483647");
}

TEST_F(LevelEndPopupTest, LevelCompleteOnFailureShowsNoTransition) {
  Open(false);
  EXPECT_TRUE(transitions.empty());
}

// Switches the kind after the base set-up and before a test opens the popup, so the tests below
// get the training-day variant.
class TrainingDayTest : public LevelEndPopupTest {
 protected:
  void SetUp() override {
    LevelEndPopupTest::SetUp();
    levelEndKind = LevelEndKind::TrainingDay;
  }
  // Plays the variant until the next button is open.
  void PlayUntilButtonOpen() {
    // Adds up the phases in the order they play: opening, one second of bars, today's sign, then
    // the button. The extra 0.05 s steps absorb frame rounding at each hand-over. A failed level
    // skips the bars, so there this wait is longer than needed.
    Advance(UI::ScreenAnimations::OpeningSeconds + 1.05 + UI::ScreenAnimations::DaySignSeconds + 0.05 +
            UI::ScreenAnimations::ButtonOpeningSeconds + 0.05);
  }
};

// The day number is built like the level number, from index plus one, and needs the same stop at
// the maximum.
TEST_F(TrainingDayTest, TheDayNumberStopsAtTheIntLimit) {
  RunningLevel::Set(std::numeric_limits<int>::max());
  Open(true);
  ASSERT_NE(TrainingDay(), nullptr);
  EXPECT_EQ(TrainingDay()->_levelText->text, "Training Day 2147483647");
}

// The record and the display part ways on success: the stored values move the moment the popup
// opens, while the bars animate from the old ones. Closing the popup early therefore can't lose
// progress.
TEST_F(TrainingDayTest, SuccessAdvancesTheStoredRecordAtOnceAndFillsTheBars) {
  auto& record = Data().AttributeLevels();
  record.SetBrainPercentage(60);
  record.SetMusclePercentage(95);
  record.SetCharismaPercentage(0);
  RunningLevel::Set(2);
  // The last three arguments are the gains. Brain goes 60 + 50 = 110, stored as level 1 and 10%;
  // muscle goes 95 + 10 = 105, stored as level 1 and 5%; charisma goes 0 + 10 and keeps its level.
  Open(true, AttributeLevels(0, 0, 0, 50, 10, 10));
  auto* variant = TrainingDay();
  ASSERT_NE(variant, nullptr);
  EXPECT_EQ(variant->_levelText->text, "Training Day 3");
  EXPECT_EQ(record.BrainLevel(), 1);
  EXPECT_EQ(record.BrainPercentage(), 10);
  EXPECT_EQ(record.MuscleLevel(), 1);
  EXPECT_EQ(record.MusclePercentage(), 5);
  EXPECT_EQ(record.CharismaPercentage(), 10);
  EXPECT_EQ(variant->_brain->_percentText->text, "60%") << "bars start from the values before the level";

  PlayUntilButtonOpen();
  EXPECT_EQ(variant->_brain->_leftText->text, "Level 1");
  // Index 2 is the running level. Checked is the resting state after today's sign has finished its
  // Check animation.
  EXPECT_EQ(State(variant->Days()[2].Get()), "Checked");
  EXPECT_TRUE(variant->ButtonOpened());
  // The tap counts as Next only now that the button is open; the same event during the fill has
  // another effect.
  testsupport::RaiseEvent(variant->_easyInputManager->Selected, {});
  EXPECT_EQ(Count("UI_Button_Next"), 1);
  EXPECT_EQ(transitions.size(), 1u);
  Advance(UI::ScreenAnimations::ClosingSeconds + 0.05);
  EXPECT_FALSE(levelEnd->IsOpen());
}

// Explicit zero gains must add nothing. Adding the old value to itself would turn 60 into 120,
// stored as level 1 and 20%, so both the percentage and the level are checked.
TEST_F(TrainingDayTest, ZeroIncrementsNeverDoubleTheStoredPercentages) {
  Data().AttributeLevels().SetBrainPercentage(60);
  Open(true, AttributeLevels());
  EXPECT_EQ(Data().AttributeLevels().BrainPercentage(), 60);
  EXPECT_EQ(Data().AttributeLevels().BrainLevel(), 0);
}

// Here the parameters hold the success flag and no gains at all, and the popup falls back to ten
// for each attribute. Compare the explicit zeros above, which are respected.
TEST_F(TrainingDayTest, MissingIncrementsUseTenPercentEach) {
  manager->ChangeToPopup(PopupTypes::LevelCompletePopup, std::any(Managers::LevelEndParameters{std::any(true)}));
  EXPECT_EQ(Data().AttributeLevels().BrainPercentage(), 10);
  EXPECT_EQ(Data().AttributeLevels().CharismaPercentage(), 10);
}

// On failure the gains of 50 are passed in but ignored, both in the record and on the bars.
TEST_F(TrainingDayTest, FailureKeepsTheBarsAndTheRecordAndCrossesToday) {
  Data().AttributeLevels().SetBrainPercentage(40);
  Open(false, AttributeLevels(0, 0, 0, 50, 50, 50));
  auto* variant = TrainingDay();
  EXPECT_EQ(Data().AttributeLevels().BrainPercentage(), 40);
  // Just 0.05 s after opening, today's sign is already playing. On success the same moment would
  // still belong to the bars.
  Advance(UI::ScreenAnimations::OpeningSeconds + 0.05);
  EXPECT_EQ(State(variant->Days()[0].Get()), "Cross") << "no bar phase on failure";
  EXPECT_EQ(variant->_brain->_percentText->text, "40%");
  PlayUntilButtonOpen();
  testsupport::RaiseEvent(variant->_easyInputManager->Selected, {});
  Advance(UI::ScreenAnimations::ClosingSeconds + 0.05);
  EXPECT_FALSE(levelEnd->IsOpen());
  EXPECT_TRUE(transitions.empty());
}

// Expected signs for one level index. The first earlierSigns days show a stored result and today
// is the sign that plays, both being the index modulo 30.
struct DayCase {
  int levelIndex;
  int earlierSigns;
  int today;
};

class DaySignTest : public TrainingDayTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(DaySignTest, EarlierDaysShowTheirFlagsAndTodayPlays) {
  const auto& c = GetParam();
  // All 30 flags are filled, including those of days still to come. Signs from today onward must
  // stay Blank even so, which shows that the position in the cycle decides and not the flag alone.
  for (int i = 0; i < 30; ++i) Data().SetDay(i, i % 2 == 0);
  RunningLevel::Set(c.levelIndex);
  Open(true, AttributeLevels(0, 0, 0, 1, 1, 1));
  Frames(1);
  auto* variant = TrainingDay();
  for (int i = 0; i < 30; ++i) {
    const auto state = State(variant->Days()[i].Get());
    if (i < c.earlierSigns)
      EXPECT_EQ(state, i % 2 == 0 ? "Checked" : "Crossed") << i;
    else
      EXPECT_EQ(state, "Blank") << i;
  }
  // The bars take a second before the sign starts, and a short way into it the state is Check, the
  // moving form, not yet Checked.
  Advance(UI::ScreenAnimations::OpeningSeconds + 1.05);
  EXPECT_EQ(State(variant->Days()[c.today].Get()), "Check");
}

// Index 29 is the last day of a cycle, with 29 earlier signs. Index 30 wraps to day 0 with no
// earlier signs, although the flags of the previous cycle are still stored. Index 3 is an ordinary
// day.
INSTANTIATE_TEST_SUITE_P(Cycle, DaySignTest,
                         ::testing::Values(DayCase{29, 29, 29}, DayCase{30, 0, 0}, DayCase{3, 3, 3}));

// One event has two meanings, depending on the phase. During the fill it shortens the tween from 1
// s to 0.1 s and doubles the sign's speed, and it must neither close the popup nor count as a
// press of Next.
TEST_F(TrainingDayTest, TapWhileFillingSpeedsUpAndNeverCloses) {
  Open(true, AttributeLevels(0, 0, 0, 30, 30, 30));
  auto* variant = TrainingDay();
  Advance(UI::ScreenAnimations::OpeningSeconds + 0.1);
  testsupport::RaiseEvent(variant->_easyInputManager->Selected, {});
  EXPECT_TRUE(variant->SpeedUp());
  EXPECT_FLOAT_EQ(variant->_brain->TweenTime(), 0.1f);
  // Long enough for the shortened fill to end and today's sign to start, which is when the
  // animator's Speed can be read.
  Advance(0.2);
  EXPECT_FLOAT_EQ(variant->Days()[0]->gameObject()->GetComponent<engine::Animator>()->GetFloat("Speed"), 2.0f);
  EXPECT_TRUE(levelEnd->IsOpen());
  EXPECT_EQ(Count("UI_Button_Next"), 0);
}

// Leaving the open button alone closes the popup too, but under its own event name, so a timeout
// and a tap can be told apart in the counts.
TEST_F(TrainingDayTest, ButtonCountdownSendsItsEventAndClosesWithoutTheTapEvent) {
  Open(true, AttributeLevels(0, 0, 0, 5, 5, 5));
  PlayUntilButtonOpen();
  Advance(UI::ScreenAnimations::ButtonCountdownSeconds + UI::ScreenAnimations::ClosingSeconds + 0.1);
  EXPECT_EQ(Count("UI_Button_WoNext"), 1);
  EXPECT_EQ(Count("UI_Button_Next"), 0);
  EXPECT_FALSE(levelEnd->IsOpen());
}

// Starts each test with 100 points stored and an open offer for an end score of 40. The kind must
// be set before Open, which creates the variant.
class X3OfferTest : public LevelEndPopupTest {
 protected:
  void SetUp() override {
    LevelEndPopupTest::SetUp();
    levelEndKind = LevelEndKind::X3;
    GameData::GameDataManager::SetScore(100);
    Open(true, {}, 40);
    variant = dynamic_cast<x3CollectPopupUIVariant*>(levelEnd->CurrentVariant());
    ASSERT_NE(variant, nullptr);
  }
  x3CollectPopupUIVariant* variant = nullptr;
};

// The end score is credited three times on top of the stored one: 100 + 3 * 40 = 220. The result
// is matched by placement name, and the offer accepts it once.
TEST_F(X3OfferTest, WatchedVideoCreditsThreeTimesTheEndScoreAndCloses) {
  variant->_x3Button->Click();
  variant->_x3Button->Click();
  EXPECT_EQ(rewardedRequests, std::vector<std::string>{"x3CollectPopup"}) << "one answer per question";
  RaiseRewarded("CardSmuggler", true);
  EXPECT_EQ(GameData::GameDataManager::Score(), 100) << "another placement's result is not ours";
  RaiseRewarded("x3CollectPopup", true);
  EXPECT_EQ(GameData::GameDataManager::Score(), 220);
  // The clicks come right after opening, so the wait covers the opening animation as well as the
  // closing one.
  Advance(UI::ScreenAnimations::OpeningSeconds + UI::ScreenAnimations::ClosingSeconds + 0.1);
  EXPECT_FALSE(levelEnd->IsOpen());
  // If the closed variant were still listening, this second result would raise the score to 340.
  RaiseRewarded("x3CollectPopup", true);
  EXPECT_EQ(GameData::GameDataManager::Score(), 220) << "a closed offer hears nothing";
}

// An unfinished video still uses up the offer: the popup closes, and the score stays at 100.
TEST_F(X3OfferTest, VideoNotWatchedClosesWithoutCredit) {
  variant->_x3Button->Click();
  RaiseRewarded("x3CollectPopup", false);
  Advance(UI::ScreenAnimations::OpeningSeconds + UI::ScreenAnimations::ClosingSeconds + 0.1);
  EXPECT_FALSE(levelEnd->IsOpen());
  EXPECT_EQ(GameData::GameDataManager::Score(), 100);
}

// With no video ready nothing is requested and the click is given back, so the player may try
// again or decline. Declining closes the popup in the usual way.
TEST_F(X3OfferTest, NoVideoReadyShowsTheMessageAndKeepsTheOffer) {
  rewardedReady = false;
  variant->_x3Button->Click();
  EXPECT_TRUE(rewardedRequests.empty());
  EXPECT_EQ(feedback->_feedbackText->text, "No video available!");
  EXPECT_TRUE(variant->ClickEnabled());
  variant->_noThanksButton->Click();
  Advance(UI::ScreenAnimations::OpeningSeconds + UI::ScreenAnimations::ClosingSeconds + 0.1);
  EXPECT_FALSE(levelEnd->IsOpen());
}

}  // namespace
}  // namespace screentest
