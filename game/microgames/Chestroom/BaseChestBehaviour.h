#pragma once
// Base of the chest-room chests. Its static event is declared here for the save data, which
// credits the chest money; the chests themselves come with the chest-room screens.
#include "platform/engine/Event.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

class BaseChestBehaviour {
 public:
  // amount, isRewarded, isPrimaryScore
  static inline engine::OwnedEvent<BaseChestBehaviour, int, bool, bool> ChestOpened;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
