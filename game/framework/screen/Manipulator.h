#pragma once
// Runs one mini-game template in a test scene without the host: on creation it takes the
// scene's render settings as the defaults, applies the template's lighting and activates the
// mini-game through its framework steps; when the mini-game's delayed closing starts it runs
// the closing steps and destroys the mini-game's object.
#include "game/framework/managers/MiniGameManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScopedConnections.h"

namespace MiniGameSystem::Utilities {

// The closing steps of a stand-alone mini-game: vanish, before and after deactivation, then
// its object is deactivated and destroyed. Nothing happens without a mini-game.
void CloseStandaloneMiniGame(Managers::MiniGameManager* manager);

class Manipulator : public engine::Behaviour {
 public:
  engine::Ref<Managers::MiniGameManager> _manager;
  int _miniGameLevelIndex = 0;

  Manipulator() { SetFrameCallbacks(engine::CallbackNone); }

  void Awake() override;
  void FinishMiniGame();

 private:
  engine::ScopedConnections _closing;
};

}  // namespace MiniGameSystem::Utilities
