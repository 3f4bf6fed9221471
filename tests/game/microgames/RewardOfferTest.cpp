// The item offers and the gift box over a live mini-game with three rewarded items: what each
// kind shows and sends, which item is offered and with which picture, a grant by video or by
// purchase (selection, stored statuses, the running mini-game told at once, "Open" then the
// reward on "FinishWatched"), a video not watched or failed, a decline.
#include <gtest/gtest.h>

#include <string>

#include "game/microgames/RewardedObjectPopup/MysteryBox.h"
#include "game/microgames/RewardedObjectPopup/RewardedObjectPopup.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "sdk/core/binder/FunctionBinder.h"
#include "tests/game/microgames/RewardFixture.h"

namespace microgametest {
namespace {

using MicroGames::RewardPopupBase;
namespace ps = platform::services;
namespace sdk = com::quillop::sdk;

// Shared helpers for the offer suites below. Their tests all begin with StartWithItemTwoLocked, so
// the offered item is known beforehand and the assertions can name index 2 outright.
class RewardOfferTest : public RewardFixture {
 protected:
  // Items 0 selected, 1 unlocked, 2 locked: item 2 is the one offered.
  void StartWithItemTwoLocked() {
    // Stored before the start, so the game comes up with item 1 already unlocked. Nothing is
    // stored for items 0 and 2, which leaves them at their defaults, selected and locked.
    StoreStatus(1, ItemStatus::Unlock);
    StartShowcase();
  }
  // Leaves the game with no rewarded video to show: new loads are held, then the one already
  // loaded is used up under another placement. A failed ASSERT returns from this helper only, and
  // the calling test carries on.
  void NoVideoAvailable() {
    // The hold has to come before the show. Otherwise a fresh load could finish after the ad
    // closes and make a video ready again.
    Mediation().HoldLoads(ps::AdFormat::RewardedVideo, true);
    sdk::QuillopSDK::ShowRewardedAd("Elsewhere");
    ASSERT_TRUE(AdvanceUntil([this] { return !Mediation().showing() && !sdk::QuillopSDK::IsRewardedAdReady(); }, 5));
    Advance(1.5);
  }
  // Writes the popup's animation events into the same journal as the analytics and micro-game
  // entries, prefixed with "anim ", so one Count call can check them. Subscribe before the click
  // whose animation is of interest, as earlier events are not replayed into the journal.
  void JournalAnimationEvents(RewardPopupBase* offer) {
    offer->_animEventTrigger->AnimEventOccured.Subscribe([this](const std::string& name) { journal.Add("anim " + name); });
  }
  // Looks at animator layer 0 and gives false for a null offer. Callers pass trigger constants
  // such as OpenTrigger, which works because the states carry the same names as the triggers that
  // lead to them.
  static bool InState(RewardPopupBase* offer, const char* state) {
    return offer && offer->_animator->GetCurrentAnimatorStateInfo(0).IsName(state);
  }
  // A null button counts as not live, so a kind whose popup lacks a button compares equal to one
  // whose button is merely hidden.
  static bool Live(engine::Button* button) { return button && button->isActiveAndEnabled(); }
};

// One row per popup kind. The money flag decides which of the two claim buttons must be live. The
// event names are checked even for a button that is not live, because the test calls the press
// handlers directly.
struct KindCase {
  const char* name;
  MicroGameTypes kind;
  bool money;
  const char* rewardedEvent;
  const char* buyEvent;  // "" when the kind has no purchase
  const char* noThanksEvent;
};

class OfferKinds : public RewardOfferTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(OfferKinds, EachKindShowsItsButtonsAndSendsItsEvents) {
  const auto& c = GetParam();
  WatchAnalytics();
  StartWithItemTwoLocked();
  // A score of 0 together with no video means neither claim can succeed, so the presses below must
  // leave the offer open.
  GameDataManager::SetScore(0);
  NoVideoAvailable();
  auto* offer = OpenOver<RewardPopupBase>(c.kind);
  ASSERT_TRUE(offer) << journal.Joined();
  EXPECT_EQ(offer->Placement(), std::string("FakeDetector") + std::string(ToString(c.kind)));
  // The two claim buttons exclude each other: a video kind shows only the rewarded button, a money
  // kind only the buy button.
  EXPECT_EQ(Live(offer->_rewardedButton.Get()), !c.money);
  EXPECT_EQ(Live(offer->_buyMoneyButton.Get()), c.money);
  EXPECT_TRUE(Live(offer->_noThanksButton.Get()));
  EXPECT_EQ(offer->_showMoneyInPanel, c.money);
  EXPECT_EQ(PanelMoneyShown(), c.money) << "the panel's money stays shown for the money kinds only";
  if (c.money) {
    EXPECT_EQ(offer->_moneyText->text, std::to_string(ShowcaseGame::Price));
  }
  // The level behind is frozen while the offer is open. The matching check at the end expects the
  // scale back at 1 once the popup has gone.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);

  // Without a video and without the money the offer stays; each press sends its event.
  offer->OnRewardedPressed();
  // Both handlers are called directly rather than clicked, since only one of the two buttons is
  // live for a given kind.
  offer->OnBuyMoneyPressed();
  EXPECT_TRUE(OpenOne<RewardPopupBase>() == offer);
  EXPECT_TRUE(Live(offer->_noThanksButton.Get()));
  EXPECT_EQ(journal.Count(std::string("event ") + c.rewardedEvent), 1u) << journal.Joined();
  // Tests the first character, so the empty string of a kind without a purchase skips the check.
  if (*c.buyEvent) {
    EXPECT_EQ(journal.Count(std::string("event ") + c.buyEvent), 1u) << journal.Joined();
  }
  Click(offer->_noThanksButton.Get());
  ASSERT_TRUE(AdvanceUntil([this] { return OpenOne<RewardPopupBase>() == nullptr; }, 3)) << journal.Joined();
  EXPECT_EQ(journal.Count(std::string("event ") + c.noThanksEvent), 1u) << journal.Joined();
  // The events must carry no parameters of their own but must ask for the game progress. A missing
  // option reads as false and fails the comparison.
  for (const char* name : {c.rewardedEvent, c.buyEvent, c.noThanksEvent}) {
    if (!*name) continue;
    const auto* event = Event(name);
    ASSERT_TRUE(event) << name;
    EXPECT_TRUE(event->parameters.is_null() || event->parameters.empty()) << name;
    EXPECT_EQ(event->options.value("WithGameProgress", false), true) << name;
  }
  EXPECT_EQ(journal.Count("micro finished false"), 1u);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

// The decline event does not follow from the character or item distinction: the two video item
// kinds share one name, the two money kinds another, and the gift box has its own.
INSTANTIATE_TEST_SUITE_P(
    Table, OfferKinds,
    ::testing::Values(KindCase{"CharacterForVideo", MicroGameTypes::RewardedObjectPopupCharacterRW, false,
                               "UI_Button_Rewarded_ItemPop", "UI_Button_Item_Buy", "UI_Button_ItemPop_NoThanks"},
                      KindCase{"GiftBox", MicroGameTypes::MysteryBox, false, "UI_Button_Rewarded_GiftBox", "",
                               "UI_Button_GiftBox_NoThanks"},
                      KindCase{"ItemForMoney", MicroGameTypes::RewardedObjectPopupItemWithMoney, true,
                               "UI_Button_Rewarded_ItemPop", "UI_Button_Item_Buy", "UI_Button_Item_NoThanks"},
                      KindCase{"CharacterForMoney", MicroGameTypes::RewardedObjectPopupCharacterWithMoney, true,
                               "UI_Button_Rewarded_ItemPop", "UI_Button_Item_Buy", "UI_Button_Item_NoThanks"},
                      KindCase{"ItemForVideo", MicroGameTypes::RewardedObjectPopupItemRW, false,
                               "UI_Button_Rewarded_ItemPop", "UI_Button_Item_Buy", "UI_Button_ItemPop_NoThanks"}),
    [](const auto& info) { return std::string(info.param.name); });

// With a single locked item the random choice has one candidate, so different seeds and popup
// kinds must agree on item 2. Its picture is the entry one below the item index: 2 - 1 = 1, hence
// sprite 1 and the name "Picture_1".
TEST_F(RewardOfferTest, TheOnlyLockedItemIsAlwaysOfferedWithThePictureBeforeIt) {
  StartWithItemTwoLocked();
  const std::uint32_t seeds[] = {1, 7, 42};
  const MicroGameTypes kinds[] = {MicroGameTypes::RewardedObjectPopupItemRW, MicroGameTypes::MysteryBox,
                                  MicroGameTypes::RewardedObjectPopupCharacterWithMoney};
  // Seeds and kinds are paired by index, for example 7 with the gift box, so a kind added to the
  // list needs a seed as well.
  for (std::size_t i = 0; i < std::size(kinds); ++i) {
    engine::Random::InitState(seeds[i]);
    auto* offer = OpenOver<RewardPopupBase>(kinds[i]);
    ASSERT_TRUE(offer) << ToString(kinds[i]);
    EXPECT_EQ(offer->ItemToChange(), 2) << ToString(kinds[i]);
    EXPECT_EQ(offer->_changeableShowRewardedObjectImage->sprite, Showcase()->RewardedObjectSprites()[1]) << "item 2, entry 1";
    EXPECT_EQ(offer->_changeableShowRewardedObjectName->text, "Picture_1");
    // The offer is declined and gone before the next one opens, so OpenOne cannot find a leftover.
    // The status checks after the loop therefore also cover three declines in a row.
    Click(offer->_noThanksButton.Get());
    ASSERT_TRUE(AdvanceUntil([this] { return OpenOne<RewardPopupBase>() == nullptr; }, 3));
  }
  EXPECT_EQ(Status(0), ItemStatus::Selected);
  EXPECT_EQ(Status(1), ItemStatus::Unlock);
  EXPECT_EQ(Status(2), ItemStatus::Lock);
}

TEST_F(RewardOfferTest, AMissingPictureIsAContentErrorAndTheOfferStillWorks) {
  StartWithItemTwoLocked();
  // Only entry 0 remains, so entry 1, the one item 2 needs, is out of range. This happens after
  // the start and before the offer looks the picture up.
  Showcase()->RewardedObjectSpritesHideable.resize(1);
  AllowError("has no picture at entry 1");
  auto* offer = OpenOver<RewardPopupBase>(MicroGameTypes::RewardedObjectPopupItemRW);
  ASSERT_TRUE(offer);
  EXPECT_FALSE(offer->_changeableShowRewardedObjectImage->sprite);
  EXPECT_EQ(offer->_changeableShowRewardedObjectName->text, "");
  EXPECT_TRUE(log.Contains("has no picture at entry 1"));
  Click(offer->_noThanksButton.Get());
  ASSERT_TRUE(AdvanceUntil([this] { return OpenOne<RewardPopupBase>() == nullptr; }, 3));
}

// The purchase flag picks the button to click and the expected effect on the score. The status
// changes expected are the same both ways.
struct GrantCase {
  const char* name;
  MicroGameTypes kind;
  bool purchase;
};

class OfferGrants : public RewardOfferTest, public ::testing::WithParamInterface<GrantCase> {};

// Follows one grant from the click to the popup's end in two stages. By the "Open" state the
// statuses, the stored value and the running mini-game must already have changed, while the
// micro-game's result must still be outstanding. It arrives only with the end of the animation.
TEST_P(OfferGrants, TheOfferedItemBecomesTheSelectedOneAndTheOfferEndsRewarded) {
  const auto& c = GetParam();
  StartWithItemTwoLocked();
  int interstitials = 0;
  sdk::FunctionBinder::Bind("MediationQ_ShowInterstitialAd", [&](std::string) { ++interstitials; });
  std::vector<int> moneyChanges;
  GameDataManager::RealScoreUpdated.Subscribe(
      [&](int amount, const MiniGameSystem::GameData::FeedbackTypeList&) { moneyChanges.push_back(amount); });
  int selectionChanges = 0;
  GameDataManager::SelectedObjectChanged.Subscribe([&] { ++selectionChanges; });
  GameDataManager::SetScore(1000);
  // A video is made ready only for the video cases, and before the popup opens, so its rewarded
  // button has something to play.
  if (!c.purchase) {
    ASSERT_TRUE(VideoReady());
  }
  auto* offer = OpenOver<RewardPopupBase>(c.kind);
  ASSERT_TRUE(offer);
  JournalAnimationEvents(offer);
  // Both records are emptied just before the click, so the exact comparisons below cover the grant
  // alone and not the start or the opening.
  Showcase()->shown.clear();
  moneyChanges.clear();
  Click(c.purchase ? offer->_buyMoneyButton.Get() : offer->_rewardedButton.Get());
  // The popup may be destroyed during the wait. The reference then turns false, and the predicate
  // stops instead of reading through a dangling pointer.
  engine::Ref<RewardPopupBase> ref(offer);
  ASSERT_TRUE(AdvanceUntil([ref] { return !ref || InState(ref.Get(), RewardPopupBase::OpenTrigger); }, 10)) << journal.Joined();
  EXPECT_EQ(Status(0), ItemStatus::Unlock) << "the old selection is unlocked, not locked";
  EXPECT_EQ(Status(1), ItemStatus::Unlock);
  EXPECT_EQ(Status(2), ItemStatus::Selected);
  // Reads the stored key itself, so the change must have reached the settings and not just memory.
  // The default of -1 makes a missing key fail.
  EXPECT_EQ(engine::SettingsStore::GetInt("FakeDetector_RewardedItem_2", -1), static_cast<int>(ItemStatus::Selected));
  EXPECT_EQ(selectionChanges, 1);
  EXPECT_EQ(Showcase()->shown, std::vector<int>{2}) << "the running mini-game switches at once";
  EXPECT_EQ(journal.Count("micro finished true"), 0u) << "not before its animation ends";
  ASSERT_TRUE(AdvanceUntil([this] { return OpenOne<RewardPopupBase>() == nullptr; }, 3)) << journal.Joined();
  EXPECT_EQ(journal.Count("anim FinishWatched"), 1u) << journal.Joined();
  EXPECT_EQ(journal.Count("micro finished true"), 1u) << "on the animation's end" << journal.Joined();
  // A purchase must report one change of minus the price and lead to one interstitial. A video
  // grant must leave the score at 1000 with no change reported.
  if (c.purchase) {
    EXPECT_EQ(moneyChanges, std::vector<int>{-ShowcaseGame::Price});
    EXPECT_EQ(GameDataManager::Score(), 1000 - ShowcaseGame::Price);
    EXPECT_EQ(interstitials, 1);
  } else {
    EXPECT_TRUE(moneyChanges.empty());
    EXPECT_EQ(GameDataManager::Score(), 1000);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, OfferGrants,
                         ::testing::Values(GrantCase{"ItemByVideo", MicroGameTypes::RewardedObjectPopupItemRW, false},
                                           GrantCase{"GiftBoxByVideo", MicroGameTypes::MysteryBox, false},
                                           GrantCase{"ItemByPurchase", MicroGameTypes::RewardedObjectPopupItemWithMoney, true},
                                           GrantCase{"CharacterByPurchase",
                                                     MicroGameTypes::RewardedObjectPopupCharacterWithMoney, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two ways for a video to end without a reward: closed early, or failed to show. Both must have
// the same outcome for the offer.
enum class VideoEnd { NotWatched, Failed };

class OfferVideoNotWatched : public RewardOfferTest, public ::testing::WithParamInterface<VideoEnd> {};

TEST_P(OfferVideoNotWatched, StatusesStayAndTheButtonsAreUsableAgain) {
  StartWithItemTwoLocked();
  ASSERT_TRUE(VideoReady());
  auto* offer = OpenOver<RewardPopupBase>(MicroGameTypes::RewardedObjectPopupCharacterRW);
  ASSERT_TRUE(offer);
  int selectionChanges = 0;
  GameDataManager::SelectedObjectChanged.Subscribe([&] { ++selectionChanges; });
  // The script applies to the next show, so it has to be in place before the click that starts the
  // video.
  if (GetParam() == VideoEnd::NotWatched)
    Mediation().ScriptNextShow(ps::AdFormat::RewardedVideo, {ps::ShowOutcome::CloseWithoutReward, 0, ""});
  else
    Mediation().ScriptNextShow(ps::AdFormat::RewardedVideo, {ps::ShowOutcome::Fail, 0, ""});
  Click(offer->_rewardedButton.Get());
  // Two waits are needed. The button is on before the video starts, so waiting only for it to be
  // on would succeed at once and prove nothing.
  ASSERT_TRUE(AdvanceUntil([offer] { return !offer->_rewardedButton->isActiveAndEnabled(); }, 1)) << "off while the video is pending";
  ASSERT_TRUE(AdvanceUntil([offer] { return offer->_rewardedButton->isActiveAndEnabled(); }, 10)) << journal.Joined();
  // Another second of play, so that a late grant or a late closing would be caught by the checks
  // below.
  Advance(1);
  EXPECT_EQ(OpenOne<RewardPopupBase>(), offer) << "the offer stays open";
  EXPECT_TRUE(offer->_noThanksButton->isActiveAndEnabled());
  EXPECT_EQ(Status(0), ItemStatus::Selected);
  EXPECT_EQ(Status(2), ItemStatus::Lock);
  EXPECT_EQ(selectionChanges, 0);
  EXPECT_EQ(journal.Count("micro finished true") + journal.Count("micro finished false"), 0u);
  // Usable: a decline now ends it.
  Click(offer->_noThanksButton.Get());
  ASSERT_TRUE(AdvanceUntil([this] { return OpenOne<RewardPopupBase>() == nullptr; }, 3));
  EXPECT_EQ(journal.Count("micro finished false"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Table, OfferVideoNotWatched, ::testing::Values(VideoEnd::NotWatched, VideoEnd::Failed),
                         [](const auto& info) { return info.param == VideoEnd::NotWatched ? "NotWatched" : "Failed"; });

// The decline path seen through its animation: the "Close" state comes first, then
// "FinishUnwatched" where a grant has "FinishWatched", and the result is false. The mini-game
// underneath must still be active afterwards.
TEST_F(RewardOfferTest, ADeclineClosesWithoutARewardAndChangesNothing) {
  StartWithItemTwoLocked();
  auto* offer = OpenOver<RewardPopupBase>(MicroGameTypes::MysteryBox);
  ASSERT_TRUE(offer);
  JournalAnimationEvents(offer);
  Click(offer->_noThanksButton.Get());
  engine::Ref<RewardPopupBase> ref(offer);
  ASSERT_TRUE(AdvanceUntil([ref] { return !ref || InState(ref.Get(), RewardPopupBase::CloseTrigger); }, 2));
  ASSERT_TRUE(AdvanceUntil([this] { return OpenOne<RewardPopupBase>() == nullptr; }, 3));
  EXPECT_EQ(journal.Count("anim FinishUnwatched"), 1u) << journal.Joined();
  EXPECT_EQ(journal.Count("micro finished false"), 1u) << journal.Joined();
  EXPECT_EQ(Status(0), ItemStatus::Selected);
  EXPECT_EQ(Status(2), ItemStatus::Lock);
  EXPECT_TRUE(Showcase()->gameObject()->activeSelf());
}

}  // namespace
}  // namespace microgametest
