/*
 * Holds the worn head item and the reward position as plain fields backed by the settings store,
 * so getters never touch the store after a load. Items arrive as type-tagged EnumValues; SetSlot
 * and IsSlotNotEqual check the tag before the number is used as a head item.
 */
#include "game/framework/gamedata/CustomizableCharacterData.h"

#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/SettingsStore.h"

namespace MiniGameSystem::GameData {

void CustomizableCharacterData::LoadFromStorage() {
  _rewardLevelIndex = engine::SettingsStore::GetInt(REWARDLEVELINDEXKEY, 0);
  LoadFromStoragePartial();
}

void CustomizableCharacterData::LoadFromStoragePartial() {
  _headSlotType = static_cast<HeadSlotTypes>(engine::SettingsStore::GetInt(HEADSLOTTYPEKEY, 0));
}

void CustomizableCharacterData::SetRewardLevelIndex(int value) {
  _rewardLevelIndex = value;
  engine::SettingsStore::SetInt(REWARDLEVELINDEXKEY, value);
}

void CustomizableCharacterData::SetHeadSlotType(HeadSlotTypes value) {
  _headSlotType = value;
  engine::SettingsStore::SetInt(HEADSLOTTYPEKEY, static_cast<int>(value));
}

void CustomizableCharacterData::SetSlot(const std::optional<Utilities::EnumValue>& item,
                                        const std::function<void()>& onSuccess) {
  // The empty test has to come first, because reading through an empty optional is undefined.
  if (!item || !item->Is<HeadSlotTypes>()) {
    engine::Debug::LogError("NotSuitableItem");
    return;
  }
  SetHeadSlotType(item->As<HeadSlotTypes>());
  // Runs after the slot is stored, so the callback already sees the new head item.
  if (onSuccess) onSuccess();
}

bool CustomizableCharacterData::IsSlotNotEqual(const std::type_index& slotType,
                                               const Utilities::EnumValue& value) const {
  if (slotType != std::type_index(typeid(HeadSlotTypes))) {
    engine::Debug::LogError("Slot Type is not found : [" + Utilities::TypeDisplayName(slotType) + "]");
    return false;
  }
  // The types match by now, so bare numbers suffice: with SecondItem (2) worn, 2 answers false and
  // 3 answers true.
  return static_cast<int>(_headSlotType) != value.Value();
}

}  // namespace MiniGameSystem::GameData
