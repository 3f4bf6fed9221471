#pragma once
// The members of VerdictMinigame, for the source of each game that instantiates it (with the
// gameplay's class complete there).
#include <string>

#include "game/minigames/VerdictMinigame.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace MiniGames {

template <class Game, class Gameplay>
void VerdictMinigame<Game, Gameplay>::OnJustBeforeMiniGameActivated(int miniGameLevelIndex) {
  Instance = static_cast<Game*>(this);
  _levelIndex = miniGameLevelIndex;
}

template <class Game, class Gameplay>
void VerdictMinigame<Game, Gameplay>::OnJustAfterMiniGameActivated() {
  if (!_gameplay) {
    engine::Debug::LogError(std::string(_contentName) + " content: the mini-game has no gameplay");
    return;
  }
  StartGameplay(*_gameplay, _levelIndex);
  _gameplayConnections.DisconnectAll();
  _gameplayConnections += _gameplay->GameFinished.template Subscribe<&VerdictMinigame::FinishGame>(this);
}

template <class Game, class Gameplay>
void VerdictMinigame<Game, Gameplay>::StartGameplay(Gameplay& gameplay, int levelIndex) {
  // A gameplay that takes more than the level is started by the game's override.
  if constexpr (requires { gameplay.InitGameplay(levelIndex); }) gameplay.InitGameplay(levelIndex);
}

template <class Game, class Gameplay>
void VerdictMinigame<Game, Gameplay>::OnDestroy() {
  if (Instance.Get() == static_cast<Game*>(this)) Instance = nullptr;
  MiniGameManager::OnDestroy();
}

template <class Game, class Gameplay>
void VerdictMinigame<Game, Gameplay>::FinishGame(bool success) {
  _ending.End(this, success);
}

}  // namespace MiniGames
