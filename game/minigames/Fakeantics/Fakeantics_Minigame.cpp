#include "game/minigames/Fakeantics/Fakeantics_Minigame.h"

#include "game/framework/gamedata/GameDataManager.h"
#include "game/minigames/Fakeantics/Fakeantics_Gameplay.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace MiniGames::Fakeantics {

void Fakeantics_Minigame::OnJustAfterMiniGameActivated() {
  if (!_gameplay) {
    engine::Debug::LogError("Fakeantics content: the mini-game has no gameplay");
    return;
  }
  const int item = MiniGameSystem::GameData::GameDataManager::GetSelectedRewardedItem(MiniGameSystem::GameData::MiniGameTypes::Fakeantics);
  _gameplay->InitGameplay(_levelIndex, item);
  _connections += _gameplay->GameFinished.Subscribe<&Fakeantics_Minigame::FinishGame>(this);
}

void Fakeantics_Minigame::FinishGame(bool success) { Ending.End(this, success); }

}  // namespace MiniGames::Fakeantics
