/*
 * Chooses and starts a level, then passes its result on through GameFinished. InitGameplay must
 * run first, as it hands this object to the level that later calls FinishGame.
 */
#include "game/minigames/ProductLine/ProductLine_Gameplay.h"

#include "game/framework/extensions/Extensions.h"
#include "game/minigames/ProductLine/ProductLine_Level.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace MiniGames::ProductLine {

void ProductLine_Gameplay::InitGameplay(int levelIndex) {
  if (_levels.empty()) {
    engine::Debug::LogError("ProductLine content: the mini-game has no level");
    return;
  }
  // With a single level, indices 0, 1 and 2 all choose level 0.
  const int index = MiniGameSystem::Extensions::WrapIndex(levelIndex, static_cast<int>(_levels.size()));
  _currentLevel = _levels[static_cast<std::size_t>(index)];
  if (!_currentLevel) {
    engine::Debug::LogError("ProductLine content: level " + std::to_string(index) + " is missing");
    return;
  }
  _currentLevel->gameObject()->SetActive(true);
  _currentLevel->InitLevel(this);
}

void ProductLine_Gameplay::FinishGame(bool success) {
  // Later calls are dropped, so listeners hear one result.
  if (_gameFinished) return;
  _gameFinished = true;
  GameFinished.Raise(success);
}

}  // namespace MiniGames::ProductLine
