#pragma once
// The scripted player of the melting game: with the level sheet in hand (the goods and their
// points in order) it presses the heating tool onto each point in turn and holds it there
// until the point has melted. The game cannot be lost: a failure play plays it to its end.
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Routine.h"

namespace MiniGames::MeltingGoods_Minigame::MeltingGoodsScripts {

class MeltingGoodsMiniGameManager;

class MeltingGoodsPlayer : public ScriptedPlayer {
 public:
  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override;

 private:
  engine::Routine Run(MeltingGoodsMiniGameManager* game);
};

}  // namespace MiniGames::MeltingGoods_Minigame::MeltingGoodsScripts
