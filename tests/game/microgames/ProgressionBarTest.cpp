// The progression bar over a FakeDetector level: the points shown filled for the level number,
// the point filled at the level's end, the badge played at the end point and counted only
// once the mini-game is gone (stored, and sent with the level), the first opening storing 0,
// a cycle of 1, cycles below -1 opening nothing; a failed level restarted once its closing began
// leaves no badge listener behind, so the won restart counts one badge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/framework/config/GameConfig.h"
#include "game/framework/managers/MiniGameSystemManager.h"
#include "game/microgames/ProgressionSystem/ProgressionSystemMicroGame.h"
#include "platform/engine/SettingsStore.h"
#include "tests/game/microgames/RewardFixture.h"

namespace microgametest {
namespace {

using MicroGames::ProgressionSystemMicroGame;
using MicroGames::ProgressionSystemProgressionPoint;
using MiniGameSystem::Config::GameConfig;
using engine::SettingsStore;

// The tests choose a cycle and a stored level index, then compare the bar's animator states, the
// stored badge count and the journal. The bar is destroyed during the level's end, so tests that
// look at it later hold it in a Ref.
class ProgressionBarTest : public RewardFixture {
 protected:
  // The level number n (0-based index) with the cycle, its bar open with the level.
  ProgressionSystemMicroGame* StartAtLevel(int cycle, int levelIndex) {
    // The cycle and the level index are stored before the game starts, because the bar that opens
    // with the level is built from them.
    GameConfig::SetProgressionCycle(cycle);
    SettingsStore::SetInt("__FISHLEVELSAVEKEY__", levelIndex);
    WatchAnalytics();
    // The badge count when the micro-game finishes and when the level completes.
    MicroGameSystemManager::MicroGameFinished.Subscribe(
        [this](bool) { journal.Add("badges at micro finish " + std::to_string(SettingsStore::GetInt("__PROGRESSION_DATA__", -1))); });
    // This entry marks the moment the mini-game is gone; the tests use it to order the badge count
    // and to show that a restarted level never got there.
    MiniGameSystem::Managers::MiniGameSystemManager::MiniGameFinished.Subscribe(
        [this](MiniGameTypes, const MiniGameSystem::Managers::LevelEndParameters&) { journal.Add("mini-game disposed"); });

    StartShowcase();
    // The result is left unused since some cycles rightly open no bar; callers get null then and
    // check for it.
    AdvanceUntil([this] { return Bar() != nullptr; }, 2);
    return Bar();
  }
  ProgressionSystemMicroGame* Bar() const { return OpenOne<ProgressionSystemMicroGame>(); }
  // The pointers are valid only while the bar lives, so the points are read anew whenever they are
  // needed.
  static std::vector<ProgressionSystemProgressionPoint*> Points(ProgressionSystemMicroGame* bar) {
    std::vector<ProgressionSystemProgressionPoint*> points;
    for (const auto& p : bar->_progressionUI->_progressionBar->Points()) points.push_back(p.Get());
    return points;
  }
  static bool InState(ProgressionSystemProgressionPoint* point, const char* state) {
    return point && point->_animator->GetCurrentAnimatorStateInfo(0).IsName(state);
  }
  // "F" filled from the start, "O" opening or opened now, "." empty.
  static std::string Looks(ProgressionSystemMicroGame* bar) {
    std::string looks;
    for (auto* p : Points(bar))
      looks += InState(p, "StartOpened") ? 'F' : InState(p, "Open") ? 'O' : '.';
    return looks;
  }
  ::testing::AssertionResult EndLevel() {
    auto result = PlayToEnd(true);
    if (!result) return result;
    // The count covers the whole game, so this wait serves the first completed level only; a test
    // that plays a second level waits for 2 itself.
    if (!AdvanceUntil([this] { return journal.Count("level completed") > 0; }, 10))
      return ::testing::AssertionFailure() << "the level never completed: " << journal.Joined();
    return ::testing::AssertionSuccess();
  }
};

TEST_F(ProgressionBarTest, LevelTwelveOfACycleOfFiveFillsItsThirdPointWithoutABadge) {
  // Level index 12 is two full cycles of 5 with 2 left over: points 0 and 1 start filled, and
  // point 2 opens when the level is won.
  auto* bar = StartAtLevel(5, 12);
  ASSERT_TRUE(bar) << journal.Joined();
  engine::Ref<ProgressionSystemMicroGame> ref(bar);
  ASSERT_EQ(Points(bar).size(), 5u);
  EXPECT_TRUE(dynamic_cast<MicroGames::ProgressionSystemBarEndPoint*>(Points(bar).back())) << "the end point last";
  Frames(2);
  EXPECT_EQ(Looks(bar), "FF...");
  EXPECT_EQ(bar->CurrentOpenedPointsCount(), 2);
  ASSERT_TRUE(PlayToEnd(true));
  // The check for a vanished bar comes first because Looks needs a live one.
  ASSERT_TRUE(AdvanceUntil([ref] { return !ref || Looks(ref.Get()) == "FFO.."; }, 3)) << journal.Joined();
  ASSERT_TRUE(AdvanceUntil([this] { return journal.Count("level completed") > 0; }, 10)) << journal.Joined();
  EXPECT_FALSE(ref) << "gone once its point has closed";
  EXPECT_EQ(journal.Count("micro finished false"), 1u);
  // The default of -1 tells a stored 0 from a missing key: the bar's opening stored the 0 and this
  // level added nothing.
  EXPECT_EQ(SettingsStore::GetInt("__PROGRESSION_DATA__", -1), 0);
  EXPECT_EQ(journal.Count("event GD_CollectBadge"), 0u);
}

TEST_F(ProgressionBarTest, LevelFourteenOfACycleOfFiveEarnsTheBadgeOnceTheMiniGameIsGone) {
  // Two badges are stored before the start, so the bar opens already holding them.
  SettingsStore::SetInt("__PROGRESSION_DATA__", 2);
  // Index 14 leaves 4 over two cycles of 5, so four points start filled and the win opens the end
  // point, which earns the badge.
  auto* bar = StartAtLevel(5, 14);
  ASSERT_TRUE(bar) << journal.Joined();
  engine::Ref<ProgressionSystemMicroGame> ref(bar);
  auto* endPoint = dynamic_cast<MicroGames::ProgressionSystemBarEndPoint*>(Points(bar).back());
  ASSERT_TRUE(endPoint);
  EXPECT_EQ(endPoint->_image->sprite, bar->_sprites[2]) << "the badge earned while two are held";
  Frames(2);
  EXPECT_EQ(Looks(bar), "FFFF.");
  ASSERT_TRUE(PlayToEnd(true));
  ASSERT_TRUE(AdvanceUntil([ref] { return !ref || ref->_progressionUI->Achievement(); }, 3)) << journal.Joined();
  // The wait above also ends when the bar is gone, so the bar is checked before its badge is read.
  ASSERT_TRUE(ref);
  auto* badge = ref->_progressionUI->Achievement();
  EXPECT_EQ(badge->_image->sprite, ref->_sprites[2]);
  EXPECT_EQ(journal.Count("micro finished false"), 0u) << "the badge plays first";
  ASSERT_TRUE(AdvanceUntil([this] { return journal.Count("level completed") > 0; }, 10)) << journal.Joined();
  // When the micro-game finishes the count is still 2. It becomes 3 only after the mini-game is
  // gone, so a level that never gets that far earns nothing.
  EXPECT_TRUE(journal.InOrder({"badges at micro finish 2", "mini-game disposed"})) << journal.Joined();
  EXPECT_EQ(SettingsStore::GetInt("__PROGRESSION_DATA__", -1), 3);
  ASSERT_EQ(journal.Count("event GD_CollectBadge"), 1u);
  const auto* event = Event("GD_CollectBadge");
  EXPECT_EQ(event->parameters.value("LevelIndex", -1), 14);
  EXPECT_EQ(event->parameters.value("LevelTag", std::string()), "Aa");
  // BadgeID is the new count, 3, while the picture is chosen by the count before it, 2. The
  // fallback of -1 makes an absent parameter fail the check.
  EXPECT_EQ(event->parameters.value("BadgeID", -1), 3);
  EXPECT_EQ(event->options.value("WithGameProgress", false), true);
}

TEST_F(ProgressionBarTest, ACycleOfOneIsTheEndPointAloneAndEveryLevelEarnsABadge) {
  // With a cycle of 1 nothing is ever left over, whatever the level index, so the end point is due
  // each time.
  auto* bar = StartAtLevel(1, 3);
  ASSERT_TRUE(bar);
  ASSERT_EQ(Points(bar).size(), 1u);
  EXPECT_TRUE(dynamic_cast<MicroGames::ProgressionSystemBarEndPoint*>(Points(bar)[0]));
  ASSERT_TRUE(EndLevel());
  EXPECT_EQ(SettingsStore::GetInt("__PROGRESSION_DATA__", -1), 1);
  // The next level's bar, and its badge.
  ASSERT_TRUE(AdvanceUntil([this] { return Bar() != nullptr && journal.Count("level started") >= 2; }, 20)) << journal.Joined();
  ASSERT_TRUE(PlayToEnd(true));
  ASSERT_TRUE(AdvanceUntil([this] { return journal.Count("level completed") >= 2; }, 10)) << journal.Joined();
  EXPECT_EQ(SettingsStore::GetInt("__PROGRESSION_DATA__", -1), 2);
  EXPECT_EQ(journal.Count("event GD_CollectBadge"), 2u);
}

TEST_F(ProgressionBarTest, TheFirstOpeningStoresNoBadges) {
  // The test means something only if no count has been stored before the bar opens.
  ASSERT_FALSE(SettingsStore::HasKey("__PROGRESSION_DATA__"));
  auto* bar = StartAtLevel(5, 0);
  ASSERT_TRUE(bar);
  EXPECT_TRUE(SettingsStore::HasKey("__PROGRESSION_DATA__"));
  EXPECT_EQ(SettingsStore::GetInt("__PROGRESSION_DATA__", -1), 0);
  EXPECT_EQ(bar->FinishedAchievementCount(), 0);
  EXPECT_EQ(Points(bar).back()->GetComponent<MicroGames::ProgressionSystemBarEndPoint>()->_image->sprite, bar->_sprites[0]);
}

TEST_F(ProgressionBarTest, ABadgeCountPastThePicturesShowsTheLastOne) {
  // The count has to reach past the last picture for the limit to apply; with more than 25
  // pictures this value would no longer test it.
  SettingsStore::SetInt("__PROGRESSION_DATA__", 25);
  auto* bar = StartAtLevel(5, 0);
  ASSERT_TRUE(bar);
  EXPECT_EQ(Points(bar).back()->GetComponent<MicroGames::ProgressionSystemBarEndPoint>()->_image->sprite, bar->_sprites.back());
}

TEST_F(ProgressionBarTest, ARegularPointsClosingEndsTheBarOnce) {
  auto* bar = StartAtLevel(5, 1);
  ASSERT_TRUE(bar);
  engine::Ref<ProgressionSystemMicroGame> ref(bar);
  // Index 1 in a cycle of 5 makes point 1 the one due at the level's end; it is a regular point,
  // not the end point.
  auto* point = Points(bar)[1];
  // The level's end opens point 1; its "Closed" twice deactivates once.
  bar->HandleMicroGameClosing(false);
  // The animation event is raised by hand, so the repeat comes before the bar can be destroyed.
  point->OnAnimEventOccured(ProgressionSystemProgressionPoint::ClosedEvent);
  point->OnAnimEventOccured(ProgressionSystemProgressionPoint::ClosedEvent);
  Frames(2);
  EXPECT_EQ(journal.Count("micro finished false"), 1u) << journal.Joined();
  EXPECT_FALSE(ref);
}

struct CycleCase {
  const char* name;
  int cycle;
  bool opens;
};

class ProgressionCycles : public ProgressionBarTest, public ::testing::WithParamInterface<CycleCase> {};

// Of the three cases -1 behaves like a cycle of 1, while 0 and -3 open no bar. The level itself
// must complete in all of them.
TEST_P(ProgressionCycles, CyclesBelowMinusOneOpenNothing) {
  const auto& c = GetParam();
  auto* bar = StartAtLevel(c.cycle, 14);
  EXPECT_EQ(bar != nullptr, c.opens) << journal.Joined();
  if (bar) {
    EXPECT_EQ(Points(bar).size(), 1u) << "below 2 the bar is its end point";
    EXPECT_EQ(bar->CurrentOpenedPointsCount(), 0);
  }
  ASSERT_TRUE(EndLevel());
  // The default is 0 here, not -1, because without a bar the key may never be written.
  EXPECT_EQ(SettingsStore::GetInt("__PROGRESSION_DATA__", 0), c.opens ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, ProgressionCycles,
                         ::testing::Values(CycleCase{"MinusOnePlaysAsOne", -1, true}, CycleCase{"MinusThree", -3, false},
                                           CycleCase{"Zero", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgressionBarTest, AFailedLevelRestartedAfterItsClosingBeganCountsOneBadgeWhenTheRestartIsWon) {
  auto* bar = StartAtLevel(1, 3);
  ASSERT_TRUE(bar);
  engine::Ref<ProgressionSystemMicroGame> first(bar);
  auto* showcase = dynamic_cast<ShowcaseGame*>(LiveGame());
  ASSERT_NE(showcase, nullptr);
  // The level is lost directly on the game, without the player that would win it.
  showcase->End(false);
  // The restart must fall between the start of the bar's closing and its destruction, so the wait
  // stops at either and the next line rules out the second.
  ASSERT_TRUE(AdvanceUntil([first] { return !first || first->IsClosing(); }, 5)) << journal.Joined();
  ASSERT_TRUE(first) << "still closing when the restart comes";
  Click(scene->canvas.panel->_refreshLevelButton.Get());
  ASSERT_TRUE(AdvanceUntil([this, first] { return !first && Bar() != nullptr && journal.Count("level started") >= 2; }, 10))
      << journal.Joined();
  // The first mini-game never reported its finish, so a listener left by the first bar would still
  // be waiting and would add a second badge when the restart is won.
  EXPECT_EQ(journal.Count("mini-game disposed"), 0u) << "the failed level never finished";
  ASSERT_TRUE(EndLevel());
  // The extra second gives a surplus badge time to show up before the counts are read.
  Advance(1);
  EXPECT_EQ(SettingsStore::GetInt("__PROGRESSION_DATA__", -1), 1);
  EXPECT_EQ(journal.Count("event GD_CollectBadge"), 1u) << journal.Joined();
}

TEST_F(ProgressionBarTest, APauseMidLevelStillEndsWithTheBadge) {
  auto* bar = StartAtLevel(1, 0);
  ASSERT_TRUE(bar);
  Advance(1);
  Pause();
  // Five seconds pass while paused, between the bar's opening and the win; the badge must still be
  // counted exactly once.
  Advance(5);
  Resume();
  ASSERT_TRUE(EndLevel());
  EXPECT_EQ(SettingsStore::GetInt("__PROGRESSION_DATA__", -1), 1);
}

}  // namespace
}  // namespace microgametest
