/*
 * Switches a character's head item objects to match one chosen item. The stored head slot and a
 * plain number are both turned into an enum value first, so all three overloads end in the same
 * pass over the wrappers.
 */
#include "game/microgames/CustomizableCharacter/CustomizableCharacterBehaviour.h"

#include "game/framework/gamedata/GameDataManager.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

using HeadSlotTypes = GameData::CustomizableCharacterData::HeadSlotTypes;

SerializableEnum HeadItemKey(HeadSlotTypes item) {
  // The function-local static registers the enum before the first key is built, and just once even
  // when threads call together.
  static const bool registered = [] {
    SerializableEnum::RegisterType<HeadSlotTypes>(
        {HeadSlotTypes::DefaultItem, HeadSlotTypes::FirstItem, HeadSlotTypes::SecondItem, HeadSlotTypes::ThirdItem});
    return true;
  }();
  (void)registered;
  // Head slot values are their own indexes in ascending order.
  return SerializableEnum(static_cast<int>(item),
                          Utilities::TypeDisplayName(std::type_index(typeid(HeadSlotTypes))));
}

void CustomizableCharacterBehaviour::UpdateCharacterView() {
  UpdateCharacterView(Utilities::EnumValue::Of(GameData::GameDataManager::HeadSlotType()));
}

void CustomizableCharacterBehaviour::UpdateCharacterView(const Utilities::EnumValue& item) {
  SetStateForItems(_headItems, item);
}

void CustomizableCharacterBehaviour::UpdateCharacterView(int headItem) {
  UpdateCharacterView(Utilities::EnumValue::Of(static_cast<HeadSlotTypes>(headItem)));
}

void CustomizableCharacterBehaviour::SetStateForItems(const std::vector<CharItemsWrapper>& list,
                                                      const Utilities::EnumValue& target) {
  for (const auto& wrapper : list) {
    const auto key = wrapper.ItemKey.ToEnum();
    // A key that yields no enum value counts as no match, so its objects go off. For SecondItem,
    // the wrapper with that key goes on and the wrappers for FirstItem and ThirdItem go off. An
    // object listed in two wrappers keeps the state set by the later one.
    const bool on = key && *key == target;
    for (const auto& object : wrapper.ItemObject)
      if (object) object->SetActive(on);
  }
}

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
