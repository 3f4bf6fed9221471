#include "game/minigames/SadUnboxing/SadUnboxing_Minigame.h"

#include "game/minigames/CallOutcome.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::SadUnboxing {

void SadUnboxing_Minigame::OnJustBeforeMiniGameActivated(int miniGameLevelIndex) {
  Instance = this;
  _levelIndex = miniGameLevelIndex;
  // Every level is a child of the game: only the chosen one stays on, with its inputs.
  if (!_gameplay) return;
  const SadUnboxing_Level* chosen = _gameplay->LevelAt(miniGameLevelIndex);
  for (const auto& level : _gameplay->_levels)
    if (level && level.Get() != chosen) level->gameObject()->SetActive(false);
}

void SadUnboxing_Minigame::OnJustAfterMiniGameActivated() {
  if (!_gameplay) return;
  _gameplay->InitGameplay(_levelIndex);
  _finished.DisconnectAll();
  _finished += _gameplay->GameFinished.Subscribe<&SadUnboxing_Minigame::FinishGame>(this);
}

void SadUnboxing_Minigame::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
  MiniGameManager::OnDestroy();
}

void SadUnboxing_Minigame::FinishGame(bool success) {
  EndAfterCall(*this, success, {CallScore, WinDelay, FinishDelay, PopupDelay}, GainScoreFeedbackTypes());
}

}  // namespace MiniGames::SadUnboxing
