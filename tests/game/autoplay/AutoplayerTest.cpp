// The autoplayer through the real host, the real screens and the real shoe inspection: it
// plays whole levels to the mode's outcome and answers the second-chance popup, the rate-us
// offer and the level-end screens by pressing their buttons after a human pause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/autoplay/Autoplayer.h"
#include "game/minigames/FakeDetector/FakeDetectorPlayer.h"
#include "game/framework/gamedata/GameDataBase.h"
#include "game/minigames/FakeDetector/FakeDetectorMinigameManager.h"
#include "game/minigames/FakeDetector/FakeDetectorTemplate.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Time.h"
#include "tests/game/road/LevelRoadFixture.h"
#include "tests/game/ui/ScreensFixture.h"
#include "tests/support/RaiseEvent.h"

namespace autoplaytest {
namespace {

using Autoplay::Autoplayer;
using roadtest::LevelIDs;
using screentest::ScreenScene;
using namespace MiniGameSystem;
using Managers::LevelManager;
using Managers::MiniGameSystemManager;
using Managers::ScreenCalls;
using Managers::UIManager;
using Mode = Autoplayer::Mode;
using Config::GameConfig;

// Runs the autoplayer inside a built scene and judges it by what it leaves behind: step texts with
// their times, finished levels, requested videos and its counters. SetUp binds the fake video
// service and fixes the level order; Start then stores the level index and builds the screens and
// the autoplayer. From there a test moves game time forward with AdvanceUntil until a level ends
// or a step appears. Steps, level events, popups and videos share one journal, so a test can check
// their order across the autoplayer and the game.
class AutoplayerTest : public roadtest::LevelRoadFixture, public ScreenScene {
 protected:
  // Part of the one error message that TearDown accepts.
  static constexpr const char* UnsupportedHaptics = "Continuous haptics are not supported";

  void SetUp() override {
    LevelRoadFixture::SetUp();
    ScreenCalls::Unbind();  // the real screens, through the game's screen manager
    using com::quillop::sdk::FunctionBinder;
    // The lambda reads videoReady when the game asks, so a test can still change it after SetUp.
    FunctionBinder::Bind("MediationQ_IsRewardedAdReady", [this] { return videoReady; });
    // The video plays and closes rewarded on the next frame.
    FunctionBinder::Bind("MediationQ_ShowRewardedAd", [this](std::string placement) {
      rewardedRequests.push_back(placement);
      journal.Add("video " + placement);
      // Posting lets the show call return before the reward arrives, as with a real video. The
      // placement is captured by value because the parameter no longer exists when the posted call
      // runs.
      engine::MainThread::Post([this, placement] { RaiseRewarded(placement, true); });
    });
    RecordLevelEvents();
    // The opening time uses the same clock as stepTimes, so the two can be subtracted to measure
    // how long the answer took.
    UI::Popups::RewardedOptionPopupUI::OnRewardedOptionPopUpOpening.Subscribe([this] {
      secondChanceOpenedAt.push_back(engine::Time::realtimeSinceStartup());
      journal.Add("second chance opened");
    });
    MiniGames::FakeDetector_Minigame::FakeDetectorScripts::RegisterFakeDetectorTemplate(TemplateAddress(0));
    // With a fixed order, the stored index decides what is played: index 2 is the third level,
    // which the steps call "level 3".
    GameConfig::SetLevelOrder({LevelIDs::Aa, LevelIDs::Ab, LevelIDs::Ac, LevelIDs::Ad, LevelIDs::Ae});
    // The fills ask for continuous haptics, which the devices log as unsupported.
    ExpectErrors();
  }

  void TearDown() override {
    // ExpectErrors lets errors through, so they are filtered here: any message without the haptics
    // text fails the test. This happens before the base class tears down.
    for (const auto& e : log.Errors())
      EXPECT_NE(e.message.find(UnsupportedHaptics), std::string::npos) << "unexpected error: " << e.message;
    LevelRoadFixture::TearDown();
    UIManager::ResetRecords();
  }

  // The scene with the real screens and the autoplayer in the mode; the game starts on the
  // level index stored.
  void Start(Mode mode, int storedLevelIndex = 0) {
    // Has to be stored before the scene is built, since the game takes its starting level from it.
    engine::SettingsStore::SetInt(GameData::GameDataBase::LEVELKEY, storedLevelIndex);
    RaiseRemoteConfig();
    {
      engine::BuildScope scope;
      CreateRoot();
      BuildScreens(root);
      autoplayer = Child<Autoplayer>("Autoplayer");
      // Mode and callback are set before the first frame runs, so the first play already follows
      // the mode and its step isn't missed.
      autoplayer->_mode = mode;
      autoplayer->OnStep = [this](const std::string& step) {
        // Text and time are added together, so the same index in steps and stepTimes belongs to
        // one step.
        steps.push_back(step);
        stepTimes.push_back(engine::Time::realtimeSinceStartup());
        journal.Add(step);
      };
    }
    Frames(4);
  }

  // Advances until the condition holds or the game time runs out.
  template <class Condition>
  bool AdvanceUntil(Condition condition, double limit = 60) {
    // The condition is tested before each advance of 0.1 seconds, so one that already holds costs
    // no game time. The limit counts game seconds, not real ones.
    for (double t = 0; t < limit; t += 0.1) {
      if (condition()) return true;
      Advance(0.1);
    }
    // A last look after the final advance; without it, something that happened in the last 0.1
    // seconds would be reported as a timeout.
    return condition();
  }

  // Finds the first step with exactly this text, or -1. Callers must rule out -1 before using the
  // result as an index.
  int StepIndex(const std::string& step) const {
    for (std::size_t i = 0; i < steps.size(); ++i)
      if (steps[i] == step) return static_cast<int>(i);
    return -1;
  }
  // Compares whole texts, so "playing level 3 again to win" isn't counted as "playing level 3 to
  // win".
  std::size_t StepCount(const std::string& step) const {
    std::size_t n = 0;
    for (const auto& s : steps) n += s == step;
    return n;
  }

  // Not owned here: the object belongs to the scene. Tests that destroy it set the pointer to
  // null.
  Autoplayer* autoplayer = nullptr;
  bool videoReady = true;
  std::vector<std::string> steps;
  std::vector<double> stepTimes;
  std::vector<double> secondChanceOpenedAt;
};

// Needs no scene, because the decision depends only on mode, level number and attempt.
TEST(AutoplayerOutcomeTest, ModeDecidesEveryAttempt) {
  struct Case {
    Mode mode;
    int levelNumber;
    int attempt;
    bool win;
  };
  // Win and Lose ignore level and attempt. Mixed loses the first attempt on levels divisible by
  // three, such as 3, 6, 9 and 300, and wins the later ones: level 3 is lost on attempt 1 and won
  // on attempt 2.
  const Case cases[] = {
      {Mode::Win, 3, 1, true},    {Mode::Win, 1, 2, true},     {Mode::Lose, 1, 1, false},  {Mode::Lose, 4, 3, false},
      {Mode::Mixed, 1, 1, true},  {Mode::Mixed, 2, 1, true},   {Mode::Mixed, 3, 1, false}, {Mode::Mixed, 3, 2, true},
      {Mode::Mixed, 4, 1, true},  {Mode::Mixed, 6, 1, false},  {Mode::Mixed, 9, 1, false}, {Mode::Mixed, 9, 3, true},
      {Mode::Mixed, 10, 1, true}, {Mode::Mixed, 300, 1, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Autoplayer::PlaysToWin(c.mode, c.levelNumber, c.attempt), c.win)
        << "mode " << static_cast<int>(c.mode) << ", level " << c.levelNumber << ", attempt " << c.attempt;
}

TEST_F(AutoplayerTest, WinPlaysLevelsToSuccessAndTheLevelEndLeadsOn) {
  Start(Mode::Win);
  // Read after the start, so the later comparison covers only money earned by the two wins.
  const int money = GameData::GameDataManager::Score();
  ASSERT_TRUE(AdvanceUntil([&] { return completed.size() >= 2; })) << journal.Joined();
  // A finished level alone doesn't show that the level-end screen was left. Waiting for level 3 to
  // begin does.
  ASSERT_TRUE(AdvanceUntil([&] { return StepCount("autoplay: playing level 3 to win") == 1; })) << journal.Joined();

  // The first event parameter is the success flag held in a std::any; the cast throws if it has
  // another type.
  for (const auto& parameters : completed) EXPECT_TRUE(std::any_cast<bool>(parameters[0]));
  // The level is a zero-based index: after two wins from index 0 it is 2, while the autoplayer
  // calls the same level number 3.
  EXPECT_EQ(GameData::GameDataManager::CurrentLevel(), 2);
  EXPECT_GT(GameData::GameDataManager::Score(), money) << "both wins banked their money";
  EXPECT_TRUE(journal.InOrder({"autoplay: playing level 1 to win", "autoplay: FakeDetector: shoe shown",
                               "level session completed", "autoplay: playing level 2 to win", "level session completed",
                               "autoplay: playing level 3 to win"}))
      << journal.Joined();
  EXPECT_TRUE(secondChanceOpenedAt.empty());
  EXPECT_TRUE(rewardedRequests.empty());
  // The third play has begun but not ended, and plays are counted when they start.
  EXPECT_EQ(autoplayer->Counters().Plays, 3);
  EXPECT_EQ(autoplayer->Counters().WinsAsked, 3);
  EXPECT_EQ(autoplayer->Counters().LossesAsked, 0);
}

TEST_F(AutoplayerTest, LoseAnswersNoThanksAfterAPauseAndTheNextLevelLoads) {
  Start(Mode::Lose);
  ASSERT_TRUE(AdvanceUntil([&] { return completed.size() >= 1; })) << journal.Joined();
  ASSERT_TRUE(AdvanceUntil([&] { return StepCount("autoplay: playing level 2 to lose") == 1; })) << journal.Joined();

  EXPECT_FALSE(std::any_cast<bool>(completed[0][0]));
  EXPECT_FALSE(retryPopup->IsOpen());
  EXPECT_TRUE(rewardedRequests.empty()) << "no video asked when losing";
  ASSERT_EQ(secondChanceOpenedAt.size(), 1u);
  const int answer = StepIndex("autoplay: second chance: no thanks");
  // Must come before the casts below, where -1 would turn into a huge index.
  ASSERT_GE(answer, 0) << journal.Joined();
  // The lower bound is the popup's opening time plus the pause. The 0.05 allows for small timing
  // differences.
  EXPECT_GE(stepTimes[static_cast<std::size_t>(answer)] - secondChanceOpenedAt[0],
            UI::ScreenAnimations::OpeningSeconds + autoplayer->_answerPauseSeconds - 0.05)
      << "answered after the opening and a human pause";
  // The upper bound matters because the countdown also ends in no thanks. Answering later than
  // that would look the same in the result although the autoplayer had done nothing.
  EXPECT_LT(stepTimes[static_cast<std::size_t>(answer)] - secondChanceOpenedAt[0], UI::ScreenAnimations::SecondChanceCountdownSeconds)
      << "before the countdown would have answered";
  EXPECT_TRUE(journal.InOrder({"autoplay: playing level 1 to lose", "second chance opened", "autoplay: second chance: no thanks",
                               "analytics UI_Button_SecondC_NoThanks", "level session completed",
                               "autoplay: playing level 2 to lose"}))
      << journal.Joined();
  EXPECT_EQ(autoplayer->Counters().Taps, 1) << "the no-thanks button is tapped";
  EXPECT_EQ(autoplayer->Counters().Clicks, 0);
  // One for the finished level 1 and one for level 2, which has just begun.
  EXPECT_EQ(autoplayer->Counters().LossesAsked, 2);
  EXPECT_EQ(autoplayer->Counters().WinsAsked, 0);
}

TEST_F(AutoplayerTest, MixedFailsTheThirdLevelFirstThenWatchesTheVideoAndWinsTheRetry) {
  // Starting at index 2 goes straight to level 3, the first one that Mixed loses, without playing
  // the two before it.
  Start(Mode::Mixed, 2);
  ASSERT_EQ(LevelManager::Session.CurrentLevelIndex(), 2);
  ASSERT_TRUE(AdvanceUntil([&] { return completed.size() >= 1; })) << journal.Joined();
  ASSERT_TRUE(AdvanceUntil([&] { return StepCount("autoplay: playing level 4 to win") == 1; })) << journal.Joined();

  // The lost attempt leads to a retry in the same level, so one completion covers both attempts,
  // and it carries the result of the retry.
  ASSERT_EQ(completed.size(), 1u) << "the lost attempt did not end the level";
  EXPECT_TRUE(std::any_cast<bool>(completed[0][0])) << "the retry won";
  EXPECT_EQ(rewardedRequests, std::vector<std::string>{"FakeDetector"});
  EXPECT_EQ(journal.Count("level data loaded (restart)"), 1u) << "the watched video restarted the mini-game";
  EXPECT_TRUE(journal.InOrder({"autoplay: playing level 3 to lose", "second chance opened",
                               "autoplay: second chance: watching the video", "analytics UI_Button_SecondChance",
                               "video FakeDetector", "level data loaded (restart)", "autoplay: playing level 3 again to win",
                               "level session completed", "autoplay: playing level 4 to win"}))
      << journal.Joined();
  EXPECT_EQ(StepCount("autoplay: second chance: no video ready, the countdown decides"), 0u);
  EXPECT_EQ(autoplayer->Counters().Taps, 1) << "the rewarded button is tapped";
  // Level 3 lost, level 3 again and level 4 make three plays, of which only the first was meant to
  // lose.
  EXPECT_EQ(autoplayer->Counters().Plays, 3);
  EXPECT_EQ(autoplayer->Counters().LossesAsked, 1);
  EXPECT_EQ(autoplayer->Counters().VideosAsked, 1);
}

TEST_F(AutoplayerTest, SecondChanceWithoutAVideoIsLeftToTheCountdown) {
  // Cleared before the start, so the game finds no video when the popup opens.
  videoReady = false;
  Start(Mode::Mixed, 2);
  ASSERT_TRUE(AdvanceUntil([&] { return completed.size() >= 1; })) << journal.Joined();
  EXPECT_FALSE(std::any_cast<bool>(completed[0][0])) << "the countdown answered no thanks";
  EXPECT_TRUE(rewardedRequests.empty());
  // The autoplayer chooses the video first and then notices that none is ready. It presses nothing
  // after that, so the no-thanks event in this sequence comes from the countdown.
  EXPECT_TRUE(journal.InOrder({"autoplay: second chance: watching the video",
                               "autoplay: second chance: no video ready, the countdown decides",
                               "analytics UI_Button_SecondC_NoThanks", "level session completed"}))
      << journal.Joined();
}

TEST_F(AutoplayerTest, RateUsOfferIsAnsweredNoThanks) {
  // Both settings are in place before the start, so the offer already appears after the first win.
  GameConfig::SetShowRateUsAfterLevel(1);
  GameConfig::SetRateUsShowInEachXCall(0);
  Start(Mode::Win);
  ASSERT_TRUE(AdvanceUntil([&] { return completed.size() >= 1; })) << journal.Joined();
  EXPECT_TRUE(rateUs->IsOpen());
  // The short limit of 5 seconds makes the test fail if the offer is left standing.
  ASSERT_TRUE(AdvanceUntil([&] { return !rateUs->IsOpen(); }, 5)) << journal.Joined();

  // The overlay has to be closed for the screen manager as well as in its own state.
  EXPECT_FALSE(UIManager::IsOverlayOpen(UI::OverlayTypes::AndroidRateUsOverlayUI));
  EXPECT_EQ(StepCount("autoplay: rate us: no thanks"), 1u) << journal.Joined();
  EXPECT_EQ(engine::SettingsStore::GetInt(UI::Overlays::AndroidRateUs::RatedKey, 0), 0) << "not rated";
  EXPECT_EQ(autoplayer->Counters().Taps, 1);
  // Shows that declining doesn't block the way to the next level.
  ASSERT_TRUE(AdvanceUntil([&] { return completed.size() >= 2; })) << "the next level is played on" << journal.Joined();
  EXPECT_TRUE(std::any_cast<bool>(completed[1][0]));
}

TEST_F(AutoplayerTest, LevelEndOfferIsAnsweredNoThanks) {
  levelEndKind = LevelEndKind::X3;
  Start(Mode::Win);
  ASSERT_TRUE(AdvanceUntil([&] { return completed.size() >= 1; })) << journal.Joined();
  EXPECT_TRUE(levelEnd->IsOpen());
  // Reaching index 1 within 5 seconds means that the offer was answered and the next level loaded.
  ASSERT_TRUE(AdvanceUntil([&] { return LevelManager::Session.CurrentLevelIndex() == 1; }, 5)) << journal.Joined();
  EXPECT_EQ(StepCount("autoplay: level end: no thanks"), 1u);
  EXPECT_EQ(autoplayer->Counters().Taps, 1);
  EXPECT_TRUE(rewardedRequests.empty()) << "no x3 video";
}

TEST_F(AutoplayerTest, ASecondPlayOfTheSameGameReplacesTheFirst) {
  Start(Mode::Win);
  // The manager holds the game through a more general type; the cast gives null if another
  // mini-game is running.
  auto* game = dynamic_cast<MiniGames::FakeDetector_Minigame::FakeDetectorScripts::FakeDetectorPlayer::Game*>(MiniGameSystemManager::CurrentMiniGameManager.Get());
  ASSERT_NE(game, nullptr);
  auto* player = game->GetComponent<MiniGames::FakeDetector_Minigame::FakeDetectorScripts::FakeDetectorPlayer>();
  ASSERT_NE(player, nullptr);
  MiniGames::FakeDetector_Minigame::FakeDetectorScripts::FakeDetectorPlayer::Options options;
  // The autoplayer has already started a play on this player. This second call with default
  // options must take its place instead of running beside it.
  player->Play(game, options);
  ASSERT_TRUE(AdvanceUntil([&] { return completed.size() >= 1; })) << journal.Joined();
  EXPECT_TRUE(std::any_cast<bool>(completed[0][0]));
  // Two plays running side by side would each handle the shoe, so a count above one would reveal
  // the first still at work.
  EXPECT_EQ(StepCount("autoplay: FakeDetector: shoe turned"), 1u) << "one player's touches only";
  EXPECT_EQ(StepCount("autoplay: FakeDetector: shoe taken"), 1u);
}

TEST_F(AutoplayerTest, DestroyedAutoplayerHoldsNoListenersAndAnswersNothing) {
  Start(Mode::Lose);
  ASSERT_TRUE(AdvanceUntil([&] { return StepCount("autoplay: playing level 1 to lose") == 1; })) << journal.Joined();
  // The counts are compared with their earlier values, so other listeners on the same events don't
  // disturb the check.
  const auto started = MiniGameSystemManager::MiniGameStarted.Count();
  const auto secondChance = UI::Popups::RewardedOptionPopupUI::OnRewardedOptionPopUpOpening.Count();
  const auto levelEnd = UI::Popups::LevelEndPopupUI::OnLevelEndPopUpOpening.Count();
  // Destroys at once instead of at the end of a frame, so the listeners must already be gone on
  // the next lines.
  engine::DestroyImmediate(autoplayer->gameObject());
  autoplayer = nullptr;
  EXPECT_EQ(MiniGameSystemManager::MiniGameStarted.Count(), started - 1);
  EXPECT_EQ(UI::Popups::RewardedOptionPopupUI::OnRewardedOptionPopUpOpening.Count(), secondChance - 1);
  EXPECT_EQ(UI::Popups::LevelEndPopupUI::OnLevelEndPopUpOpening.Count(), levelEnd - 1);
  const auto stepsBefore = steps.size();
  // Raises the events the autoplayer was listening to. A subscription left behind would call into
  // a destroyed object.
  testsupport::RaiseEvent(MiniGameSystemManager::MiniGameStarted, GameData::MiniGameTypes::FakeDetector);
  testsupport::RaiseEvent(UI::Popups::RewardedOptionPopupUI::OnRewardedOptionPopUpOpening);
  testsupport::RaiseEvent(UI::Popups::LevelEndPopupUI::OnLevelEndPopUpOpening);
  // Answers come after a pause, so some time has to pass before their absence means anything.
  Advance(1);
  EXPECT_EQ(steps.size(), stepsBefore) << journal.Joined();
}

TEST_F(AutoplayerTest, RemovedMidPlayLeavesTheGameRunning) {
  Start(Mode::Lose);
  // Waits for the popup to open and removes the autoplayer during its pause, while an answer is
  // still pending.
  ASSERT_TRUE(AdvanceUntil([&] { return !secondChanceOpenedAt.empty(); })) << journal.Joined();
  engine::DestroyImmediate(autoplayer->gameObject());
  autoplayer = nullptr;
  // Nobody answers: the countdown does, and the road goes on.
  ASSERT_TRUE(AdvanceUntil([&] { return completed.size() >= 1; }, 10)) << journal.Joined();
  EXPECT_EQ(StepCount("autoplay: second chance: no thanks"), 0u);
  EXPECT_FALSE(std::any_cast<bool>(completed[0][0]));
  // The index alone may change before the next mini-game exists, so the test also waits for its
  // manager.
  ASSERT_TRUE(AdvanceUntil([&] { return LevelManager::Session.CurrentLevelIndex() == 1 && MiniGameSystemManager::CurrentMiniGameManager; }, 10));
  Advance(3);
  // Level 2 is running, but nobody is left to play it.
  EXPECT_EQ(StepCount("autoplay: playing level 2 to lose"), 0u);

  // The scene itself goes away in the middle of a level.
  engine::DestroyImmediate(root);
  // The root is destroyed, so the pointer must not be used again.
  root = nullptr;
  // Lets frames run without the scene, so that work still pending from the interrupted level would
  // show itself.
  Advance(2);
}

}  // namespace
}  // namespace autoplaytest
