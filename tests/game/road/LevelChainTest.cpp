// The level chain: ordering, wrap-around, the interstitial gate, skipping unloadable levels,
// the no-connection wait and restarts at every step of the road.
#include <limits>
#include <ostream>

#include <gtest/gtest.h>

#include "game/framework/gamedata/GameDataBase.h"
#include "game/framework/managers/InGameAnalyticsProvider.h"
#include "platform/engine/Application.h"
#include "platform/engine/SettingsStore.h"
#include "tests/game/road/LevelRoadFixture.h"
#include "tests/support/RaiseEvent.h"

namespace roadtest {
namespace {

class LevelChainTest : public LevelRoadFixture {
 protected:
  // The recording starts after the base has set up the fixture and before any test starts the
  // game, so the journal also holds the events of the very first level.
  void SetUp() override {
    LevelRoadFixture::SetUp();
    RecordLevelEvents();
  }
  // Takes out every authored level with this identifier, so that an order naming it finds nothing
  // behind the name. Call it before StartGame, which builds the list.
  void RemoveAuthored(LevelIDs id) {
    std::erase_if(authoredLevels, [id](const auto& level) { return level.LevelID() == id; });
  }
  // One CardSmuggler level with the flags, started; its mini-game asks for a restart. Returns
  // the mini-game that asked.
  RecordingMiniGame* StartAndRestartMiniGame(RecordingMiniGame::Flags flags) {
    // Flags are kept per mini-game type and set before the start, because StartGame creates the
    // instance that they apply to.
    RecordingMiniGame::flagsByType[static_cast<int>(MiniGameTypes::CardSmuggler)] = flags;
    GameConfig::SetLevelOrder({LevelIDs::Ca});
    StartGame();
    auto* first = Live();
    // Null tells the caller that no mini-game started; the tests assert on it before they go on.
    if (!first) return nullptr;
    first->RestartMiniGame();
    Frames(3);
    // After a reload this object has been disposed, so callers may compare the pointer with Live()
    // but must not call through it.
    return first;
  }
};

// Four identifiers give three levels: Bb has no authored level and is dropped without leaving a
// gap, while the second Ca gets an entry of its own.
TEST_F(LevelChainTest, OrderSkipsUnknownIdentifiersAndRepeatsDuplicates) {
  RemoveAuthored(LevelIDs::Bb);
  GameConfig::SetLevelOrder({LevelIDs::Ca, LevelIDs::Bb, LevelIDs::Ab, LevelIDs::Ca});
  StartGame();
  const auto& levels = levelManager->Levels();
  ASSERT_EQ(levels.size(), 3u);
  EXPECT_EQ(levels[0].LevelID(), LevelIDs::Ca);
  EXPECT_EQ(levels[1].LevelID(), LevelIDs::Ab);
  EXPECT_EQ(levels[2].LevelID(), LevelIDs::Ca);
}

// With nothing left in the list the chain ends before a session exists, so no level event is
// raised either.
TEST_F(LevelChainTest, OrderNamingNoAuthoredLevelStopsWithNoLevelsFound) {
  ExpectErrors();
  RemoveAuthored(LevelIDs::Bb);
  GameConfig::SetLevelOrder({LevelIDs::Bb});
  StartGame();
  EXPECT_TRUE(log.ContainsError("No Levels Found!"));
  EXPECT_FALSE(LevelManager::Session.HasValue());
  EXPECT_EQ(Live(), nullptr);
  EXPECT_EQ(journal.Count("level data loaded"), 0u);
}

// The saved index 40 is kept as it is and only the lookup wraps: 40 % 32 = 8 with the built-in
// list of 32 levels.
TEST_F(LevelChainTest, SavedIndexBeyondTheListWrapsOntoIt) {
  engine::SettingsStore::SetInt(GameData::GameDataBase::LEVELKEY, 40);
  StartGame();
  ASSERT_TRUE(LevelManager::Session.HasValue());
  EXPECT_EQ(LevelManager::Session.CurrentLevelIndex(), 40);
  EXPECT_EQ(LevelManager::Session.ModdedLevelIndex(), 8);
  EXPECT_EQ(LevelManager::Session.CurrentLevelID(), levelManager->Levels()[8].LevelID());
  ASSERT_NE(Live(), nullptr);
  EXPECT_EQ(Live()->GameType(), levelManager->Levels()[8].MiniGameType());
}

// The level number is the index plus one, so it reaches the int limit while the index is still one
// below. From there neither may grow, as another increment would overflow.
TEST_F(LevelChainTest, TheLevelNumberStopsAtTheIntLimitAndTheStoredIndexNeverGoesBack) {
  constexpr int Max = std::numeric_limits<int>::max();
  engine::SettingsStore::SetInt(GameData::GameDataBase::LEVELKEY, Max - 1);
  engine::SettingsStore::SetInt(RateUsManager::AttemptCountKey, Max - 1);
  tikTokKeys = std::make_shared<TikTokEventKeyHolder>();
  // The key is tied to the last possible level number. Both completions below carry that number,
  // the first from index Max - 1 and the second from index Max, so the key is reported twice.
  tikTokKeys->Pairs = {{Max, "last level"}};
  StartGame();
  ASSERT_EQ(LevelManager::Session.CurrentLevelIndex(), Max - 1);
  EXPECT_EQ(InGameAnalyticsProvider::GetCurrentLevelIndex(), Max);
  // The first pass takes the stored index from Max - 1 to Max, and the second completes a level at
  // the limit and has to stay there.
  for (int level = 0; level < 2; ++level) {
    ASSERT_NE(Live(), nullptr);
    Live()->FinishMiniGame(true, 0);
    Advance(1.0);
    EXPECT_EQ(GameData::GameDataManager::CurrentLevel(), Max) << "level " << level;
    levelManager->LoadNextLevel();
    Frames(3);
    EXPECT_EQ(LevelManager::Session.CurrentLevelIndex(), Max) << "level " << level;
    EXPECT_EQ(InGameAnalyticsProvider::GetCurrentLevelIndex(), Max) << "level " << level;
    // The level played is still found by wrapping: 2147483647 % 32 = 31, the last of the built-in
    // levels.
    EXPECT_EQ(LevelManager::Session.ModdedLevelIndex(), Max % static_cast<int>(levelManager->Levels().size()));
  }
  EXPECT_EQ(engine::SettingsStore::GetInt(RateUsManager::AttemptCountKey, 0), Max) << "the rate-us counter stops at the limit too";
  EXPECT_EQ(attributionKeys, (std::vector<std::string>{"last level", "last level"})) << "the key of the last level number";
}

// ---- the gate ----

struct GateCase {
  const char* name;
  bool inGap;
  bool ready;
  // The test knows "hidden" and "failed"; another word would raise nothing.
  std::vector<std::string> closings;  // raised after the request, in order
  // 1 where the gate lets the action through within the call, 0 where it has to wait for a
  // closing.
  int runsBeforeClosing;
};
void PrintTo(const GateCase& c, std::ostream* out) { *out << c.name; }

// Built on the plain road fixture and without StartGame: the gate is a static function and is
// tried here without a level chain around it.
class InterstitialGateTest : public LevelRoadFixture, public ::testing::WithParamInterface<GateCase> {};

TEST_P(InterstitialGateTest, RunsOnceAtOnceOrAfterTheInterstitialHasGone) {
  const auto& c = GetParam();
  // Both answers are set before the call, as the gate decides inside it whether to run the action
  // or wait.
  interstitialInGap = c.inGap;
  interstitialReady = c.ready;
  int runs = 0;
  LevelManager::ContinueWithInterstitial([&] { ++runs; });
  EXPECT_EQ(runs, c.runsBeforeClosing);
  EXPECT_EQ(interstitialRequests, 1) << "an interstitial is requested in every case";
  for (const auto& closing : c.closings) {
    if (closing == "hidden") RaiseHidden();
    if (closing == "failed") RaiseDisplayFailed();
  }
  EXPECT_EQ(runs, 1);
  // Both events are raised once more in every case. Whichever of them ended the wait must have
  // removed the listener of the other as well, or a later interstitial would run this action
  // again.
  RaiseHidden();
  RaiseDisplayFailed();
  EXPECT_EQ(runs, 1) << "the waiting listeners are gone";
}

// Of the four combinations only ready and out of the gap makes the action wait. The last case
// raises both events after one request, and the second must not run the action again.
INSTANTIATE_TEST_SUITE_P(
    GapAndReadiness, InterstitialGateTest,
    ::testing::Values(GateCase{"InGapNotReady", true, false, {}, 1}, GateCase{"InGapReady", true, true, {}, 1},
                      GateCase{"OutOfGapNotReady", false, false, {}, 1},
                      GateCase{"ReadyThenHidden", false, true, {"hidden"}, 0},
                      GateCase{"ReadyThenDisplayFailed", false, true, {"failed"}, 0},
                      GateCase{"ReadyThenDisplayFailedThenHidden", false, true, {"failed", "hidden"}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelChainTest, FirstLevelWaitsBehindAReadyInterstitial) {
  interstitialReady = true;
  StartGame();
  EXPECT_EQ(journal.Count("level data loaded"), 0u);
  // A failed display opens the gate just as a closed interstitial does. The hidden event right
  // after it must not load the level a second time, hence the count of exactly one.
  RaiseDisplayFailed();
  RaiseHidden();
  Frames(3);
  EXPECT_EQ(journal.Count("level data loaded"), 1u);
  EXPECT_NE(Live(), nullptr);
}

// A restart passes two gates: one before the level loads and another, requested once the level has
// started, before its start is reported. The first level goes through both at once because no
// interstitial is ready yet.
TEST_F(LevelChainTest, LevelStartIsReportedAfterTheStartedLevelsInterstitialHasGone) {
  StartGame();
  ASSERT_NE(Live(), nullptr);
  EXPECT_TRUE(journal.InOrder({"level data loaded", "mini-game started", "level session started",
                               "level start reported", "interstitial requested"}));
  // Cleared so that the counts below belong to the restarted level alone.
  journal.Clear();
  interstitialReady = true;
  testsupport::RaiseEvent(GamePanelUI::RestartLevelClicked);
  // Closes the interstitial that holds back the load; the level then starts and waits behind its
  // own.
  RaiseHidden();
  Frames(3);
  EXPECT_EQ(journal.Count("level start reported"), 0u) << "waits for the interstitial of this level";
  RaiseDisplayFailed();
  EXPECT_EQ(journal.Count("level start reported"), 1u);
  RaiseHidden();
  EXPECT_EQ(journal.Count("level start reported"), 1u);
}

// ---- skipping ----

TEST_F(LevelChainTest, InvalidTemplateAddressIsReportedAndTheNextLevelLoadsAsARestart) {
  ExpectErrors();
  GameConfig::SetLevelOrder({LevelIDs::Ca, LevelIDs::Ab});
  // Ca is a CardSmuggler level, so the first level of the order fails and Ab, which is a
  // FakeDetector level, is the next to try.
  MakeTemplateAddressInvalid(MiniGameTypes::CardSmuggler);
  StartGame(6);
  EXPECT_TRUE(log.Contains("Address of minigame is not valid"));
  EXPECT_TRUE(log.Contains("NO COMPATIBLE MINI GAME, ABORTING!!"));
  const auto events = AnalyticsNamed("CG_MGS_NoMinigame_Exception");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].data["LevelIndex"], 0);
  EXPECT_EQ(events[0].data["LevelTag"], "Ca");
  EXPECT_TRUE(events[0].options.is_null()) << "no options";
  // The level after the skipped one is announced as a restart, although the player asked for none.
  EXPECT_EQ(journal.Count("level data loaded (restart)"), 1u);
  EXPECT_EQ(LevelManager::Session.CurrentLevelIndex(), 1);
  ASSERT_NE(Live(), nullptr);
  EXPECT_EQ(Live()->GameType(), MiniGameTypes::FakeDetector);
}

// Here the template loads but holds no mini-game. Unlike the invalid address, which sends its
// event without options, this path sends WithGameProgress, and the session that follows belongs to
// Ab.
TEST_F(LevelChainTest, TemplateWithoutMiniGameIsReportedWithGameProgressAndLeavesNoSession) {
  ExpectErrors();
  GameConfig::SetLevelOrder({LevelIDs::Ca, LevelIDs::Ab});
  MakeTemplateWithoutManager(MiniGameTypes::CardSmuggler);
  StartGame(6);
  const auto events = AnalyticsNamed("CG_MGS_NoMinigame_Exception");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].data["LevelTag"], "Ca");
  EXPECT_EQ(events[0].options["WithGameProgress"], true);
  EXPECT_EQ(journal.Count("level data loaded"), 0u) << "the skipped level raised nothing";
  EXPECT_EQ(journal.Count("level data loaded (restart)"), 1u);
  EXPECT_EQ(LevelManager::Session.CurrentLevelID(), LevelIDs::Ab);
}

TEST_F(LevelChainTest, TwoBadTemplatesInARowAreBothSkipped) {
  ExpectErrors();
  GameConfig::SetLevelOrder({LevelIDs::Ca, LevelIDs::Da, LevelIDs::Ab});
  MakeTemplateWithoutManager(MiniGameTypes::CardSmuggler);
  MakeTemplateAddressInvalid(MiniGameTypes::TapeMeasure);
  // Each skip costs further frames, so more are run here than for a single bad level. The index
  // goes 0, 1, 2, with one exception event for each of the first two.
  StartGame(8);
  EXPECT_EQ(AnalyticsNamed("CG_MGS_NoMinigame_Exception").size(), 2u);
  EXPECT_EQ(LevelManager::Session.CurrentLevelIndex(), 2);
  ASSERT_NE(Live(), nullptr);
  EXPECT_EQ(Live()->GameType(), MiniGameTypes::FakeDetector);
}

// The index wraps round the list, so without a stop the skipping would go on for ever. Three
// levels give three exception events, one for each, and then the error.
TEST_F(LevelChainTest, AListOfOnlyBadTemplatesStopsAfterOneCycle) {
  ExpectErrors();
  GameConfig::SetLevelOrder({LevelIDs::Ca, LevelIDs::Da, LevelIDs::Cb});
  MakeTemplateWithoutManager(MiniGameTypes::CardSmuggler);
  MakeTemplateAddressInvalid(MiniGameTypes::TapeMeasure);
  // Thirty frames are far more than one cycle needs, so a second cycle would show up as extra
  // events.
  StartGame(30);
  EXPECT_TRUE(log.ContainsError(LevelManager::NoLoadableLevelError));
  EXPECT_EQ(AnalyticsNamed("CG_MGS_NoMinigame_Exception").size(), 3u);
  EXPECT_EQ(Live(), nullptr);
}

// A failed load is not treated like a bad template: the chain stops at Ca, and Ab, which could be
// loaded, is not tried.
TEST_F(LevelChainTest, FailedTemplateLoadStopsTheChain) {
  ExpectErrors();
  GameConfig::SetLevelOrder({LevelIDs::Ca, LevelIDs::Ab});
  engine::Assets::SetLoadFailure(TemplateAddress(static_cast<int>(MiniGameTypes::CardSmuggler)), true);
  StartGame(8);
  EXPECT_TRUE(log.ContainsError("Loading asset from reference was not succeded!"));
  EXPECT_EQ(Live(), nullptr);
  EXPECT_EQ(journal.Count("level data loaded (restart)"), 0u);
}

// ---- no connection ----

TEST_F(LevelChainTest, NoConnectionHoldsTheLevelStartBehindThePopup) {
  // Set before the start, so the very first level meets the missing connection.
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  StartGame();
  ASSERT_NE(Live(), nullptr) << "the level runs behind the popup";
  EXPECT_TRUE(noConnectionPopup->IsOpen());
  EXPECT_EQ(journal.Count("level start reported"), 0u);
  // Both the level start report and the interstitial that goes with it wait behind the popup. The
  // number of requests so far is kept to show that exactly one more comes once the connection is
  // back.
  const int requests = interstitialRequests;
  // Frames alone do not close the popup; only the changed reachability does, within the two frames
  // given below.
  Frames(5);
  EXPECT_TRUE(noConnectionPopup->IsOpen());
  engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  Frames(2);
  EXPECT_FALSE(noConnectionPopup->IsOpen());
  EXPECT_EQ(journal.Count("level start reported"), 1u);
  EXPECT_EQ(interstitialRequests, requests + 1);
}

// ---- completion ----

TEST_F(LevelChainTest, CompletedLevelOpensTheLevelEndPopupAndBanksOnceAndMarksTheGamePlayed) {
  RecordingMiniGame::flagsByType[static_cast<int>(MiniGameTypes::CardSmuggler)].endGameScore = 25;
  // Both levels belong to the same mini-game, so completing Ca also marks the game as played for
  // Cb, which the last line checks.
  GameConfig::SetLevelOrder({LevelIDs::Ca, LevelIDs::Cb});
  StartGame();
  EXPECT_FALSE(LevelManager::Session.HasPlayedThisMiniGameBefore());
  const int saved = GameData::GameDataManager::Score();
  Live()->FinishMiniGame(true, 0);
  // One second takes the run past the freeze-frame hold, after which the level is completed and
  // the score banked.
  Advance(1.0);
  ASSERT_EQ(completed.size(), 1u);
  EXPECT_EQ(popups.back(), "LevelCompletePopup");
  EXPECT_EQ(GameData::GameDataManager::Score(), saved + 25);
  EXPECT_EQ(GameData::GameDataManager::CurrentLevel(), 1);
  EXPECT_EQ(engine::SettingsStore::GetInt("MiniGamePlayed_C", 0), 1);
  levelManager->LoadNextLevel();
  Frames(3);
  EXPECT_EQ(LevelManager::Session.CurrentLevelIndex(), 1);
  EXPECT_TRUE(LevelManager::Session.HasPlayedThisMiniGameBefore());
}

// ---- restarts at every step ----

enum class RestartStep { BeforeFirstLoad, DuringLoad, DuringPlay, DuringFinishDelay, DuringFreezeFrame };

struct RestartCase {
  const char* name;
  RestartStep step;
};
void PrintTo(const RestartCase& c, std::ostream* out) { *out << c.name; }

// Derives from LevelChainTest and not from the plain fixture because the checks count level events
// in the journal.
class RestartAtEveryStepTest : public LevelChainTest, public ::testing::WithParamInterface<RestartCase> {};

// Each case brings the first level to one point of its life and restarts it there. The common part
// at the end then completes the level that is left, and has to find one mini-game, one completion
// and one score.
TEST_P(RestartAtEveryStepTest, NeverCrashesNorBanksTwice) {
  const auto step = GetParam().step;
  RecordingMiniGame::flagsByType[static_cast<int>(MiniGameTypes::CardSmuggler)].endGameScore = 10;
  GameConfig::SetLevelOrder({LevelIDs::Ca, LevelIDs::Cb});
  // A ready interstitial keeps the first level behind the gate, so the restart comes before its
  // load has begun.
  if (step == RestartStep::BeforeFirstLoad) interstitialReady = true;
  // Six frames of loading outlast StartGame, so no mini-game is live yet when the restart comes.
  if (step == RestartStep::DuringLoad)
    engine::Assets::SetLoadDelayFrames(TemplateAddress(static_cast<int>(MiniGameTypes::CardSmuggler)), 6);
  StartGame();
  switch (step) {
    case RestartStep::BeforeFirstLoad:
      testsupport::RaiseEvent(GamePanelUI::RestartLevelClicked);
      // Cleared before the closing is raised, so that the interstitial asked for at the level's
      // start does not hold anything back.
      interstitialReady = false;
      RaiseHidden();
      Frames(3);
      break;
    case RestartStep::DuringLoad:
      ASSERT_EQ(Live(), nullptr);
      testsupport::RaiseEvent(GamePanelUI::RestartLevelClicked);
      // More than the six frames of the delayed load, so a load left over from before the restart
      // would have finished too and shown itself as a second mini-game.
      Frames(8);
      break;
    case RestartStep::DuringPlay:
      testsupport::RaiseEvent(GamePanelUI::RestartLevelClicked);
      Frames(3);
      break;
    case RestartStep::DuringFinishDelay:
      // The finish is due after 1 s and the restart comes at 0.5 s. The further second below runs
      // past the old due time, when a finish that was still pending would complete the level.
      Live()->FinishMiniGame(true, 1.0f);
      Advance(0.5);
      testsupport::RaiseEvent(GamePanelUI::RestartLevelClicked);
      Frames(3);
      Advance(1.0);
      break;
    case RestartStep::DuringFreezeFrame:
      Live()->FinishMiniGame(true, 0);
      // The level end is reported before the freeze-frame hold and the completion comes after it.
      // The two checks below make sure the restart falls between them.
      Frames(2);
      ASSERT_EQ(journal.Count("level end reported"), 1u) << "the freeze-frame hold is under way";
      ASSERT_EQ(completed.size(), 0u);
      testsupport::RaiseEvent(GamePanelUI::RestartLevelClicked);
      Frames(3);
      Advance(1.0);
      break;
  }
  // Before a mini-game is live there is no running level to restart, so the first two cases go on
  // to load the level and raise no restart event.
  const bool restarted = step != RestartStep::BeforeFirstLoad && step != RestartStep::DuringLoad;
  EXPECT_EQ(journal.Count("level restarted"), restarted ? 1u : 0u);
  EXPECT_EQ(completed.size(), 0u) << "no level was completed by the restart";
  ASSERT_NE(Live(), nullptr);
  EXPECT_EQ(engine::Engine::Instance().scene().FindObjectOfType<RecordingMiniGame>(), Live()) << "one live mini-game";
  // Read after the restart, so the difference of 10 is the one score banked by the final
  // completion.
  const int saved = GameData::GameDataManager::Score();
  Live()->FinishMiniGame(true, 0);
  Advance(1.0);
  EXPECT_EQ(completed.size(), 1u);
  EXPECT_EQ(GameData::GameDataManager::Score() - saved, 10);
  EXPECT_EQ(GameData::GameDataManager::CurrentLevel(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, RestartAtEveryStepTest,
    ::testing::Values(RestartCase{"BeforeFirstLoad", RestartStep::BeforeFirstLoad},
                      RestartCase{"DuringLoad", RestartStep::DuringLoad},
                      RestartCase{"DuringPlay", RestartStep::DuringPlay},
                      RestartCase{"DuringFinishDelay", RestartStep::DuringFinishDelay},
                      RestartCase{"DuringFreezeFrame", RestartStep::DuringFreezeFrame}),
    [](const auto& info) { return std::string(info.param.name); });

// With the fail screen flag the mini-game's own request goes through the level manager: the level
// is announced as a restart, loaded again and played by a new instance.
TEST_F(LevelChainTest, SecondChanceRetryDisposesAndReloadsTheLevel) {
  auto* first = StartAndRestartMiniGame({.failScreen = true});
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(journal.Count("level restarted"), 1u);
  EXPECT_EQ(journal.Count("level data loaded (restart)"), 1u);
  ASSERT_NE(Live(), nullptr);
  EXPECT_NE(Live(), first);
}

// A mini-game that restarts by itself is still reported as restarted but keeps its instance, and
// no level data is loaded. The restart button of the game panel does not go that way and reloads
// the level even for such a game.
TEST_F(LevelChainTest, OwnRestartSystemKeepsItsMiniGameOnItsOwnRestartOnly) {
  auto* first = StartAndRestartMiniGame({.ownRestart = true});
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(journal.Count("level restarted"), 1u);
  EXPECT_EQ(Live(), first) << "its own restart keeps it";
  EXPECT_EQ(journal.Count("level data loaded (restart)"), 0u);
  testsupport::RaiseEvent(GamePanelUI::RestartLevelClicked);
  Frames(3);
  EXPECT_EQ(journal.Count("level data loaded (restart)"), 1u);
  ASSERT_NE(Live(), nullptr);
  EXPECT_NE(Live(), first) << "a reload disposes it first";
  EXPECT_EQ(engine::Engine::Instance().scene().FindObjectOfType<RecordingMiniGame>(), Live());
}

TEST_F(LevelChainTest, ScoresReachTheSessionAndTheirEvents) {
  GameConfig::SetLevelOrder({LevelIDs::Ca});
  StartGame();
  std::vector<int> scored;
  LevelManager::Scored.Subscribe([&](int amount, const GameData::FeedbackTypeList&) { scored.push_back(amount); });
  // The amounts of this event are recorded with 1000 added, so one list shows both the order and
  // the source: the 7 arrives as 1007 and cannot be taken for a mini-game's score.
  LevelManager::NonMiniGameRelatedScoreUpdated.Subscribe(
      [&](int amount, const GameData::FeedbackTypeList&) { scored.push_back(1000 + amount); });
  const int before = LevelManager::Session.Score();
  Live()->GainScore(5, {});
  testsupport::RaiseEvent(GameData::GameDataManager::RealScoreUpdated, 7, {});
  Live()->GainSecondaryScore(3);
  // Both kinds of score add up in the session, 5 + 7 = 12, while the secondary 3 is counted apart
  // and raises neither event.
  EXPECT_EQ(LevelManager::Session.Score(), before + 12);
  EXPECT_EQ(LevelManager::Session.SecondaryScore(), 3);
  EXPECT_EQ(scored, (std::vector<int>{5, 1007}));
}

}  // namespace
}  // namespace roadtest
