/*
 * Activates one level out of a list, points it back at the gameplay, and raises a single
 * end-of-game verdict: _gameFinished is never reset, so a second FinishGame call is ignored.
 */
#include "game/minigames/Lighter/Lighter_Gameplay.h"

#include "game/framework/extensions/Extensions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace MiniGames::Lighter {

void Lighter_Level::InitLevel(Lighter_Gameplay* gameplay) { _gameplay = gameplay; }

void Lighter_Gameplay::InitGameplay(int index) {
  // An empty list must leave here, since wrapping an index needs a size above zero.
  if (_levels.empty()) {
    engine::Debug::LogError("Lighter content: the game has no level");
    return;
  }
  _currentLevel = _levels[static_cast<std::size_t>(MiniGameSystem::Extensions::WrapIndex(index, static_cast<int>(_levels.size())))];
  if (!_currentLevel) return;
  _currentLevel->gameObject()->SetActive(true);
  _currentLevel->_gameplay = this;
}

void Lighter_Gameplay::FinishGame(bool isSuccess) {
  if (_gameFinished) return;
  _gameFinished = true;
  GameFinished.Raise(isSuccess);
}

}  // namespace MiniGames::Lighter
