/*
 * Connects level events, screen buttons and item choices to the player's saved record. Level
 * scoring first gathers in two session counters, which are added to the record when the session
 * completes and dropped on a restart; other income goes to the record directly and raises an
 * event. Rewarded item statuses are held twice, in a static table for reading and in the store for
 * the next start. Initialize has to run before the static operations can change the record, since
 * they work through the instance it registers.
 */
#include "game/framework/gamedata/GameDataManager.h"

#include <cstdint>

#include "game/framework/config/GameConfig.h"
#include "game/framework/gamedata/GamesThatHaveRewardedObjects.h"
#include "game/framework/gamedata/SaturatingMath.h"
#include "game/framework/managers/LevelManager.h"
#include "game/framework/managers/SoundManager.h"
#include "game/framework/sdk/AnalyticsOptions.h"
#include "game/framework/sdk/SdkHooks.h"
#include "game/microgames/Chestroom/BaseChestBehaviour.h"
#include "game/microgames/ChestroomKeySystem/ChestroomKeySystemMicroGame.h"
#include "game/ui/overlays/Floating3DRewardedMoneyBubbleUIElement.h"
#include "game/ui/panels/GamePanelUI.h"
#include "platform/engine/Log.h"
#include "platform/engine/SettingsStore.h"

namespace MiniGameSystem::GameData {

using Config::GameConfig;
using engine::SettingsStore;
using GameMechBehaviours::MicroGames::BaseChestBehaviour;
using GameMechBehaviours::MicroGames::ChestroomKeySystemMicroGame;
using Managers::LevelManager;
using UI::Overlays::Floating3DRewardedMoneyBubbleUIElement;
using UI::Panels::GamePanelUI;

namespace {

constexpr const char* NoRewardedListError = "Game rewardeds are not saved in the system!";
constexpr const char* NoItemError = "Item is not saved in the system!";

// Position of a game in the rewarded-items table, or -1.
int RewardedTableIndex(MiniGameTypes type) {
  const auto& types = GamesThatHaveRewardedObjects::RewardedLevelTypes;
  for (std::size_t i = 0; i < types.size(); ++i)
    if (types[i] == type) return static_cast<int>(i);
  return -1;
}

// The old form of an item key: the type's name followed directly by the id.
std::string OldItemKey(MiniGameTypes type, int itemId) { return std::string(ToString(type)) + std::to_string(itemId); }

// With nothing stored, ids 0, 1 and 2 become Selected, Lock and Lock, so a new table starts with
// exactly one selection.
ItemStatus DefaultItemStatus(int itemId) { return itemId == 0 ? ItemStatus::Selected : ItemStatus::Lock; }

}  // namespace

GameDataManager::GameDataManager() { SetFrameCallbacks(engine::CallbackNone); }

// --- life cycle -----------------------------------------------------------------------------

void GameDataManager::Initialize() {
  // Registered before anything loads, so the static members can already reach this object during
  // the remaining steps.
  _instance = this;
  _gameData.LoadFromStorage();
  // Must come before the item table is built. That step reads only the new keys, so in the reverse
  // order it would fill the table with defaults and miss the statuses still under old keys.
  BackwardsCompatibility();
  RewardedObjectKeysInitialize();
  SubscribeToEvents();
  _characterData.LoadFromStorage();
}

// Does not register the instance, so the static getters do not see what is loaded here unless
// Initialize has run too.
void GameDataManager::PartialInitialize() { _characterData.LoadFromStorage(); }

void GameDataManager::OnDestroy() {
  // If another manager has registered itself since, destroying this one must leave that
  // registration alone.
  if (_instance.Get() == this) _instance.Reset();
}

void GameDataManager::BackwardsCompatibility() {
  const auto& types = GamesThatHaveRewardedObjects::RewardedLevelTypes;
  for (std::size_t i = 0; i < types.size(); ++i) {
    for (int itemId = 0; itemId < TableItemCount(i); ++itemId) {
      const auto oldKey = OldItemKey(types[i], itemId);
      // Without this test an absent old key would read as 0 and overwrite the status under the new
      // key.
      if (!SettingsStore::HasKey(oldKey)) continue;
      const int value = SettingsStore::GetInt(oldKey, 0);
      // Removing the old key makes the move happen once; otherwise each start would put the old
      // status over newer progress. For id 2 the key changes from the type's name plus "2" to the
      // name plus "_RewardedItem_2".
      SettingsStore::DeleteKey(oldKey);
      SettingsStore::SetInt(CastItemDataToString(types[i], itemId), value);
    }
  }
  // A single value moves in the same way: only if present, and deleted so that later starts keep
  // the newer number.
  if (SettingsStore::HasKey("__BADGE")) {
    const int value = SettingsStore::GetInt("__BADGE", 0);
    SettingsStore::DeleteKey("__BADGE");
    SettingsStore::SetInt("__PROGRESSION_DATA__", value);
  }
}

void GameDataManager::RewardedObjectKeysInitialize() {
  const auto& types = GamesThatHaveRewardedObjects::RewardedLevelTypes;
  for (std::size_t i = 0; i < types.size(); ++i) {
    const int count = TableItemCount(i);
    std::vector<ItemStatus> items;
    for (int itemId = 0; itemId < count; ++itemId) {
      // None doubles as the mark for "nothing stored", so an absent key takes the same path to the
      // default as an unknown number.
      const int stored = SettingsStore::GetInt(CastItemDataToString(types[i], itemId), static_cast<int>(ItemStatus::None));
      // None, and anything outside the four statuses, reads as the item's default.
      const bool known = stored >= static_cast<int>(ItemStatus::Selected) && stored < static_cast<int>(ItemStatus::None);
      items.push_back(known ? static_cast<ItemStatus>(stored) : DefaultItemStatus(itemId));
    }
    // Writing everything back puts defaults and replaced values in the store, so the next start
    // finds a known status under each id.
    for (int itemId = 0; itemId < count; ++itemId)
      SettingsStore::SetInt(CastItemDataToString(types[i], itemId), static_cast<int>(items[static_cast<std::size_t>(itemId)]));
    // The table is static and outlives an instance, so a new Initialize replaces the whole list
    // and does not append to it.
    _rewardedObjectsData[types[i]] = std::move(items);
  }
}

void GameDataManager::SubscribeToEvents() {
  LevelManager::LevelSessionStarted.Subscribe<&GameDataManager::OnLevelSessionStarted>(this);
  LevelManager::LevelSessionCompleted.Subscribe<&GameDataManager::OnLevelSessionCompleted>(this);
  LevelManager::LevelRestarted.Subscribe<&GameDataManager::OnLevelRestarted>(this);
  // These two feed the session counters, while the chest and money bubble events below change the
  // saved money directly.
  LevelManager::Scored.Subscribe<&GameDataManager::OnLevelSessionScored>(this);
  LevelManager::SecondaryScored.Subscribe<&GameDataManager::OnLevelSessionSecondaryScored>(this);
  ChestroomKeySystemMicroGame::BubblePopped.Subscribe<&GameDataManager::OnChestMetaKeyBubblePopped>(this);
  ChestroomKeySystemMicroGame::RewardedGameOpening.Subscribe<&GameDataManager::ResetChestroomKeys>(this);
  BaseChestBehaviour::ChestOpened.Subscribe<&GameDataManager::OnChestOpened>(this);
  GamePanelUI::VibrationButtonClicked.Subscribe<&GameDataManager::OnVibrationButtonClicked>(this);
  GamePanelUI::SoundButtonClicked.Subscribe<&GameDataManager::OnSoundButtonClicked>(this);
  Floating3DRewardedMoneyBubbleUIElement::RewardedWatched.Subscribe<&GameDataManager::OnMoneyBubbleRewardedWatched>(this);
}

// --- instance -------------------------------------------------------------------------------

GameDataManager* GameDataManager::Instance() { return _instance.Get(); }

GameDataManager* GameDataManager::RequireInstance(const char* operation) {
  // The name serves only the log text. Callers have to test the result for null before using it.
  GameDataManager* instance = _instance.Get();
  if (!instance) engine::Debug::LogError(std::string("GameDataManager is not initialized: ") + operation);
  return instance;
}

// --- properties -----------------------------------------------------------------------------

GameDataClass* GameDataManager::GameData() {
  // Points into the instance itself, so it must not be used after that instance is gone.
  auto* instance = Instance();
  return instance ? &instance->_gameData : nullptr;
}

int GameDataManager::CurrentLevel() { return Instance() ? Instance()->_gameData.CurrentLevel() : 0; }
void GameDataManager::SetCurrentLevel(int value) {
  if (auto* instance = RequireInstance("CurrentLevel")) instance->_gameData.SetCurrentLevel(value);
}
int GameDataManager::Score() { return Instance() ? Instance()->_gameData.Score() : 0; }
void GameDataManager::SetScore(int value) {
  if (auto* instance = RequireInstance("Score")) instance->_gameData.SetScore(value);
}
int GameDataManager::SecondaryScore() { return Instance() ? Instance()->_gameData.SecondaryScore() : 0; }
void GameDataManager::SetSecondaryScore(int value) {
  if (auto* instance = RequireInstance("SecondaryScore")) instance->_gameData.SetSecondaryScore(value);
}
int GameDataManager::KeyCount() { return Instance() ? Instance()->_gameData.CurrentKeyCount() : 0; }
void GameDataManager::SetKeyCount(int value) {
  if (auto* instance = RequireInstance("KeyCount")) instance->_gameData.SetCurrentKeyCount(value);
}
int GameDataManager::RewardedSpinCount() { return Instance() ? Instance()->_gameData.RewardedSpinCount() : 0; }
void GameDataManager::SetRewardedSpinCount(int value) {
  if (auto* instance = RequireInstance("RewardedSpinCount")) instance->_gameData.SetRewardedSpinCount(value);
}

bool GameDataManager::IsSoundEnabled() {
  return Instance() && GameConfig::UseSound() && Instance()->_gameData.Sound();
}
void GameDataManager::SetIsSoundEnabled(bool value) {
  // Changes the saved flag only. The running sound system is switched separately, as
  // OnSoundButtonClicked does.
  if (auto* instance = RequireInstance("IsSoundEnabled")) instance->_gameData.SetSound(value);
}
bool GameDataManager::IsVibrateEnabled() { return Instance() && Instance()->_gameData.Vibration(); }
// Read straight from the store, so it answers without an instance. Popping a key bubble sets it to
// 1 and the end of the level session sets it to 0.
bool GameDataManager::CollectedKeyThisRound() { return SettingsStore::GetInt(COLLECTEDTHISLEVEL, 0) == 1; }

CustomizableCharacterData::HeadSlotTypes GameDataManager::HeadSlotType() {
  return Instance() ? Instance()->_characterData.HeadSlotType() : CustomizableCharacterData::HeadSlotTypes::DefaultItem;
}
int GameDataManager::RewardLevel() { return Instance() ? Instance()->_characterData.RewardLevelIndex() : 0; }

// --- money and keys -------------------------------------------------------------------------

void GameDataManager::AddScore(int amount, const FeedbackTypeList& feedback) {
  // The record changes before the event, so a listener that asks for Score() gets the new total.
  // The event carries the requested amount, not the total.
  _gameData.SetScore(SaturatingAdd(_gameData.Score(), amount));
  RealScoreUpdated.Raise(amount, feedback);
}

void GameDataManager::AddSecondaryScore(int amount, const FeedbackTypeList& feedback) {
  _gameData.SetSecondaryScore(SaturatingAdd(_gameData.SecondaryScore(), amount));
  RealSecondaryScoreUpdated.Raise(amount, feedback);
}

void GameDataManager::OnBonusGameScored(int gainedScore) {
  if (auto* instance = RequireInstance("OnBonusGameScored")) instance->AddScore(gainedScore, {});
}

void GameDataManager::OnSpendMoney(int price) {
  // The price is widened to 64 bits before the sign changes, because the lowest int has no
  // positive counterpart. A price of 200 goes through AddScore as -200, so listeners see spending
  // as a negative amount.
  if (auto* instance = RequireInstance("OnSpendMoney"))
    instance->AddScore(ClampToInt(-static_cast<std::int64_t>(price)), {});
}

// Having exactly x is enough. Without an instance the balance counts as 0.
bool GameDataManager::DoesPlayerHaveXPrimaryMoney(int x) { return Score() >= x; }
bool GameDataManager::DoesPlayerHaveXSecondaryMoney(int x) { return SecondaryScore() >= x; }

void GameDataManager::MGSBridgeSessionScore(int amount, const FeedbackTypeList& feedback, bool primary) {
  auto* instance = RequireInstance("MGSBridgeSessionScore");
  if (!instance) return;
  if (primary)
    instance->AddScore(amount, feedback);
  else
    instance->AddSecondaryScore(amount, feedback);
}

void GameDataManager::MGSBridgePermanentScore(int amount, const FeedbackTypeList& feedback, bool primary) {
  // Same effect as the session variant: the amount reaches the saved money at once and bypasses
  // the session counters.
  MGSBridgeSessionScore(amount, feedback, primary);
}

// --- rewarded items -------------------------------------------------------------------------

std::string GameDataManager::CastItemDataToString(MiniGameTypes type, int itemId) {
  // Table building, migration and SetRewardedItemData all rely on this format. Changing it would
  // cut players off from the statuses already saved.
  return std::string(ToString(type)) + "_RewardedItem_" + std::to_string(itemId);
}

ItemStatus GameDataManager::GetRewardedItemData(MiniGameTypes type, int itemId) {
  auto it = _rewardedObjectsData.find(type);
  // A game without a list answers None silently, whereas a bad id in a known game is logged as
  // well.
  if (it == _rewardedObjectsData.end()) return ItemStatus::None;
  if (itemId < 0 || static_cast<std::size_t>(itemId) >= it->second.size()) {
    engine::Debug::LogError(NoItemError);
    return ItemStatus::None;
  }
  return it->second[static_cast<std::size_t>(itemId)];
}

void GameDataManager::SetRewardedItemData(MiniGameTypes type, int itemId, ItemStatus status) {
  // The store is written before the table is checked, so the status is kept even when no list is
  // built yet, and a later Initialize can read it. The checks below guard only the cached list and
  // the event.
  SettingsStore::SetInt(CastItemDataToString(type, itemId), static_cast<int>(status));
  SettingsStore::Save();
  auto it = _rewardedObjectsData.find(type);
  if (it == _rewardedObjectsData.end()) {
    engine::Debug::LogError(NoRewardedListError);
    return;
  }
  if (itemId < 0 || static_cast<std::size_t>(itemId) >= it->second.size()) {
    engine::Debug::LogError(NoItemError);
    return;
  }
  it->second[static_cast<std::size_t>(itemId)] = status;
  // Raised after the list has changed, so listeners that query the table see the new status.
  if (status == ItemStatus::Selected) SelectedObjectChanged.Raise();
}

int GameDataManager::GetRewardedItemCount(MiniGameTypes type) {
  // Counts come from the fixed tables or the override, not from the loaded list, so this works
  // before Initialize.
  const int index = RewardedTableIndex(type);
  return index < 0 ? 0 : TableItemCount(static_cast<std::size_t>(index));
}

int GameDataManager::TableItemCount(std::size_t tableIndex) {
  const auto& types = GamesThatHaveRewardedObjects::RewardedLevelTypes;
  const auto& counts = GamesThatHaveRewardedObjects::RewardedLevelTypesItemCount;
  // The two tables are matched by position; an index that either one lacks counts as a game with
  // no items.
  if (tableIndex >= types.size() || tableIndex >= counts.size()) return 0;
  if (auto it = _itemCountOverrides.find(types[tableIndex]); it != _itemCountOverrides.end()) return it->second;
  return counts[tableIndex];
}

void GameDataManager::OverrideRewardedItemCountForTests(MiniGameTypes type, int count) {
  if (count < 0)
    _itemCountOverrides.erase(type);
  else
    _itemCountOverrides[type] = count;
}

int GameDataManager::GetSelectedRewardedItem(MiniGameTypes type) {
  auto it = _rewardedObjectsData.find(type);
  if (it == _rewardedObjectsData.end()) {
    engine::Debug::LogError(NoRewardedListError);
    return 0;
  }
  for (std::size_t i = 0; i < it->second.size(); ++i)
    if (it->second[i] == ItemStatus::Selected) return static_cast<int>(i);
  return 0;
}

void GameDataManager::SelectRewardedItem(MiniGameTypes type, int itemId) {
  // A game outside the rewarded table has a count of 0, so each id is refused here before any
  // status changes.
  if (itemId < 0 || itemId >= GetRewardedItemCount(type)) {
    engine::Debug::LogError(std::string(NoItemError) + ": " + CastItemDataToString(type, itemId) + " cannot be selected");
    return;
  }
  const int old = GetSelectedRewardedItem(type);
  // The old item is released first because the lookup returns the lowest selected id. Going from 1
  // to 3 in the other order, a listener of the event would still find 1. Choosing the current item
  // again skips this step but still raises the event.
  if (old != itemId) SetRewardedItemData(type, old, ItemStatus::Unlock);
  SetRewardedItemData(type, itemId, ItemStatus::Selected);
}

// --- customizable character -----------------------------------------------------------------

int GameDataManager::FindNextAvailableItemIndex(int rewardLevelIndex,
                                                std::span<const Utilities::EnumValue> unlockOrder,
                                                const std::function<bool(const Utilities::EnumValue&)>& isNotInSlot) {
  // With 4 items, start 3 and item 3 worn, the first pass tries 3, then the second begins at 0 and
  // returns 0 if that item is not worn.
  const auto count = static_cast<std::int64_t>(unlockOrder.size());
  // A negative start names no item, so the first pass is empty.
  if (rewardLevelIndex >= 0)
    for (std::int64_t k = rewardLevelIndex; k < count; ++k)
      if (isNotInSlot(unlockOrder[static_cast<std::size_t>(k)])) return static_cast<int>(k);
  // The bound by count matters when the start lies past the end: start 5 with 4 items leaves the
  // first pass empty and lets this one try 0 to 3. With a negative start both passes are empty and
  // the answer is -1.
  for (std::int64_t k = 0; k <= rewardLevelIndex && k < count; ++k)
    if (isNotInSlot(unlockOrder[static_cast<std::size_t>(k)])) return static_cast<int>(k);
  return -1;
}

int GameDataManager::GetNextAvailableCustomizableCharacterRewardedItemIndex() {
  std::vector<Utilities::EnumValue> order;
  // The order ends at the first level without an item, so items configured after a gap are not
  // considered.
  for (int k = 0;; ++k) {
    auto item = GameConfig::GetCustomizableCharacterRewardedItemAtLevel(k);
    if (!item) break;
    order.push_back(*item);
  }
  // Each item is tested against the slot of its own type. The stored reward level is only the
  // starting point, so the result may be lower than it.
  return FindNextAvailableItemIndex(RewardLevel(), order, [](const Utilities::EnumValue& item) {
    return IsCustomizableCharacterSlotNotEqual(item.Type(), item);
  });
}

bool GameDataManager::IsCustomizableCharacterSlotNotEqual(const std::type_index& slotType,
                                                          const Utilities::EnumValue& item) {
  auto* instance = RequireInstance("IsCustomizableCharacterSlotNotEqual");
  // False reads as "already worn", so without an instance the search finds nothing to offer.
  return instance && instance->_characterData.IsSlotNotEqual(slotType, item);
}

void GameDataManager::CustomizableCharacterClaimNextObject() {
  const int next = GetNextAvailableCustomizableCharacterRewardedItemIndex();
  // The callback runs inside SetSlot, and only if the item was accepted. Otherwise the reward
  // level stays as it was and no event is raised.
  _characterData.SetSlot(GameConfig::GetCustomizableCharacterRewardedItemAtLevel(next), [this] {
    // Searched again now that the slot has changed. With unlock order First, Second, Third, level
    // 0 and the default item worn, the claim puts on First; the new search starts at 0, skips
    // First as worn and stores 1. The event comes last, so listeners see both the slot and the
    // level updated.
    _characterData.SetRewardLevelIndex(GetNextAvailableCustomizableCharacterRewardedItemIndex());
    CharacterSlotsUpdated.Raise();
  });
}

void GameDataManager::CustomizableCharacterDontClaimNextObject() {
  // Stores the place after the declined item: declining 1 stores 2. Declining the last of three
  // stores 3, from which the next search wraps around to 0. If nothing was on offer, -1 becomes 0
  // and the search starts over.
  _characterData.SetRewardLevelIndex(SaturatingAdd(GetNextAvailableCustomizableCharacterRewardedItemIndex(), 1));
}

// --- listeners ------------------------------------------------------------------------------

void GameDataManager::OnLevelSessionStarted() { _gameData.LevelSessionStarted(); }

void GameDataManager::OnLevelSessionCompleted(const Managers::LevelEndParameters& /*parameters*/) {
  // Banks the session money through the setters and not AddScore, so RealScoreUpdated is not
  // raised here. A saved 100 with 50 from the session becomes 150.
  _gameData.SetScore(SaturatingAdd(_gameData.Score(), _currentSessionScore));
  _gameData.SetSecondaryScore(SaturatingAdd(_gameData.SecondaryScore(), _currentSessionSecondaryScore));
  // Cleared after banking; otherwise the next completed session would add the same money again.
  _currentSessionScore = 0;
  _currentSessionSecondaryScore = 0;
  // Based on the level just played and not on the saved number: ending level 4 stores 5 whatever
  // was saved before.
  _gameData.SetCurrentLevel(SaturatingAdd(LevelManager::Session.CurrentLevelIndex(), 1));
  _gameData.LevelSessionFinished();
  SettingsStore::SetInt(COLLECTEDTHISLEVEL, 0);
}

void GameDataManager::OnLevelRestarted() {
  // Money from the abandoned attempt is dropped before it reaches the record. The key-collected
  // flag stays, as does a key already added to the saved count.
  _currentSessionScore = 0;
  _currentSessionSecondaryScore = 0;
  _gameData.LevelSessionRestarted();
}

void GameDataManager::OnLevelSessionScored(int amount, const FeedbackTypeList& /*feedback*/) {
  // Nothing is stored yet: scores of 30 and 20 make a counter of 50, which reaches the record only
  // when the session completes.
  _currentSessionScore = SaturatingAdd(_currentSessionScore, amount);
}

void GameDataManager::OnLevelSessionSecondaryScored(int amount, const FeedbackTypeList& /*feedback*/) {
  _currentSessionSecondaryScore = SaturatingAdd(_currentSessionSecondaryScore, amount);
}

void GameDataManager::OnChestMetaKeyBubblePopped() {
  _gameData.SetCurrentKeyCount(SaturatingAdd(_gameData.CurrentKeyCount(), 1));
  // The count and this flag are both written before the event, so a listener reads matching
  // values.
  SettingsStore::SetInt(COLLECTEDTHISLEVEL, 1);
  KeyCountUpdated.Raise();
}

void GameDataManager::ResetChestroomKeys() {
  // Subscribed to RewardedGameOpening, so the keys are used up as the rewarded game opens. The
  // key-collected flag is not touched.
  _gameData.SetCurrentKeyCount(0);
  KeyCountUpdated.Raise();
}

void GameDataManager::OnChestOpened(int amount, bool /*isRewarded*/, bool isPrimaryScore) {
  // Chest money skips the session counters, so restarting a level does not take it back.
  if (isPrimaryScore)
    AddScore(amount, {});
  else
    AddSecondaryScore(amount, {});
}

void GameDataManager::OnVibrationButtonClicked() { _gameData.SetVibration(!_gameData.Vibration()); }

void GameDataManager::OnSoundButtonClicked() {
  // Worked out once before anything is stored, so the saved flag, the analytics event and the
  // sound system all receive the same new state.
  const bool enabled = !_gameData.Sound();
  _gameData.SetSound(enabled);
  SdkHooks::SendAnalyticEvent(enabled ? "UI_Button_SoundON" : "UI_Button_SoundOFF",
                              {{"LevelIndex", LevelManager::Session.CurrentLevelIndex()},
                               {"Level_Tag", std::string(ToString(LevelManager::Session.CurrentLevelID()))}},
                              WithGameProgress<SdkHooks::Parameters>());
  SetIsSoundEnabled(enabled);
  // Comes after the flag is saved, so IsSoundEnabled() already reflects the press when the sound
  // system is switched.
  Managers::SoundManager::ActivateSound(enabled);
}

void GameDataManager::OnMoneyBubbleRewardedWatched(int amount, bool isSecondary, const FeedbackTypeList& feedback) {
  // The flag has the opposite sense to the one in OnChestOpened: true here means secondary money.
  if (isSecondary)
    AddSecondaryScore(amount, feedback);
  else
    AddScore(amount, feedback);
}

}  // namespace MiniGameSystem::GameData
