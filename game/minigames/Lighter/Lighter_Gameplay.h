#pragma once
// The lighter game's levels (inactive children of the template) and the one shown; it can be
// finished once, though nothing in the game does so.
#include <vector>

#include "game/minigames/Lighter/Lighter_Parts.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace MiniGames::Lighter {

class Lighter_Gameplay;

class Lighter_Level : public engine::Behaviour {
 public:
  Lighter_Level() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<Lighter_LighterController> _lighter;
  bool isReal = false;  // authored; nothing reads it yet

  // Unbound: the gameplay sets the field itself.
  void InitLevel(Lighter_Gameplay* gameplay);

  engine::Ref<Lighter_Gameplay> _gameplay;
};

class Lighter_Gameplay : public engine::Behaviour {
 public:
  Lighter_Gameplay() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<Lighter_Gameplay, bool> GameFinished;
  std::vector<engine::Ref<Lighter_Level>> _levels;

  void InitGameplay(int index);
  void FinishGame(bool isSuccess);

  Lighter_Level* CurrentLevel() const { return _currentLevel.Get(); }

 private:
  engine::Ref<Lighter_Level> _currentLevel;
  bool _gameFinished = false;
};

}  // namespace MiniGames::Lighter
