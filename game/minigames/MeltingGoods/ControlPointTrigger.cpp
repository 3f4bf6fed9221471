/*
 * Passes each physics step of contact on to the melt point, whichever collider causes it, provided
 * a point is set.
 */
#include "game/minigames/MeltingGoods/ControlPointTrigger.h"

#include "game/minigames/MeltingGoods/ControlPoint.h"

namespace MiniGames::MeltingGoods_Minigame::MeltingGoodsScripts {

void ControlPointTrigger::OnTriggerStay(engine::Collider* other) {
  if (other && _controlPoint) _controlPoint->RaiseUpMeltValue();
}

}  // namespace MiniGames::MeltingGoods_Minigame::MeltingGoodsScripts
