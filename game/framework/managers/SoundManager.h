#pragma once
// Sound: plays the game's short clips from a pool of players. Static operations forward to the
// one instance and do nothing while there is none.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace MiniGameSystem::Managers {

class SoundManager : public engine::Behaviour {
 public:
  // With false: stops every player at once and clears every sequence reservation; with true:
  // nothing. (The player pool arrives with the sound issue; until then there is nothing to stop.)
  static void ActivateSound(bool value) {
    if (!Instance || value) return;
  }

  static inline engine::Ref<SoundManager> Instance;
};

}  // namespace MiniGameSystem::Managers
