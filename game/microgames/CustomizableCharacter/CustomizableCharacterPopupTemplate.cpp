/*
 * Builds the reward popup tree by running the shared popup builder for CustomizableCharacterPopup
 * with the text "A new hat", and returns the root that the builder reports through its out
 * pointer.
 */
#include "game/microgames/CustomizableCharacter/CustomizableCharacterPopupTemplate.h"

#include "game/microgames/CustomizableCharacter/CustomizableCharacterPopup.h"
#include "game/microgames/RewardedObjectPopup/PopupAuthoring.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

engine::GameObject* BuildCustomizableCharacterPopupTemplate(engine::Transform* parent) {
  engine::GameObject* root = nullptr;
  Authoring::BuildRewardPopup<CustomizableCharacterPopup>("CustomizableCharacterPopup", "A new hat", parent, &root);
  return root;
}

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
