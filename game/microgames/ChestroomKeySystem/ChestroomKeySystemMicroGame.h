#pragma once
// The key-collection micro-game. Its static events are declared here for the save data, which
// counts the keys; the micro-game itself comes with the chest-room screens.
#include "platform/engine/Event.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

class ChestroomKeySystemMicroGame {
 public:
  // The chest room is about to open.
  static inline engine::OwnedEvent<ChestroomKeySystemMicroGame> RewardedGameOpening;
  // A key was won.
  static inline engine::OwnedEvent<ChestroomKeySystemMicroGame> BubblePopped;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
