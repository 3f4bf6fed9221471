#pragma once
// Starts the level the index chooses (wrapping over the child levels) and reports the end of
// play once.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace MiniGames::FakeKatana {

class FakeKatana_Level;

class FakeKatana_Gameplay : public engine::Behaviour {
 public:
  FakeKatana_Gameplay() { SetFrameCallbacks(engine::CallbackNone); }

  std::vector<engine::Ref<FakeKatana_Level>> _levels;

  engine::OwnedEvent<FakeKatana_Gameplay, bool> GameFinished;  // success

  void InitGameplay(int levelIndex);
  void FinishGame(bool success);
  // No effect.
  void GiveScore() {}
  void StartFakeRealStage(bool) {}

  FakeKatana_Level* CurrentLevel() const { return _currentLevel.Get(); }

 private:
  engine::Ref<FakeKatana_Level> _currentLevel;
  bool _gameFinished = false;
};

}  // namespace MiniGames::FakeKatana
