// The customizable character: which head objects a character shows for an item, and through
// the real scene over the showcase with a test unlock order, the popup's offer (the first
// unlock-order entry differing from the stored head item, its picture), a decline moving the
// next offer on, a claim by video or purchase (stored keys, the look changed at the next
// activation only), an unlock-order entry that is not a head item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/framework/config/GameConfig.h"
#include "game/microgames/CustomizableCharacter/CustomizableCharacterBehaviour.h"
#include "game/microgames/CustomizableCharacter/CustomizableCharacterPopup.h"
#include "platform/engine/SettingsStore.h"
#include "tests/game/microgames/RewardFixture.h"
#include "tests/support/EngineFixture.h"

namespace microgametest {
namespace {

using MicroGames::CustomizableCharacterBehaviour;
using MicroGames::CustomizableCharacterPopup;
using MicroGames::HeadItemKey;
using MiniGameSystem::Config::GameConfig;
using MiniGameSystem::Utilities::EnumValue;

// ---- the view alone ----

class CharacterView : public testsupport::EngineFixture {
 protected:
  // A character with one object per listed head item.
  CustomizableCharacterBehaviour* Character(const std::vector<HeadSlotTypes>& wrapped) {
    auto* character = engine::GameObject::Create("Character")->AddComponent<CustomizableCharacterBehaviour>();
    // Each object is named after its item's number, so the expected result of a view can be
    // written as plain text: SecondItem gives "2".
    for (const auto item : wrapped) {
      auto* object = engine::GameObject::Create(std::to_string(static_cast<int>(item)), character->transform());
      character->_headItems.push_back({HeadItemKey(item), {engine::Ref<engine::GameObject>(object)}});
    }
    return character;
  }
  // Reads each object's own active flag and lists the names in the order in which the wrappers
  // were added.
  static std::vector<std::string> Shown(CustomizableCharacterBehaviour* character) {
    std::vector<std::string> shown;
    for (const auto& wrapper : character->_headItems)
      for (const auto& object : wrapper.ItemObject)
        if (object->activeSelf()) shown.push_back(object->name);
    return shown;
  }
};

// The item is a plain number because the view is updated once by number and once by enum value. It
// may name an item for which the character has no wrapper.
struct ViewCase {
  const char* name;
  std::vector<HeadSlotTypes> wrapped;
  int item;
  std::vector<std::string> shown;
};

class CharacterViews : public CharacterView, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(CharacterViews, OnlyTheObjectsOfTheItemShow) {
  const auto& c = GetParam();
  auto* character = Character(c.wrapped);
  character->UpdateCharacterView(c.item);
  // Runs on top of the first update, so it also shows that repeating the same item changes
  // nothing.
  EXPECT_EQ(Shown(character), c.shown);
  // The enum form gives the same.
  character->UpdateCharacterView(EnumValue::Of(static_cast<HeadSlotTypes>(c.item)));
  EXPECT_EQ(Shown(character), c.shown);
}

// In NoWrapperHidesAll the character has objects "0" and "1" and is asked for item 3; neither key
// matches, so both are hidden and the list is empty instead of falling back to the default item.
INSTANTIATE_TEST_SUITE_P(
    Table, CharacterViews,
    ::testing::Values(
        ViewCase{"DefaultOfAll", {HeadSlotTypes::DefaultItem, HeadSlotTypes::FirstItem, HeadSlotTypes::SecondItem}, 0, {"0"}},
        ViewCase{"SecondOfAll", {HeadSlotTypes::DefaultItem, HeadSlotTypes::FirstItem, HeadSlotTypes::SecondItem}, 2, {"2"}},
        ViewCase{"NoWrapperHidesAll", {HeadSlotTypes::DefaultItem, HeadSlotTypes::FirstItem}, 3, {}},
        ViewCase{"OneWrapperOnly", {HeadSlotTypes::ThirdItem}, 3, {"3"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterView, AKeyOfAnotherEnumNeverShows) {
  auto* character = Character({HeadSlotTypes::FirstItem});
  auto* other = engine::GameObject::Create("Other", character->transform());
  // The type is registered before a key is built from its display name below.
  MiniGameSystem::SerializableEnum::RegisterType<ItemStatus>({ItemStatus::Selected, ItemStatus::Unlock, ItemStatus::Lock});
  // This key has the same number, 1, as FirstItem but belongs to another enum. If the view
  // compared numbers alone, "Other" would show as well.
  character->_headItems.push_back(
      {MiniGameSystem::SerializableEnum(1, MiniGameSystem::Utilities::TypeDisplayName(typeid(ItemStatus))),
       {engine::Ref<engine::GameObject>(other)}});
  character->UpdateCharacterView(1);
  EXPECT_EQ(Shown(character), std::vector<std::string>{"1"});
}

// ---- the popup on the real scene ----

class CharacterPopupTest : public RewardFixture {
 protected:
  void SetUp() override {
    RewardFixture::SetUp();
    // Fixes the positions the tests rely on: entry 0 is FirstItem, entry 1 SecondItem and entry 2
    // ThirdItem. An entry is thus one less than the item's own number, and the two must not be
    // mixed up.
    GameConfig::SetCustomizableCharacterUnlockOrderForTests(
        {EnumValue::Of(HeadSlotTypes::FirstItem), EnumValue::Of(HeadSlotTypes::SecondItem),
         EnumValue::Of(HeadSlotTypes::ThirdItem)});
  }
  void TearDown() override {
    // The order is static configuration, so it is emptied here to keep it from reaching tests
    // outside this fixture.
    GameConfig::SetCustomizableCharacterUnlockOrderForTests({});
    RewardFixture::TearDown();
  }
  CustomizableCharacterPopup* Popup() const { return OpenOne<CustomizableCharacterPopup>(); }
  // The lookup gives null when no popup of this type is open, which is what the tests wait for
  // after a click.
  bool Closed() const { return Popup() == nullptr; }
  // Takes the position in the unlock order, not the item's number, and needs a valid one: -1 would
  // turn into a huge index in the cast.
  const std::shared_ptr<engine::Sprite>& Picture(int entry) const {
    return scene->gameData->RewardedObjectSprites()[static_cast<std::size_t>(entry)];
  }
  // The showcase has two characters, and both must wear the item: Both(2) gives "CharacterA 2" and
  // "CharacterB 2".
  static std::vector<std::string> Both(int item) {
    return {"CharacterA " + std::to_string(item), "CharacterB " + std::to_string(item)};
  }
};

TEST_F(CharacterPopupTest, AFreshStoreShowsTheDefaultItemAndOffersTheFirstEntry) {
  StartShowcase();
  EXPECT_EQ(Showcase()->HeadsShown(), Both(0));
  auto* popup = OpenOver<CustomizableCharacterPopup>(MicroGameTypes::CustomizableCharacterPopupRW);
  ASSERT_TRUE(popup);
  // ItemToChange is an entry of the unlock order, so 0 here stands for FirstItem, although the
  // default item worn also has the number 0.
  EXPECT_EQ(popup->ItemToChange(), 0);
  EXPECT_EQ(popup->_changeableShowRewardedObjectImage->sprite, Picture(0));
  EXPECT_EQ(popup->_changeableShowRewardedObjectName->text, "FirstItem");
}

TEST_F(CharacterPopupTest, TheOfferSkipsTheStoredHeadItem) {
  // Stored before the showcase starts, so the characters already wear the item at their first
  // activation. Entry 0 is then the worn item and the offer moves on to entry 1.
  engine::SettingsStore::SetInt("__HEADSLOTTYPEKEY__", static_cast<int>(HeadSlotTypes::FirstItem));
  StartShowcase();
  EXPECT_EQ(Showcase()->HeadsShown(), Both(1));
  auto* popup = OpenOver<CustomizableCharacterPopup>(MicroGameTypes::CustomizableCharacterPopupRW);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->ItemToChange(), 1);
  EXPECT_EQ(popup->_changeableShowRewardedObjectName->text, "SecondItem");
}

TEST_F(CharacterPopupTest, ADeclineMovesTheNextOfferOneEntryOn) {
  WatchAnalytics();
  StartShowcase();
  auto* popup = OpenOver<CustomizableCharacterPopup>(MicroGameTypes::CustomizableCharacterPopupRW);
  ASSERT_TRUE(popup);
  Click(popup->_noThanksButton.Get());
  ASSERT_TRUE(AdvanceUntil([this] { return Closed(); }, 3));
  EXPECT_EQ(journal.Count("micro finished false"), 1u);
  EXPECT_EQ(journal.Count("event UI_Button_CustomizableCharacterPopupRW_NoThanks"), 1u);
  // The decline alone moves the stored entry from 0 to 1. The fallback of -1 tells a missing key
  // from a stored 0.
  EXPECT_EQ(engine::SettingsStore::GetInt("__REWARDLEVELINDEXKEY__", -1), 1);
  EXPECT_FALSE(engine::SettingsStore::HasKey("__HEADSLOTTYPEKEY__")) << "nothing claimed";
  EXPECT_EQ(GameDataManager::HeadSlotType(), HeadSlotTypes::DefaultItem);
  // The second popup is of the money kind, yet it continues at the entry the video kind left
  // behind: both share one stored index.
  popup = OpenOver<CustomizableCharacterPopup>(MicroGameTypes::CustomizableCharacterPopupWithMoney);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->ItemToChange(), 1);
  EXPECT_EQ(popup->_changeableShowRewardedObjectImage->sprite, Picture(1));
  Click(popup->_noThanksButton.Get());
  ASSERT_TRUE(AdvanceUntil([this] { return Closed(); }, 3));
  EXPECT_EQ(journal.Count("event UI_Button_CustomizableCharacterPopupMoney_NoThanks"), 1u);
  // The second decline moves the index on again, from 1 to 2.
  EXPECT_EQ(engine::SettingsStore::GetInt("__REWARDLEVELINDEXKEY__", -1), 2);
}

// A row names the popup kind, whether the item is paid for with money or a video, and the
// analytics event that this way of claiming sends.
struct ClaimCase {
  const char* name;
  MicroGameTypes kind;
  bool purchase;
  const char* event;
};

class CharacterClaims : public CharacterPopupTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(CharacterClaims, AClaimIsStoredAndShowsAtTheNextActivationOnly) {
  const auto& c = GetParam();
  WatchAnalytics();
  // Starts the offer at entry 1, SecondItem, so the claimed number 2 differs from both the entry
  // and the default item.
  engine::SettingsStore::SetInt("__REWARDLEVELINDEXKEY__", 1);
  // Two levels are needed, because the new look is checked at the activation of the second one.
  StartShowcase("\"Aa\",\"Ab\"");
  // Gives a known balance that covers the price, so the purchase can be checked as 1000 less the
  // price.
  GameDataManager::SetScore(1000);
  if (!c.purchase) {
    ASSERT_TRUE(VideoReady());
  }
  auto* popup = OpenOver<CustomizableCharacterPopup>(c.kind);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->ItemToChange(), 1);
  EXPECT_EQ(popup->_rewardedButton->isActiveAndEnabled(), !c.purchase);
  EXPECT_EQ(popup->_buyMoneyButton->isActiveAndEnabled(), c.purchase);
  EXPECT_EQ(popup->_showMoneyInPanel, c.purchase);
  if (c.purchase) {
    EXPECT_EQ(popup->_moneyText->text, std::to_string(ShowcaseGame::Price));
  }
  Click(c.purchase ? popup->_buyMoneyButton.Get() : popup->_rewardedButton.Get());
  // A missing key reads as 0, the default item's number, so the wait ends when another head item
  // has been stored.
  ASSERT_TRUE(AdvanceUntil([this] { return engine::SettingsStore::GetInt("__HEADSLOTTYPEKEY__", 0) != 0; }, 10))
      << journal.Joined();
  EXPECT_EQ(engine::SettingsStore::GetInt("__HEADSLOTTYPEKEY__", -1), static_cast<int>(HeadSlotTypes::SecondItem));
  // After the claim of entry 1 the index goes to entry 2, ThirdItem, which is the next one that
  // differs from the item now worn.
  EXPECT_EQ(engine::SettingsStore::GetInt("__REWARDLEVELINDEXKEY__", -1), 2) << "the next item not worn";
  EXPECT_EQ(GameDataManager::HeadSlotType(), HeadSlotTypes::SecondItem);
  // The stored type has changed already, but the characters keep their old objects; the view is
  // not refreshed by the claim itself.
  EXPECT_EQ(Showcase()->HeadsShown(), Both(0)) << "not while the popup is open";
  ASSERT_TRUE(AdvanceUntil([this] { return Closed(); }, 3));
  EXPECT_EQ(journal.Count("micro finished true"), 1u) << journal.Joined();
  EXPECT_EQ(journal.Count(std::string("event ") + c.event), 1u);
  if (c.purchase) {
    EXPECT_EQ(GameDataManager::Score(), 1000 - ShowcaseGame::Price);
  }
  EXPECT_EQ(Showcase()->HeadsShown(), Both(0)) << "nor once it has closed";

  // The next level's activation shows it on both characters.
  ASSERT_TRUE(PlayToEnd(true));
  // The first level has logged one start, so two starts mean that the next level is running; its
  // showcase must also exist before it is read.
  ASSERT_TRUE(AdvanceUntil([this] { return journal.Count("level started") >= 2 && Showcase(); }, 20)) << journal.Joined();
  EXPECT_EQ(Showcase()->HeadsShown(), Both(2));
}

INSTANTIATE_TEST_SUITE_P(
    Table, CharacterClaims,
    ::testing::Values(ClaimCase{"ByVideo", MicroGameTypes::CustomizableCharacterPopupRW, false,
                                "UI_Button_CustomizableCharacterPopup_ItemPop"},
                      ClaimCase{"ByPurchase", MicroGameTypes::CustomizableCharacterPopupWithMoney, true,
                                "UI_Button_CustomizableCharacterPopup_Buy"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterPopupTest, AnEntryThatIsNoHeadItemIsNotSuitableAndNothingIsClaimed) {
  // Replaces the order from SetUp with a single entry of another enum, so there is no head item
  // left to offer.
  GameConfig::SetCustomizableCharacterUnlockOrderForTests({EnumValue::Of(ItemStatus::Lock)});
  // The three messages follow the bad entry through the popup: its type is not found, the lookup
  // gives entry -1 without a picture, and the claim is refused.
  AllowError("Slot Type is not found");
  AllowError("has no picture at entry -1");
  AllowError("NotSuitableItem");
  StartShowcase();
  GameDataManager::SetScore(1000);
  auto* popup = OpenOver<CustomizableCharacterPopup>(MicroGameTypes::CustomizableCharacterPopupWithMoney);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->ItemToChange(), -1);
  EXPECT_FALSE(popup->_changeableShowRewardedObjectImage->sprite) << "a checked index: no picture";
  // The score covers the price, so the refusal comes from the entry and not from a lack of money.
  // The popup closes all the same.
  Click(popup->_buyMoneyButton.Get());
  ASSERT_TRUE(AdvanceUntil([this] { return Closed(); }, 3));
  EXPECT_TRUE(log.Contains("NotSuitableItem"));
  // Reading back the fallback of -1 shows that the key was not written, not even with the default
  // item's 0.
  EXPECT_EQ(engine::SettingsStore::GetInt("__HEADSLOTTYPEKEY__", -1), -1) << "nothing stored";
  EXPECT_EQ(GameDataManager::HeadSlotType(), HeadSlotTypes::DefaultItem);
}

}  // namespace
}  // namespace microgametest
