#pragma once
// The stored part of the customizable character: the position in the configured unlock order
// of head items and the head item the character wears. Every setter writes its key at once.
#include <functional>
#include <optional>
#include <string_view>
#include <typeindex>

#include "game/framework/utilities/EnumValue.h"

namespace MiniGameSystem::GameData {

class CustomizableCharacterData {
 public:
  enum class HeadSlotTypes : int {
    DefaultItem = 0,
    FirstItem = 1,
    SecondItem = 2,
    ThirdItem = 3,
  };

  static constexpr std::string_view REWARDLEVELINDEXKEY = "__REWARDLEVELINDEXKEY__";
  static constexpr std::string_view HEADSLOTTYPEKEY = "__HEADSLOTTYPEKEY__";

  // Both fields from the store (0 when absent).
  void LoadFromStorage();
  // The head slot only.
  void LoadFromStoragePartial();

  int RewardLevelIndex() const { return _rewardLevelIndex; }
  void SetRewardLevelIndex(int value);
  HeadSlotTypes HeadSlotType() const { return _headSlotType; }
  void SetHeadSlotType(HeadSlotTypes value);

  // A head item becomes the stored head slot and onSuccess runs; any other item (or none)
  // logs "NotSuitableItem" and changes nothing.
  void SetSlot(const std::optional<Utilities::EnumValue>& item, const std::function<void()>& onSuccess);
  // For the head slot type: whether the stored head slot differs from the value. Any other
  // slot type logs "Slot Type is not found : [<type>]" and answers false (treated as worn).
  bool IsSlotNotEqual(const std::type_index& slotType, const Utilities::EnumValue& value) const;

 private:
  int _rewardLevelIndex = 0;
  HeadSlotTypes _headSlotType = HeadSlotTypes::DefaultItem;
};

}  // namespace MiniGameSystem::GameData
