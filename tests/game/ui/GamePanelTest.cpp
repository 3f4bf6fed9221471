// Game panel: the money counter and its cancel, the feedback kinds, the menu hidden around
// popups and restored at the level start, the level label, the toggles and the restart button.
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "game/framework/managers/GameManager.h"
#include "game/framework/managers/MiniGameManager.h"
#include "tests/game/ui/ScreensFixture.h"
#include "tests/support/RaiseEvent.h"

namespace screentest {
namespace {

using GameData::FeedbackType;

// The game's events are raised by their owners only: other code sees a sink.
template <class E, class... Values>
concept RaisableFromOutside = requires(E& event, Values... values) { event.Raise(values...); };
static_assert(RaisableFromOutside<engine::Event<>>, "the check itself sees a public Raise");
// Fails the build if the event ever gets a Raise that outside code can call. Tests therefore go
// through testsupport::RaiseEvent instead of calling Raise directly.
static_assert(!RaisableFromOutside<decltype(UI::Panels::GamePanelUI::RestartLevelClicked)>);
static_assert(!RaisableFromOutside<decltype(LevelManager::LevelDataLoaded), bool>);
static_assert(!RaisableFromOutside<decltype(MiniGameSystem::Managers::MiniGameManager::Scored), int,
                                   const GameData::FeedbackTypeList&>);

// Starts the screens before each test body, so the panel and its handlers are already open. A test
// that must change the scene before the first opening needs the plain ScreensFixture instead.
class GamePanelTest : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    StartScreens();
  }
  static std::string State(engine::Animator* animator) { return animator->GetCurrentAnimatorStateInfo(0).name; }
};

// A counter runs from money minus amount up to money. The second gain starts at 150 - 50 = 100,
// although the first one was still below 100 on screen. Had the first counter kept running, it
// would go on writing its lower values over the new ones.
TEST_F(GamePanelTest, CounterRunsToTheSessionMoneyAndANewGainCancelsTheRunningOne) {
  // The event carries just the gained amount, and the counter takes its target from the session
  // money. The money has to be set before the event is raised, here and in the tests below.
  RunningLevel::Set(0, 100);
  testsupport::RaiseEvent(LevelManager::Scored, 100, {});
  EXPECT_EQ(primary->_gainedScoreText->text, "+100");
  Advance(0.4);
  const int midway = std::stoi(primary->_currentScoreText->text);
  EXPECT_GT(midway, 0);
  EXPECT_LT(midway, 100);

  RunningLevel::Set(0, 150);
  testsupport::RaiseEvent(LevelManager::Scored, 50, {});
  Frames(1);
  EXPECT_GE(std::stoi(primary->_currentScoreText->text), 100) << "the second counter starts at money - amount";
  Advance(0.9);
  EXPECT_EQ(primary->_currentScoreText->text, "150");
  EXPECT_EQ(primary->TargetScore(), 150);
  EXPECT_EQ(secondary->_currentScoreText->text, "0") << "primary money never reaches the secondary counter";
}

// Zero is shown on the loss side: the text goes to the lost-score label, without a plus sign.
TEST_F(GamePanelTest, ScoreOfZeroPlaysTheLossWithZero) {
  RunningLevel::Set(0, 40);
  testsupport::RaiseEvent(LevelManager::Scored, 0, {});
  Frames(1);
  EXPECT_EQ(primary->_lostScoreText->text, "0");
  EXPECT_EQ(State(primary->_uiScoreAnimator.Get()), "Play");
}

TEST_F(GamePanelTest, SecondaryMoneyGoesToTheSecondaryCounter) {
  // The third argument is the secondary money. Primary money stays at 0, so any spill into the
  // primary counter would be visible.
  RunningLevel::Set(0, 0, 30);
  testsupport::RaiseEvent(LevelManager::NonMiniGameRelatedSecondaryScoreUpdated, 30, {});
  Advance(1.0);
  EXPECT_EQ(secondary->_currentScoreText->text, "30");
  EXPECT_EQ(primary->_currentScoreText->text, "0");
}

struct FeedbackCase {
  const char* name;
  FeedbackType kind;
  // The sign picks between the positive and the negative animator of the same feedback kind.
  int amount;
  // Which animator of the primary handler plays, if any.
  engine::Ref<engine::Animator> UI::Panels::GamePanelFeedbackHandler::*animator;
};

class FeedbackKindTest : public GamePanelTest, public ::testing::WithParamInterface<FeedbackCase> {};

// Looks at all six animators, so one that plays in addition to the right one also fails. A null
// member pointer in the case equals none of them, which makes Idle the expected state everywhere.
TEST_P(FeedbackKindTest, PlaysItsAnimatorOnly) {
  const auto& c = GetParam();
  using H = UI::Panels::GamePanelFeedbackHandler;
  RunningLevel::Set(0, 10);
  testsupport::RaiseEvent(LevelManager::Scored, c.amount, {c.kind});
  Frames(1);
  for (auto member : {&H::_positiveTextFeedbackAnimator, &H::_negativeTextFeedbackAnimator,
                      &H::_positiveImageParticleAnimator, &H::_negativeImageParticleAnimator,
                      &H::_positiveEmojiFeedbackAnimator, &H::_negativeEmojiFeedbackAnimator})
    EXPECT_EQ(State((primary->*member).Get()), member == c.animator ? "Play" : "Idle") << c.name;
}

// The last two rows expect no animation at all: a text loss in this setup, and the kind None even
// though its amount is a gain.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FeedbackKindTest,
    ::testing::Values(
        FeedbackCase{"TextGain", FeedbackType::TextFeedback, 5, &UI::Panels::GamePanelFeedbackHandler::_positiveTextFeedbackAnimator},
        FeedbackCase{"ImageGain", FeedbackType::ImageParticleFeedback, 5,
                     &UI::Panels::GamePanelFeedbackHandler::_positiveImageParticleAnimator},
        FeedbackCase{"ImageLoss", FeedbackType::ImageParticleFeedback, -5,
                     &UI::Panels::GamePanelFeedbackHandler::_negativeImageParticleAnimator},
        FeedbackCase{"EmojiGain", FeedbackType::EmojiFeedback, 5, &UI::Panels::GamePanelFeedbackHandler::_positiveEmojiFeedbackAnimator},
        FeedbackCase{"EmojiLoss", FeedbackType::EmojiFeedback, -5,
                     &UI::Panels::GamePanelFeedbackHandler::_negativeEmojiFeedbackAnimator},
        FeedbackCase{"TextLossWithoutWords", FeedbackType::TextFeedback, -5, nullptr},
        FeedbackCase{"None", FeedbackType::None, 5, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GamePanelTest, TextFeedbackWritesAnAuthoredWord) {
  testsupport::RaiseEvent(LevelManager::Scored, 5, {FeedbackType::TextFeedback});
  EXPECT_EQ(primary->_positiveTextFeedbackUGUI->text, "Great!");
}

TEST_F(GamePanelTest, ParticleBurstIsDestroyedAfterFiveSeconds) {
  testsupport::RaiseEvent(LevelManager::Scored, 5, {FeedbackType::ParticleFeedback});
  ASSERT_NE(engine::GameObject::Find("PositiveBurst"), nullptr);
  // The two steps enclose the five-second lifetime: the burst is still there at 4.8 s and gone by
  // 5.2 s.
  Advance(4.8);
  EXPECT_NE(engine::GameObject::Find("PositiveBurst"), nullptr);
  Advance(0.4);
  EXPECT_EQ(engine::GameObject::Find("PositiveBurst"), nullptr);
}

TEST_F(GamePanelTest, MenuHidesAroundPopupsAndReturnsAtTheLevelStart) {
  ASSERT_TRUE(hideable->activeSelf());
  // Both popups go through the same checks. Each round ends with the level start, which makes the
  // menu visible again, so the second round does not pass merely because the first had hidden
  // everything.
  const std::function<void()> openings[] = {
      [] { testsupport::RaiseEvent(UI::Popups::LevelEndPopupUI::OnLevelEndPopUpOpening); },
      [] { testsupport::RaiseEvent(UI::Popups::RewardedOptionPopupUI::OnRewardedOptionPopUpOpening); }};
  for (const auto& opening : openings) {
    opening();
    EXPECT_FALSE(hideable->activeSelf());
    EXPECT_FALSE(primary->gameObject()->activeSelf());
    testsupport::RaiseEvent(LevelManager::LevelSessionStarted);
    EXPECT_TRUE(hideable->activeSelf());
    EXPECT_TRUE(primary->gameObject()->activeSelf());
  }
  // The argument separates the counters from the rest of the menu: with true the hideable objects
  // close but the score handler stays active.
  panel->CloseHideableObjects(true);
  EXPECT_FALSE(hideable->activeSelf());
  EXPECT_TRUE(primary->gameObject()->activeSelf()) << "a micro-game that shows money keeps the counters";
}

TEST_F(GamePanelTest, LevelLabelShowsTheAuthoredPrefixAndTheOneBasedNumber) {
  RunningLevel::Set(4);
  testsupport::RaiseEvent(LevelManager::LevelSessionStarted);
  EXPECT_EQ(panel->_levelText->text, "LEVEL 5");
  RunningLevel::Set(5);
  testsupport::RaiseEvent(LevelManager::LevelSessionStarted);
  EXPECT_EQ(panel->_levelText->text, "LEVEL 6");
  // Adding one to the largest int would be signed overflow, which is undefined in C++. The label
  // must stop at 2147483647 instead of showing a wrapped negative number.
  RunningLevel::Set(std::numeric_limits<int>::max());
  testsupport::RaiseEvent(LevelManager::LevelSessionStarted);
  EXPECT_EQ(panel->_levelText->text, "LEVEL 2147483647") << "the number stops at the int limit";
}

TEST_F(GamePanelTest, VibrationToggleStoresTheInvertedSettingAndShowsItsFace) {
  // The starting value is read and not assumed, so the test holds for either stored setting. One
  // click must invert the setting and swap the two faces.
  const bool before = GameData::GameDataManager::IsVibrateEnabled();
  EXPECT_EQ(panel->_vibrateOn->activeSelf(), before);
  panel->_vibrateButton->Click();
  EXPECT_EQ(GameData::GameDataManager::IsVibrateEnabled(), !before);
  EXPECT_EQ(panel->_vibrateOn->activeSelf(), !before);
  EXPECT_EQ(panel->_vibrateOff->activeSelf(), before);
  EXPECT_FALSE(panel->_soundButton->gameObject()->activeSelf()) << "the game plays no sound";
}

TEST_F(GamePanelTest, RestartSendsItsEventAndRaisesTheRestart) {
  int restarts = 0;
  UI::Panels::GamePanelUI::RestartLevelClicked.Subscribe([&restarts] { ++restarts; });
  // Clicks the real button and does not raise the event itself, so the panel's own wiring is
  // covered as well.
  panel->_refreshLevelButton->Click();
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(Count("UI_Button_Refresh"), 1);
}

TEST_F(GamePanelTest, RestartButtonHiddenForMiniGamesThatAskForIt) {
  testsupport::RaiseEvent(Managers::MiniGameSystemManager::MiniGameStartedWithHideRestartOption);
  EXPECT_FALSE(panel->_refreshLevelButton->gameObject()->activeSelf());
  testsupport::RaiseEvent(Managers::MiniGameSystemManager::MiniGameFinishedWithHideRestartOption);
  EXPECT_TRUE(panel->_refreshLevelButton->gameObject()->activeSelf());
}

// The length depends on the primary handler being enabled. Once it is disabled the result is 0,
// although the clip itself has not changed.
TEST_F(GamePanelTest, PositiveFeedbackLengthIsTheAuthoredClip) {
  EXPECT_FLOAT_EQ(UI::Panels::GamePanelUI::GetPositiveImageParticleFeedbackAnimationLength(),
                  UI::ScreenAnimations::PositiveImageParticleSeconds);
  primary->SetEnabled(false);
  EXPECT_EQ(UI::Panels::GamePanelUI::GetPositiveImageParticleFeedbackAnimationLength(), 0);
}

// The static call opens the closed overlay by itself. A second message while it is open replaces
// the text, with no need to close it first.
TEST_F(GamePanelTest, FeedbackOverlayOpensOnItsFirstMessageAndRestartsOnTheNext) {
  EXPECT_FALSE(feedback->IsOpen());
  UI::Overlays::FeedbackUI::ShowFeedBackText("No video available!");
  EXPECT_TRUE(feedback->IsOpen());
  EXPECT_TRUE(UIManager::IsOverlayOpen(OverlayTypes::FeedBackOverlay));
  EXPECT_EQ(feedback->_feedbackText->text, "No video available!");
  UI::Overlays::FeedbackUI::ShowFeedBackText("Again");
  EXPECT_EQ(feedback->_feedbackText->text, "Again");
}

// Derives from the plain fixture because its test has to deactivate a handler before StartScreens
// opens the panel for the first time.
class GamePanelHandlersTest : public ScreensFixture {};

TEST_F(GamePanelHandlersTest, OnlyHandlersActiveAtTheFirstOpeningFollowTheMenuForTheRun) {
  secondary->gameObject()->SetActive(false);
  StartScreens();
  EXPECT_TRUE(primary->EnabledInGame);
  EXPECT_FALSE(secondary->EnabledInGame);
  // Opening the menu objects does not wake the secondary handler, since it was inactive at the
  // first opening and is not marked as enabled in the game.
  panel->OpenHideableObjects();
  EXPECT_FALSE(secondary->gameObject()->activeSelf());
  // Closing and reopening the panel must not make the choice again. The primary handler keeps its
  // mark and comes back active.
  manager->ClosePanel(UI::PanelTypes::GamePanel);
  manager->OpenPanel(UI::PanelTypes::GamePanel);
  EXPECT_TRUE(primary->EnabledInGame) << "the decision of the first opening stays";
  EXPECT_TRUE(primary->gameObject()->activeSelf());
}

}  // namespace
}  // namespace screentest
