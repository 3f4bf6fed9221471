// The toolset over the showcase (three rewarded items, its game code among the games with a
// toolset), open for the whole level: each slot's look by its item's status, picking a slot,
// buying slot 1 with and without the money, slot 2's video watched, not watched or missing,
// the price tag following the money, and its closing with the mini-game (faster when forced).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/framework/config/GameConfig.h"
#include "game/microgames/Toolset/ToolsetMicroGame.h"
#include "platform/engine/Time.h"
#include "sdk/core/binder/FunctionBinder.h"
#include "tests/game/microgames/RewardFixture.h"

namespace microgametest {
namespace {

using MicroGames::ToolsetMicroGame;
using MiniGameSystem::Config::GameConfig;
namespace ps = platform::services;
namespace sdk = com::quillop::sdk;

class ToolsetTest : public RewardFixture {
 protected:
  // The base set-up runs first, then the showcase's game code is listed among those with a
  // toolset. All tests here rely on that list being set before they start a level.
  void SetUp() override {
    RewardFixture::SetUp();
    GameConfig::SetToolsetUsingGames({"A"});
  }
  // The toolset opened with the level.
  ToolsetMicroGame* StartWithToolset(int money = 0) {
    // Money goes into the settings before the start, so the toolset opens with it. The wait's
    // result is not checked here: if no toolset opens within 2 s the caller gets null, which is
    // why the tests assert the pointer first.
    engine::SettingsStore::SetInt("__SCORESAVEKEY__", money);
    StartShowcase();
    AdvanceUntil([this] { return Toolset() != nullptr; }, 2);
    return Toolset();
  }
  ToolsetMicroGame* Toolset() const { return OpenOne<ToolsetMicroGame>(); }

  // Per slot: "L" lock and tag shown with the regular frame, "U" no lock with the regular
  // frame, "S" no lock with the selected frame.
  static std::string Looks(ToolsetMicroGame* t) {
    // One letter per slot, so a fresh toolset reads "SLL". States that must not occur also end up
    // in the string: "?" for a locked slot with the selected frame, or a sentence when lock and
    // tag disagree. Either fails the comparison and names the problem.
    std::string looks;
    for (int slot = 0; slot < ToolsetMicroGame::SlotCount; ++slot) {
      const auto i = static_cast<std::size_t>(slot);
      // A slot without a lock object counts as unlocked. Slot 0 is such a slot.
      const bool lock = t->_locks[i] && t->_locks[i]->gameObject()->activeSelf();
      const bool tag = t->_tags[i] && t->_tags[i]->gameObject()->activeSelf();
      const auto frame = t->_selectedFrameRenderers[i]->color;
      const bool selected = frame == t->_selectedColor;
      if (lock != tag) return "lock and tag differ at slot " + std::to_string(slot);
      looks += lock ? (selected ? "?" : "L") : (selected ? "S" : "U");
    }
    return looks;
  }
  // Uses the status value as an index into the letters, so their order must follow the order of
  // the enum. S, U and L mean the same as in Looks, which lets a test expect one string from both
  // the stored statuses and the visuals.
  static std::string Statuses() {
    std::string s;
    for (int item = 0; item < 3; ++item) s += "SULN"[static_cast<int>(Status(item))];
    return s;
  }
  // Takes an animator rather than the toolset because there are two to ask about: the toolset's
  // own and the one for the rewarded slot.
  static bool InState(engine::Animator* animator, const char* state) {
    return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
  }
  // A slot pressed, and the frames for the tap to land.
  void PressSlot(engine::Button* slot) {
    Click(slot);
    Frames(5);
  }
  int selectionChanges = 0;
  // Call it once, after the toolset has opened, so that only later picks are counted. A second
  // call would add a second subscriber and count each pick twice.
  void CountSelections() {
    GameDataManager::SelectedObjectChanged.Subscribe([this] { ++selectionChanges; });
  }
};

struct LookCase {
  const char* name;
  ItemStatus statuses[3];
  const char* looks;
};

class ToolsetLooks : public ToolsetTest, public ::testing::WithParamInterface<LookCase> {};

// The statuses are stored before the level starts, so this checks what the toolset shows on
// opening, not how it reacts to a change.
TEST_P(ToolsetLooks, EachSlotShowsItsItemsStatus) {
  const auto& c = GetParam();
  for (int item = 0; item < 3; ++item) StoreStatus(item, c.statuses[item]);
  auto* toolset = StartWithToolset();
  ASSERT_TRUE(toolset) << journal.Joined();
  EXPECT_EQ(Looks(toolset), c.looks);
  // Slot and picture share an index here, unlike the item offers, where item 2 shows entry 1.
  for (int slot = 0; slot < 3; ++slot)
    EXPECT_EQ(toolset->_rewardedObjectImages[static_cast<std::size_t>(slot)]->sprite,
              Showcase()->RewardedObjectSprites()[static_cast<std::size_t>(slot)])
        << "slot " << slot << " shows entry " << slot;
  EXPECT_FALSE(toolset->_locks[0]) << "the default slot has no lock";
}

// Each row has exactly one selected item, placed in a different slot across the rows, with the
// others owned or locked.
INSTANTIATE_TEST_SUITE_P(
    Table, ToolsetLooks,
    ::testing::Values(LookCase{"Fresh", {ItemStatus::Selected, ItemStatus::Lock, ItemStatus::Lock}, "SLL"},
                      LookCase{"BoughtAndSelected", {ItemStatus::Unlock, ItemStatus::Selected, ItemStatus::Lock}, "USL"},
                      LookCase{"AllOwnedVideoSelected", {ItemStatus::Unlock, ItemStatus::Unlock, ItemStatus::Selected}, "UUS"},
                      LookCase{"VideoOwned", {ItemStatus::Selected, ItemStatus::Lock, ItemStatus::Unlock}, "SLU"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolsetTest, ItOpensWithTheLevelOverTheMiniGameAndStays) {
  auto* toolset = StartWithToolset();
  ASSERT_TRUE(toolset);
  // Either order is accepted: the toolset must open with the level but need not come before or
  // after it.
  EXPECT_TRUE(journal.InOrder({"micro started Toolset", "level started"}) ||
              journal.InOrder({"level started", "micro started Toolset"}));
  // Unlike the item offers, the toolset leaves time running, since the level is played underneath
  // it.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(LiveGame()->gameObject()->activeSelf());
  Advance(5);
  EXPECT_EQ(Toolset(), toolset);
}

TEST_F(ToolsetTest, PickingAnOwnedSlotSelectsItsItemAndReselectingRaisesAgain) {
  // Item 2 is already owned, so pressing its video button must select it without a video. None is
  // prepared in this test.
  StoreStatus(2, ItemStatus::Unlock);
  auto* toolset = StartWithToolset();
  ASSERT_TRUE(toolset);
  CountSelections();
  Showcase()->shown.clear();
  PressSlot(toolset->_toolsetRewardedButton.Get());
  EXPECT_EQ(Statuses(), "ULS");
  EXPECT_EQ(Looks(toolset), "ULS");
  EXPECT_EQ(selectionChanges, 1);
  EXPECT_EQ(Showcase()->shown, std::vector<int>{2}) << "the mini-game switches at once";
  // Picking the same slot again changes no status, yet listeners are told once more.
  PressSlot(toolset->_toolsetRewardedButton.Get());
  EXPECT_EQ(selectionChanges, 2) << "re-picking the selected slot raises again";
  EXPECT_EQ(Statuses(), "ULS");
  // This button belongs to slot 0. The selection returns to item 0 and item 2 falls back to
  // unlocked, not locked: "ULS" becomes "SLU".
  PressSlot(toolset->_toolsetNoThanksButton.Get());
  EXPECT_EQ(Statuses(), "SLU");
  EXPECT_EQ(Looks(toolset), "SLU");
  EXPECT_EQ(selectionChanges, 3);
}

// Presses slot 1 in three situations: too poor, able to pay, and already owning the item. The buy
// event is sent for the first two and no longer once the item is owned.
TEST_F(ToolsetTest, BuyingSlotOneNeedsTheMoneyAndSendsItsEventOnEveryPress) {
  WatchAnalytics();
  auto* toolset = StartWithToolset(100);
  ASSERT_TRUE(toolset);
  int interstitials = 0;
  sdk::FunctionBinder::Bind("MediationQ_ShowInterstitialAd", [&](std::string) { ++interstitials; });
  std::vector<int> moneyChanges;
  GameDataManager::RealScoreUpdated.Subscribe(
      [&](int amount, const MiniGameSystem::GameData::FeedbackTypeList&) { moneyChanges.push_back(amount); });
  CountSelections();

  // 100 does not cover the price of 400. Two presses give two events but no change of status,
  // selection or money, and no interstitial.
  PressSlot(toolset->_toolsetBuyMoneyButton.Get());
  PressSlot(toolset->_toolsetBuyMoneyButton.Get());
  EXPECT_EQ(journal.Count("event UI_Button_ToolBox_Buy"), 2u);
  EXPECT_EQ(Statuses(), "SLL") << "not enough money";
  EXPECT_EQ(selectionChanges, 0);
  EXPECT_EQ(interstitials, 0);
  EXPECT_TRUE(moneyChanges.empty());

  GameDataManager::SetScore(1000);
  Showcase()->shown.clear();
  PressSlot(toolset->_toolsetBuyMoneyButton.Get());
  // The journal is not cleared, so the count adds up: two refused presses and this successful one.
  EXPECT_EQ(journal.Count("event UI_Button_ToolBox_Buy"), 3u);
  EXPECT_EQ(Statuses(), "USL");
  EXPECT_EQ(Looks(toolset), "USL");
  EXPECT_EQ(engine::SettingsStore::GetInt("FakeDetector_RewardedItem_1", -1), static_cast<int>(ItemStatus::Selected));
  EXPECT_EQ(selectionChanges, 1);
  EXPECT_EQ(Showcase()->shown, std::vector<int>{1});
  // The list was not cleared after SetScore(1000), so this exact match also requires that setting
  // the score directly reports no change.
  EXPECT_EQ(moneyChanges, std::vector<int>{-ShowcaseGame::Price});
  EXPECT_EQ(GameDataManager::Score(), 1000 - ShowcaseGame::Price);
  EXPECT_EQ(interstitials, 1);
  EXPECT_TRUE(AdvanceUntil([toolset] { return InState(toolset->_animator.Get(), ToolsetMicroGame::BuyPaidTrigger); }, 1));
  EXPECT_EQ(Toolset(), toolset) << "it stays open";

  // Owned now: a press selects it without buying again.
  PressSlot(toolset->_toolsetNoThanksButton.Get());
  PressSlot(toolset->_toolsetBuyMoneyButton.Get());
  EXPECT_EQ(journal.Count("event UI_Button_ToolBox_Buy"), 3u);
  // The score stays at 1000 - 400 = 600, so the second press on the owned slot was free.
  EXPECT_EQ(GameDataManager::Score(), 1000 - ShowcaseGame::Price);
  EXPECT_EQ(Statuses(), "USL");
}

enum class VideoAnswer { Watched, NotWatched, None };

class ToolsetVideo : public ToolsetTest, public ::testing::WithParamInterface<VideoAnswer> {};

// Begins with item 1 selected and item 0 merely owned, so a grant has to take the selection from a
// slot other than the default one. Only a watched video may turn "USL" into "UUS"; the press event
// is sent for all three answers.
TEST_P(ToolsetVideo, SlotTwoIsUnlockedOnlyByAWatchedVideo) {
  const auto answer = GetParam();
  WatchAnalytics();
  StoreStatus(0, ItemStatus::Unlock);
  StoreStatus(1, ItemStatus::Selected);
  auto* toolset = StartWithToolset();
  ASSERT_TRUE(toolset);
  CountSelections();
  if (answer == VideoAnswer::None) {
    // Loads are held before the ready video is used up elsewhere, so nothing can replace it and
    // the press finds no video.
    Mediation().HoldLoads(ps::AdFormat::RewardedVideo, true);
    sdk::QuillopSDK::ShowRewardedAd("Elsewhere");
    ASSERT_TRUE(AdvanceUntil([this] { return !Mediation().showing() && !sdk::QuillopSDK::IsRewardedAdReady(); }, 5));
    Advance(1.5);
  } else {
    ASSERT_TRUE(VideoReady());
    if (answer == VideoAnswer::NotWatched)
      Mediation().ScriptNextShow(ps::AdFormat::RewardedVideo, {ps::ShowOutcome::CloseWithoutReward, 0, ""});
  }
  // Taken after the preparation, so a show used to empty the stock is not mistaken for one started
  // by the slot.
  const auto shows = Mediation().calls().Count("ShowRewardedVideo");
  PressSlot(toolset->_toolsetRewardedButton.Get());
  // The result is ignored on purpose of the shared path: without a grant the wait simply runs its
  // full 8 s, which gives a wrong unlock time to appear before the checks.
  AdvanceUntil([this] { return Status(2) == ItemStatus::Selected; }, 8);
  Advance(0.5);
  EXPECT_EQ(journal.Count("event UI_Button_Rewarded_ToolBox_Get"), 1u);
  EXPECT_EQ(Toolset(), toolset) << "it stays open";
  if (answer == VideoAnswer::Watched) {
    EXPECT_EQ(Statuses(), "UUS") << "the slot selected before is unlocked";
    EXPECT_EQ(Looks(toolset), "UUS") << "exactly one slot looks selected";
    EXPECT_EQ(selectionChanges, 1);
    EXPECT_TRUE(InState(toolset->_rewardedAnimator.Get(), ToolsetMicroGame::PlayTrigger));
    EXPECT_TRUE(InState(toolset->_animator.Get(), ToolsetMicroGame::GetRewardedTrigger));
    EXPECT_EQ(Mediation().calls().Count("ShowRewardedVideo"), shows + 1);
  } else {
    EXPECT_EQ(Statuses(), "USL");
    EXPECT_EQ(Looks(toolset), "USL");
    EXPECT_EQ(selectionChanges, 0);
    // The feedback must be open when no video was available and must be closed when one was shown
    // but not watched to the end.
    EXPECT_EQ(answer == VideoAnswer::None, scene->canvas.feedback->IsOpen());
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ToolsetVideo, ::testing::Values(VideoAnswer::Watched, VideoAnswer::NotWatched, VideoAnswer::None),
                         [](const auto& info) {
                           return std::string(info.param == VideoAnswer::Watched      ? "Watched"
                                              : info.param == VideoAnswer::NotWatched ? "NotWatched"
                                                                                      : "None");
                         });

// Both tags carry the same price text, and the money decides which one is active. 100 is below
// 400, so the locked tag shows first; 100 + 350 = 450 covers the price and swaps them.
TEST_F(ToolsetTest, ThePriceTagFollowsTheMoneyEarnedOutsideTheMiniGame) {
  auto* toolset = StartWithToolset(100);
  ASSERT_TRUE(toolset);
  EXPECT_EQ(toolset->_coinItemPriceAvailable->text, "400");
  EXPECT_EQ(toolset->_coinItemPriceLocked->text, "400");
  EXPECT_FALSE(toolset->_priceTagAvailable->activeSelf());
  EXPECT_TRUE(toolset->_priceTagLocked->activeSelf());
  GameDataManager::OnBonusGameScored(350);
  // Checked without advancing a frame, so the tags must switch within the scoring call itself.
  EXPECT_TRUE(toolset->_priceTagAvailable->activeSelf()) << "450 now: affordable at once";
  EXPECT_FALSE(toolset->_priceTagLocked->activeSelf());
}

TEST_F(ToolsetTest, ItClosesWithTheMiniGameOnce) {
  auto* toolset = StartWithToolset();
  ASSERT_TRUE(toolset);
  engine::Ref<ToolsetMicroGame> ref(toolset);
  ASSERT_TRUE(PlayToEnd(true));
  ASSERT_TRUE(AdvanceUntil([ref] { return !ref || InState(ref->_animator.Get(), ToolsetMicroGame::CloseTrigger); }, 2));
  // The mini-game's closing and the host's both set "Close"; "Closed" deactivates once.
  ASSERT_TRUE(ref);
  // The closed event is raised twice by hand while the toolset is still alive. The second must
  // have no effect, so the finish is reported once and the level completes once.
  ref->OnAnimEventOccured(ToolsetMicroGame::ClosedEvent);
  ref->OnAnimEventOccured(ToolsetMicroGame::ClosedEvent);
  ASSERT_TRUE(AdvanceUntil([this] { return Toolset() == nullptr; }, 3)) << journal.Joined();
  // Leaves time for a second finish report to arrive before the count is taken.
  Advance(1);
  EXPECT_EQ(journal.Count("micro finished false"), 1u) << journal.Joined();
  ASSERT_TRUE(AdvanceUntil([this] { return journal.Count("level completed") == 1; }, 5)) << journal.Joined();
}

TEST_F(ToolsetTest, AForcedClosingPlaysThreeTimesAsFast) {
  auto* toolset = StartWithToolset();
  ASSERT_TRUE(toolset);
  engine::Ref<ToolsetMicroGame> ref(toolset);
  toolset->ForceMicroGameClosing(false);
  // Read straight after the call with no frame in between, so the speed and the closing flag must
  // be set immediately.
  EXPECT_FLOAT_EQ(toolset->_animator->speed, 3);
  EXPECT_TRUE(toolset->IsClosing());
  // Slots are detached once closing.
  PressSlot(toolset->_toolsetBuyMoneyButton.Get());
  EXPECT_EQ(Statuses(), "SLL");
  // At triple speed 0.4 / 3 is about 0.13 s, well within the 0.3 s allowed. The reference turning
  // false shows that the toolset was destroyed.
  ASSERT_TRUE(AdvanceUntil([ref] { return !ref; }, 0.3)) << "the 0.4 s close in a third of the time";
  EXPECT_EQ(journal.Count("micro finished false"), 1u);
}

}  // namespace
}  // namespace microgametest
