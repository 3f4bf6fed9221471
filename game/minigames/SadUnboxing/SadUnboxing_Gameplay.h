#pragma once
// The unboxing's levels (children of the game) and the one chosen; it finishes once.
#include <vector>

#include "game/minigames/SadUnboxing/SadUnboxing_Level.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace MiniGames::SadUnboxing {

class SadUnboxing_Gameplay : public engine::Behaviour {
 public:
  SadUnboxing_Gameplay() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<SadUnboxing_Gameplay, bool> GameFinished;
  std::vector<engine::Ref<SadUnboxing_Level>> _levels;

  // The level the index picks, wrapping; null when there is none.
  SadUnboxing_Level* LevelAt(int index) const;
  void InitGameplay(int index);
  void FinishGame(bool success);

  SadUnboxing_Level* CurrentLevel() const { return _currentLevel.Get(); }

 private:
  engine::Ref<SadUnboxing_Level> _currentLevel;
  bool _gameFinished = false;
};

}  // namespace MiniGames::SadUnboxing
