/*
 * Starts the gameplay with the rewarded item the player has selected, and instantiates the shared
 * verdict base for this game.
 */
#include "game/minigames/Fakeantics/Fakeantics_Minigame.h"

#include "game/framework/gamedata/GameDataManager.h"
#include "game/minigames/Fakeantics/Fakeantics_Gameplay.h"
#include "game/minigames/VerdictMinigameDefinitions.h"

template class MiniGames::VerdictMinigame<MiniGames::Fakeantics::Fakeantics_Minigame, MiniGames::Fakeantics::Fakeantics_Gameplay>;

namespace MiniGames::Fakeantics {

void Fakeantics_Minigame::StartGameplay(Fakeantics_Gameplay& gameplay, int levelIndex) {
  const int item = MiniGameSystem::GameData::GameDataManager::GetSelectedRewardedItem(MiniGameSystem::GameData::MiniGameTypes::Fakeantics);
  // The item goes on unchecked, since InitGameplay itself replaces an unusable index with 0.
  gameplay.InitGameplay(levelIndex, item);
}

}  // namespace MiniGames::Fakeantics
