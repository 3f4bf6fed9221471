// The level road through the real screens: a level won leads through the level-complete
// popup, which closes by itself, to the next level; a level lost with a fail screen opens the
// second-chance popup, whose rewarded result restarts the mini-game or ends the level failed.
#include <gtest/gtest.h>

#include "game/framework/gamedata/MiniGameTypes.h"
#include "platform/engine/SettingsStore.h"
#include "tests/game/road/LevelRoadFixture.h"
#include "tests/game/ui/ScreensFixture.h"

namespace screentest {
namespace {

using roadtest::RecordingMiniGame;

// Runs the level chain of LevelRoadFixture against the real screens: Live() is the running
// mini-game, journal holds the order of events, and panel, levelEnd and retryPopup come from
// ScreenScene.
class ScreensRoadTest : public roadtest::LevelRoadFixture, public ScreenScene {
 protected:
  void SetUp() override {
    // The base set-up runs first; the level order, flags and video binding are then in place
    // before RaiseRemoteConfig, so the first level starts with them.
    LevelRoadFixture::SetUp();
    ScreenCalls::Unbind();  // the real screens, through the game's screen manager
    com::quillop::sdk::FunctionBinder::Bind("MediationQ_IsRewardedAdReady", [] { return true; });
    RecordLevelEvents();
    const auto type = GameData::MiniGameTypeOfGameCode(GameData::GameCode(GameData::LevelIDs::Cb)).value();
    RecordingMiniGame::flagsByType[static_cast<int>(type)].failScreen = true;
    RecordingMiniGame::flagsByType[static_cast<int>(type)].endGameScore = 25;
    // Three levels are needed: the failed run of SecondChanceRoadTest ends at index 2.
    Config::GameConfig::SetLevelOrder({GameData::LevelIDs::Ca, GameData::LevelIDs::Cb, GameData::LevelIDs::Cc});
    RaiseRemoteConfig();
    {
      engine::BuildScope scope;
      CreateRoot();
      BuildScreens(root);
    }
    Frames(4);
  }
  void TearDown() override {
    // The flags are static and would carry over into the next test.
    RecordingMiniGame::flagsByType.clear();
    LevelRoadFixture::TearDown();
    UIManager::ResetRecords();
  }
  // The placement is the name of the running mini-game's type, so it must be read while that
  // mini-game is live.
  std::string Placement() const { return std::string(GameData::ToString(Live()->GameType())); }
};

TEST_F(ScreensRoadTest, WonLevelLeadsThroughTheLevelCompletePopupToTheNextLevel) {
  ASSERT_NE(Live(), nullptr);
  EXPECT_TRUE(panel->IsOpen());
  EXPECT_EQ(panel->_levelText->text, "LEVEL 1");
  const int saved = GameData::GameDataManager::Score();
  Live()->FinishMiniGame(true, 0);
  // Polls frame by frame, at most 240 times, so a popup that does not open fails the assert below
  // instead of hanging the test.
  for (int i = 0; i < 240 && !levelEnd->IsOpen(); ++i) Frames(1);
  ASSERT_TRUE(levelEnd->IsOpen());
  EXPECT_EQ(GameData::GameDataManager::Score(), saved + 25);
  // The next level is stored while the popup is still open; the session's own index is checked
  // after it has closed.
  EXPECT_EQ(GameData::GameDataManager::CurrentLevel(), 1);
  // No button is pressed: opening plus closing time, with 0.2 s to spare, must be enough for the
  // popup to go.
  Advance(UI::ScreenAnimations::OpeningSeconds + UI::ScreenAnimations::ClosingSeconds + 0.2);
  Frames(4);
  EXPECT_FALSE(levelEnd->IsOpen());
  EXPECT_EQ(LevelManager::Session.CurrentLevelIndex(), 1);
  EXPECT_EQ(panel->_levelText->text, "LEVEL 2");
  EXPECT_TRUE(panel->_hideableObjects->activeSelf()) << "the menu is back for the next level";
  // Three more seconds give a second, unwanted load time to show up; the count of 2 is the first
  // level and the next one.
  Advance(3);
  EXPECT_EQ(journal.Count("level data loaded"), 2u) << "the next level is loaded exactly once";
  EXPECT_TRUE(journal.InOrder({"level data loaded", "mini-game started", "level session started", "level start reported",
                               "level end reported", "mini-game finished", "level session completed",
                               "interstitial requested", "level data loaded", "mini-game started", "level session started"}));
}

class SecondChanceRoadTest : public ScreensRoadTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SecondChanceRoadTest, RewardedResultRestartsOrEndsTheLevelFailed) {
  const bool watched = GetParam();
  // Wins the first level to reach index 1. This win is the first entry in completed, hence the
  // sizes 1 and 2 expected below.
  Live()->FinishMiniGame(true, 0);
  Advance(2);
  Frames(4);
  ASSERT_EQ(LevelManager::Session.CurrentLevelIndex(), 1);
  const int bankedBefore = GameData::GameDataManager::Score();

  Live()->OpenRewardedPopup();
  ASSERT_TRUE(retryPopup->IsOpen());
  auto* variant = retryPopup->CurrentVariant();
  // Presses are ignored until the opening has played, so the click has to wait for it.
  Advance(UI::ScreenAnimations::OpeningSeconds + 0.05);
  variant->_retryButton->Click();
  EXPECT_EQ(rewardedRequests, std::vector<std::string>{Placement()});
  EXPECT_FALSE(variant->_retryButton->enabled());
  Advance(1);
  EXPECT_TRUE(retryPopup->IsOpen()) << "waits with both buttons off for the result";
  EXPECT_FALSE(variant->_noThanksButton->enabled());

  // The result carries the same placement as the request, and the popup must close within this
  // call, before another frame runs.
  RaiseRewarded(Placement(), watched);
  EXPECT_FALSE(retryPopup->IsOpen());
  Advance(1.5);
  Frames(4);
  if (watched) {
    EXPECT_EQ(journal.Count("level data loaded (restart)"), 1u);
    EXPECT_EQ(LevelManager::Session.CurrentLevelIndex(), 1) << "the same level again";
    // A restart reports no completion; the one entry is still the earlier win.
    EXPECT_EQ(completed.size(), 1u);
  } else {
    ASSERT_EQ(completed.size(), 2u);
    EXPECT_FALSE(std::any_cast<bool>(completed.back()[0]));
    EXPECT_EQ(GameData::GameDataManager::CurrentLevel(), 2) << "the next level is stored after a failure too";
    // A failed level banks nothing, so the score is the one read before the popup opened.
    EXPECT_EQ(GameData::GameDataManager::Score(), bankedBefore);
    Advance(2);
    Frames(4);
    EXPECT_EQ(LevelManager::Session.CurrentLevelIndex(), 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Results, SecondChanceRoadTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Watched" : "NotWatched"; });

}  // namespace
}  // namespace screentest
