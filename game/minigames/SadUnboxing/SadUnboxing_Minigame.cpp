#include "game/minigames/SadUnboxing/SadUnboxing_Minigame.h"

#include "game/minigames/VerdictMinigameDefinitions.h"
#include "platform/engine/GameObject.h"

template class MiniGames::VerdictMinigame<MiniGames::SadUnboxing::SadUnboxing_Minigame, MiniGames::SadUnboxing::SadUnboxing_Gameplay>;

namespace MiniGames::SadUnboxing {

void SadUnboxing_Minigame::OnJustBeforeMiniGameActivated(int miniGameLevelIndex) {
  VerdictMinigame::OnJustBeforeMiniGameActivated(miniGameLevelIndex);
  // Every level is a child of the game: only the chosen one stays on, with its inputs.
  if (!_gameplay) return;
  const SadUnboxing_Level* chosen = _gameplay->LevelAt(miniGameLevelIndex);
  for (const auto& level : _gameplay->_levels)
    if (level && level.Get() != chosen) level->gameObject()->SetActive(false);
}

}  // namespace MiniGames::SadUnboxing
