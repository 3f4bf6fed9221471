#pragma once
// A customised character placed in a mini-game: per head item, the objects that show it. The
// mini-game refreshes the view from the stored head slot when it activates, so every
// character shows the same item and a claim shows at the next activation.
#include <vector>

#include "game/framework/extensions/SerializableEnum.h"
#include "game/framework/gamedata/CustomizableCharacterData.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

struct CharItemsWrapper {
  SerializableEnum ItemKey;
  std::vector<engine::Ref<engine::GameObject>> ItemObject;
};

// One enum value held for authoring; no behaviour.
struct CharacterSlotWrapper {
  SerializableEnum myEnum;
};

// The head items' enum as a serialisable value (registered on first use).
SerializableEnum HeadItemKey(GameData::CustomizableCharacterData::HeadSlotTypes item);

class CustomizableCharacterBehaviour : public engine::Behaviour {
 public:
  CustomizableCharacterBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  // ---- authored ----
  std::vector<CharItemsWrapper> _headItems;

  // From the stored head slot.
  virtual void UpdateCharacterView();
  // A head item; any other value shows no head item.
  void UpdateCharacterView(const Utilities::EnumValue& item);
  // Taken as a head slot value.
  void UpdateCharacterView(int headItem);

 private:
  // Each wrapper's objects on when its key is the target, off otherwise.
  static void SetStateForItems(const std::vector<CharItemsWrapper>& list, const Utilities::EnumValue& target);
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
