/*
 * Turns on and starts the one level chosen by an index, then passes that level's verdict to the
 * GameFinished listeners.
 */
#include "game/minigames/FakeKatana/FakeKatana_Gameplay.h"

#include <string>

#include "game/framework/extensions/Extensions.h"
#include "game/minigames/FakeKatana/FakeKatana_Level.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace MiniGames::FakeKatana {

void FakeKatana_Gameplay::InitGameplay(int levelIndex) {
  if (_levels.empty()) {
    engine::Debug::LogError("FakeKatana content: the gameplay has no levels");
    return;
  }
  const int wrapped = MiniGameSystem::Extensions::WrapIndex(levelIndex, static_cast<int>(_levels.size()));
  _currentLevel = _levels[static_cast<std::size_t>(wrapped)];
  if (!_currentLevel) {
    engine::Debug::LogError("FakeKatana content: level " + std::to_string(wrapped) + " is missing");
    return;
  }
  // Activated before InitLevel, which turns on the first katana and vase beneath it; they can be
  // live only under an active parent.
  _currentLevel->gameObject()->SetActive(true);
  _currentLevel->InitLevel(this);
}

void FakeKatana_Gameplay::FinishGame(bool success) {
  if (_gameFinished) return;
  _gameFinished = true;
  GameFinished.Raise(success);
}

}  // namespace MiniGames::FakeKatana
