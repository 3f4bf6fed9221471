// The chest room on the real scene, opened for a FakeDetector level: the random placement,
// keys in order, a chest without a key left, the key chests' money and its crediting (at
// "Opened", once when the room closes first), the run's sums in the room's analytics, the
// extra keys and the automatic leave, and the rewarded chest's answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "game/framework/config/GameConfig.h"
#include "game/microgames/Chestroom/ChestroomTemplate.h"
#include "platform/engine/Haptics.h"
#include "platform/engine/Random.h"
#include "platform/engine/input/TouchScript.h"
#include "tests/game/microgames/ChestFixture.h"

namespace microgametest {
namespace {

namespace sdk = com::quillop::sdk;
namespace ps = platform::services;

// Plays the chest room through taps, clicks and simulated time, then compares what it pays with
// the score counters and the recorded analytics. StartRoom starts a level, seeds the random
// generator, opens the room and from then on adds each ChestOpened amount to the opened list and
// the journal. OpenKeyChests watches that list to know when a chest has credited, so StartRoom has
// to run first; until then there is also no room for the helpers to read. The parameterized tests
// at the end reuse the same start with a table of video outcomes for the rewarded chest.
class ChestRoom : public ChestFixture {
 protected:
  void StartRoom(std::uint32_t seed = 1) {
    StartGame("\"Aa\"");
    // Seeding after the level has started and before the room opens keeps draws made during the
    // start from shifting what the room draws.
    engine::Random::InitState(seed);
    OpenRoom();
    BaseChest::ChestOpened.Subscribe([this](int amount, bool rewarded, bool primary) {
      // Gives lines such as "opened rewarded primary 900" or "opened secondary 120"; later tests
      // count these exact words, so the order and spacing matter.
      journal.Add(std::string("opened ") + (rewarded ? "rewarded " : "") + (primary ? "primary " : "secondary ") + std::to_string(amount));
      opened.push_back(amount);
    });
  }
  using BaseChest = MicroGames::BaseChestBehaviour;
  // Opens the first closed key chests, one at a time, until each credited.
  void OpenKeyChests(int count) {
    // Needs a free key for each chest asked for. A failed ASSERT here leaves this helper only, so
    // callers wrap it in ASSERT_NO_FATAL_FAILURE to stop their test too.
    for (int i = 0; i < count; ++i) {
      ChestBehaviour* closed = nullptr;
      for (auto* c : KeyChests())
        if (!c->IsOpened()) {
          closed = c;
          break;
        }
      ASSERT_NE(closed, nullptr);
      // The size is taken before the tap because IsOpened turns true at the tap, while the amount
      // arrives later with ChestOpened; growth of the list is the sign that the chest has
      // credited.
      const auto before = opened.size();
      TapChest(closed);
      ASSERT_TRUE(closed->IsOpened());
      ASSERT_TRUE(AdvanceUntil([this, before] { return opened.size() > before; }, 2));
    }
  }
  int KeysUsed() const {
    int used = 0;
    // IsUsed adds 1 for a spent key and 0 for a free one, so 0 means that the whole set is
    // available.
    for (const auto& key : Room()->_keyBehaviours) used += key->IsUsed();
    return used;
  }

  std::vector<int> opened;
};

TEST_F(ChestRoom, TheChestsTakeEveryPlaceEachChestOnce) {
  for (std::uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    // The room is opened in the first round only. The later rounds call FillRandom on chests that
    // already have places, so they also show that a refill leaves no two chests together.
    if (seed == 1) StartRoom(seed);
    auto* room = Room();
    engine::Random::InitState(seed);
    room->FillRandom();
    std::set<engine::Transform*> places;
    for (const auto& chest : room->_chests) {
      auto* place = chest->transform()->parent();
      EXPECT_EQ(chest->transform()->localPosition(), engine::Vector3(0.0f));
      bool isPlace = false;
      for (const auto& p : room->_chestParents) isPlace = isPlace || p.Get() == place;
      EXPECT_TRUE(isPlace);
      // The set drops duplicates, so two chests under one parent would make it smaller than the
      // chest list. With as many places as chests, equal sizes also mean that no place stays
      // empty.
      places.insert(place);
    }
    EXPECT_EQ(places.size(), room->_chests.size()) << "every chest on a place of its own";
    EXPECT_EQ(room->_chestParents.size(), room->_chests.size());
  }
}

TEST_F(ChestRoom, KeysAreUsedInOrderAndAChestWithoutAKeyStaysClosed) {
  StartRoom();
  auto* room = Room();
  auto chests = KeyChests();
  ASSERT_EQ(chests.size(), 6u);
  for (int i = 0; i < 3; ++i) {
    TapChest(chests[static_cast<std::size_t>(i)]);
    // After tap i the keys 0 to i are used and the later ones free: at i = 1, keys 0 and 1 read
    // true and key 2 false.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(room->_keyBehaviours[static_cast<std::size_t>(k)]->IsUsed(), k <= i) << "key " << k;
  }
  // Counted after the three successful openings, so the comparison below covers the fourth tap
  // alone.
  const int haptics = HapticCount(engine::HapticTypes::Success);
  TapChest(chests[3]);
  EXPECT_FALSE(chests[3]->IsOpened()) << "no key left";
  EXPECT_EQ(HapticCount(engine::HapticTypes::Success), haptics);
  EXPECT_TRUE(room->_noThanksButtonObject->activeSelf()) << "leave is offered once the keys are used up";
  EXPECT_TRUE(room->_rewardedButtonObject->activeSelf()) << "and more keys";
}

TEST_F(ChestRoom, AKeyChestPaysFiftyToFiveHundredCreditedAtOpenedAndOnceWhenTheRoomClosesFirst) {
  StartRoom(9);
  auto* room = Room();
  auto chests = KeyChests();
  const int primaryBefore = GameDataManager::Score();
  const int secondaryBefore = GameDataManager::SecondaryScore();
  TapChest(chests[0]);
  // The amount is already drawn at the tap, which lets the test compare the text and the later
  // credit with one value.
  const int amount = chests[0]->ContainingMoney();
  EXPECT_GE(amount, MiniGameSystem::Config::GameConfig::NormalChestMinScore());
  EXPECT_LE(amount, MiniGameSystem::Config::GameConfig::NormalChestMaxScore());
  EXPECT_EQ(chests[0]->_moneyAmountText->text, std::to_string(amount));
  EXPECT_TRUE(opened.empty()) << "credited at \"Opened\", not at the click";
  // Steps just past the moment of "Opened"; the extra 0.05 s keeps the check off the exact
  // boundary.
  Advance(MicroGames::ChestOpenedAtSeconds + 0.05);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(GameDataManager::Score(), primaryBefore + amount);

  // The last key's chest is still opening when the player leaves: credited once.
  TapChest(chests[4]);
  // Uses up the third key. These two chests pay into the secondary score, while the first one paid
  // into the primary score.
  TapChest(chests[5]);
  const int secondaryAmounts = chests[4]->ContainingMoney() + chests[5]->ContainingMoney();
  room->OnNoThanksClicked();
  ASSERT_TRUE(AdvanceUntil([this] { return Room() == nullptr; }, 1));
  // Waits on after the room has gone, so that a second credit from the opening sequence would
  // still show up: the list must hold one amount from before and these two.
  Advance(2);
  EXPECT_EQ(opened.size(), 3u) << journal.Joined();
  EXPECT_EQ(GameDataManager::SecondaryScore(), secondaryBefore + secondaryAmounts);
  // Both ends are reached.
  auto* loose = engine::GameObject::Create("LooseChest")->AddComponent<ChestBehaviour>();
  // The start values lie outside 50 to 500 on the opposite sides, so the first draw replaces both.
  int low = 1000, high = 0;
  // Each round resets the chest and opens it directly, without a room or a key. Many draws are
  // needed because both end values have to come up exactly.
  for (int draw = 0; draw < 3000; ++draw) {
    loose->ResetChest();
    loose->Open();
    low = std::min(low, loose->ContainingMoney());
    high = std::max(high, loose->ContainingMoney());
  }
  EXPECT_EQ(low, 50);
  EXPECT_EQ(high, 500);
}

TEST_F(ChestRoom, TheSumsCountKeyChestsOnlyOverTheWholeRunInTheMoreKeysAndCloseEvents) {
  // The sums are static and outlive a room, so amounts from an earlier test would otherwise be
  // counted in this one.
  ChestroomMicroGame::SessionScoreOnlyNonRewarded = 0;
  ChestroomMicroGame::SessionSecondaryScoreOnlyNonRewarded = 0;
  StartRoom(4);
  int primary = 0, secondary = 0;
  BaseChest::ChestOpened.Subscribe([&](int amount, bool rewarded, bool isPrimary) {
    if (rewarded) return;
    (isPrimary ? primary : secondary) += amount;
  });
  ASSERT_NO_FATAL_FAILURE(OpenKeyChests(3));
  ASSERT_TRUE(VideoReady());
  Click(Room()->_rewardedButton.Get());
  ASSERT_TRUE(AdvanceUntil([this] { return Room()->ExtraKeysGranted(); }, 5)) << journal.Joined();
  // No chest opens between the click and this check, so the local tallies still hold the sums of
  // the first three chests, which the event must carry.
  EXPECT_EQ(Parameter("UI_Button_Rewarded_MoreKeys", "PrimaryMoneyEarned"), nlohmann::json(primary));
  EXPECT_EQ(Parameter("UI_Button_Rewarded_MoreKeys", "SecondaryMoneyEarned"), nlohmann::json(secondary));
  // The rewarded chest's money is not summed.
  ASSERT_TRUE(VideoReady());
  TapChest(RewardedChest());
  // The text is rebuilt at every check because the chest's amount is 0 until its video has paid;
  // the wait ends once the line with the real amount is there.
  ASSERT_TRUE(AdvanceUntil([this] { return journal.Count("opened rewarded primary " + std::to_string(RewardedChest()->ContainingMoney())) > 0; }, 6));
  ASSERT_NO_FATAL_FAILURE(OpenKeyChests(3));
  ASSERT_TRUE(AdvanceUntil([this] { return Room() == nullptr; }, 3));
  EXPECT_EQ(Parameter("UI_Screen_ChestRoom_Close", "TotalPrimaryMoney"), nlohmann::json(primary));
  EXPECT_EQ(Parameter("UI_Screen_ChestRoom_Close", "TotalSecondaryMoney"), nlohmann::json(secondary));

  // A second room in the same run adds to the sums.
  OpenRoom();
  ASSERT_NO_FATAL_FAILURE(OpenKeyChests(1));
  // Compared as one total, since the single chest of the second room may pay into either score.
  // The local tallies go on counting through the same static event.
  EXPECT_EQ(ChestroomMicroGame::SessionScoreOnlyNonRewarded + ChestroomMicroGame::SessionSecondaryScoreOnlyNonRewarded,
            primary + secondary);
  Room()->OnNoThanksClicked();
  ASSERT_TRUE(AdvanceUntil([this] { return Room() == nullptr; }, 3));
  EXPECT_EQ(Parameter("UI_Screen_ChestRoom_Close", "TotalPrimaryMoney", 1), nlohmann::json(ChestroomMicroGame::SessionScoreOnlyNonRewarded));
  EXPECT_GT(ChestroomMicroGame::SessionScoreOnlyNonRewarded + ChestroomMicroGame::SessionSecondaryScoreOnlyNonRewarded,
            0);
}

TEST_F(ChestRoom, TheExtraKeysAreUsableAndTheRoomLeavesASecondAfterTheyAreUsedUp) {
  StartRoom(2);
  ASSERT_NO_FATAL_FAILURE(OpenKeyChests(3));
  ASSERT_TRUE(VideoReady());
  Click(Room()->_rewardedButton.Get());
  ASSERT_TRUE(AdvanceUntil([this] { return Room()->ExtraKeysGranted(); }, 5));
  Frames(2);
  ASSERT_NE(Room(), nullptr) << "the extra-keys video does not close the room";
  // The grant makes the three spent keys free again, and both buttons, shown when the keys ran
  // out, are hidden once more.
  EXPECT_EQ(KeysUsed(), 0);
  EXPECT_FALSE(Room()->_rewardedButtonObject->activeSelf());
  EXPECT_FALSE(Room()->_noThanksButtonObject->activeSelf());
  ASSERT_NO_FATAL_FAILURE(OpenKeyChests(2));
  auto chests = KeyChests();
  ChestBehaviour* last = nullptr;
  // Five of the six chests are open by now, so the loop finds the one that is left.
  for (auto* c : chests)
    if (!c->IsOpened()) last = c;
  ASSERT_NE(last, nullptr);
  // Tapped directly, because OpenKeyChests would wait for the credit and use up part of the second
  // that is measured next.
  TapChest(last);
  EXPECT_TRUE(last->IsOpened()) << "an extra key opened it";
  // The two waits bracket the delay: the room is still there after 0.9 s and has to be gone by
  // about 1.2 s.
  Advance(0.9);
  EXPECT_NE(Room(), nullptr);
  ASSERT_TRUE(AdvanceUntil([this] { return Room() == nullptr; }, 0.3)) << "left 1 s after the last key";
  EXPECT_EQ(journal.Count("event UI_Screen_ChestRoom_Close"), 1u);
}

TEST_F(ChestRoom, ARewardedChestsPendingVideoGoesWithTheRoom) {
  StartRoom(8);
  ASSERT_TRUE(VideoReady());
  const int before = GameDataManager::Score();
  TapChest(RewardedChest());
  ASSERT_TRUE(RewardedChest()->IsClickBlocked());
  // The Ref turns false when the chest is destroyed; a plain pointer could not be asked that after
  // the room has closed.
  engine::Ref<RewardedChestBehaviour> chest(RewardedChest());
  Room()->OnNoThanksClicked();
  ASSERT_TRUE(AdvanceUntil([this, &chest] { return Room() == nullptr && !chest; }, 2));
  // The ad outlives the room, so its result comes in afterwards; the wait after it gives a payment
  // the time to appear.
  ASSERT_TRUE(AdvanceUntil([this] { return !Mediation().showing(); }, 6));
  Advance(1.5);
  EXPECT_TRUE(opened.empty()) << "nothing pays for a room that has gone";
  EXPECT_EQ(GameDataManager::Score(), before);
}

enum class ChestVideo { None, Watched, NotWatched };

// A row pairs a video outcome with what follows: a watched video pays and leaves the chest
// blocked, the other two pay nothing and leave it open to another tap.
struct RewardedChestCase {
  const char* name;
  ChestVideo video;
  bool pays;
  bool blockedAfter;
};

class RewardedChestAnswers : public ChestRoom, public ::testing::WithParamInterface<RewardedChestCase> {};

TEST_P(RewardedChestAnswers, TheRewardedChestAnswersItsVideo) {
  const auto& c = GetParam();
  StartRoom(6);
  auto* chest = RewardedChest();
  ASSERT_NE(chest, nullptr);
  const int before = GameDataManager::Score();
  if (c.video == ChestVideo::None) {
    // The one loaded video is used elsewhere and no other loads.
    ASSERT_TRUE(VideoReady());
    // Held only once a video is loaded: that one can still play, but no successor replaces it.
    Mediation().HoldLoads(ps::AdFormat::RewardedVideo, true);
    sdk::QuillopSDK::ShowRewardedAd("Elsewhere");
    ASSERT_TRUE(AdvanceUntil([this] { return !Mediation().showing() && !sdk::QuillopSDK::IsRewardedAdReady(); }, 5));
    Advance(1.5);
  } else {
    ASSERT_TRUE(VideoReady());
    // The script applies to the next show, so it must be set before the chest is tapped.
    if (c.video == ChestVideo::NotWatched) Mediation().ScriptNextShow(ps::AdFormat::RewardedVideo, {ps::ShowOutcome::CloseWithoutReward, 0, ""});
  }
  // Taken after the "Elsewhere" show, which therefore does not count as a show by the chest.
  const auto shows = Mediation().calls().Count("ShowRewardedVideo");
  TapChest(chest);
  EXPECT_EQ(journal.Count("event UI_Button_Rewarded_Chest"), 1u);
  if (c.video == ChestVideo::None) {
    EXPECT_EQ(scene->canvas.feedback->_feedbackText->text, "No video available!");
    EXPECT_EQ(Mediation().calls().Count("ShowRewardedVideo"), shows);
  } else {
    // A result for another placement changes nothing.
    sdk::QuillopSDK::SendSDKEvent("MediationRVHandle_OnRewardedResulted", sdk::RewardedResult{"FakeDetectorChestroom", true});
    EXPECT_TRUE(chest->IsClickBlocked());
    EXPECT_EQ(chest->ContainingMoney(), 0);
    // The show count keeps the wait from ending at once, before the ad has begun and while nothing
    // is showing yet.
    ASSERT_TRUE(AdvanceUntil([this] { return !Mediation().showing() && Mediation().calls().Count("ShowRewardedVideo") > 0; }, 6));
    Advance(1.5);
  }
  EXPECT_EQ(chest->IsClickBlocked(), c.blockedAfter);
  if (c.pays) {
    EXPECT_GE(chest->ContainingMoney(), 750);
    EXPECT_LE(chest->ContainingMoney(), 1500);
    EXPECT_EQ(GameDataManager::Score(), before + chest->ContainingMoney());
    EXPECT_EQ(journal.Count("opened rewarded primary " + std::to_string(chest->ContainingMoney())), 1u);
    // Once per room.
    TapChest(chest);
    // Still one event: the blocked chest ignores the second tap altogether.
    EXPECT_EQ(journal.Count("event UI_Button_Rewarded_Chest"), 1u);
  } else {
    EXPECT_EQ(GameDataManager::Score(), before);
    EXPECT_TRUE(opened.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Table, RewardedChestAnswers,
                         ::testing::Values(RewardedChestCase{"NoVideo", ChestVideo::None, false, false},
                                           RewardedChestCase{"Watched", ChestVideo::Watched, true, true},
                                           RewardedChestCase{"NotWatched", ChestVideo::NotWatched, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace microgametest
