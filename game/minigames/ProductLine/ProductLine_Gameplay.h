#pragma once
// The gameplay: switches on the level that the mini-game level index chooses (wrapping over
// the levels) and reports its end once.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace MiniGames::ProductLine {

class ProductLine_Level;

class ProductLine_Gameplay : public engine::Behaviour {
 public:
  ProductLine_Gameplay() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<ProductLine_Gameplay, bool> GameFinished;
  std::vector<engine::Ref<ProductLine_Level>> _levels;

  void InitGameplay(int levelIndex);
  void FinishGame(bool success);
  // The family's stage hooks: this game has no stages.
  void GiveScore() {}
  void StartFakeRealStage(bool) {}

  ProductLine_Level* CurrentLevel() const { return _currentLevel.Get(); }
  bool IsGameFinished() const { return _gameFinished; }

 private:
  engine::Ref<ProductLine_Level> _currentLevel;
  bool _gameFinished = false;
};

}  // namespace MiniGames::ProductLine
