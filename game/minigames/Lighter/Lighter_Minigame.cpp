/*
 * Starts the gameplay at the level index stored just before activation and turns its verdict into
 * a scored ending through VerdictEnding.
 */
#include "game/minigames/Lighter/Lighter_Minigame.h"

#include "game/minigames/VerdictEnding.h"
#include "platform/engine/Log.h"

namespace MiniGames::Lighter {

void Lighter_Minigame::OnJustAfterMiniGameActivated() {
  if (!_gameplay) {
    engine::Debug::LogError("Lighter content: the mini-game has no gameplay");
    return;
  }
  _gameplay->InitGameplay(_levelIndex);
  // Dropping the old connection keeps a repeated activation from running FinishGame twice for one
  // verdict.
  _finished.DisconnectAll();
  _finished += _gameplay->GameFinished.Subscribe<&Lighter_Minigame::FinishGame>(this);
}

void Lighter_Minigame::OnDestroy() {
  // Leaves Instance alone if a newer game has already taken it.
  if (Instance.Get() == this) Instance = nullptr;
  MiniGameManager::OnDestroy();
}

void Lighter_Minigame::FinishGame(bool isSuccess) {
  const VerdictEnding ending{.score = CallScore, .successDelay = WinDelay, .failureDelay = PopupDelay, .finishDelay = FinishDelay};
  ending.End(this, isSuccess);
}

}  // namespace MiniGames::Lighter
