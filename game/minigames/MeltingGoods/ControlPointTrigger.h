#pragma once
// A melt point's trigger volume: every physics step that a collider stays inside, the point
// melts a little.
#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"

namespace MiniGames::MeltingGoods_Minigame::MeltingGoodsScripts {

class ControlPoint;

class ControlPointTrigger : public engine::Behaviour {
 public:
  ControlPointTrigger() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<ControlPoint> _controlPoint;

  void OnTriggerStay(engine::Collider* other) override;
};

}  // namespace MiniGames::MeltingGoods_Minigame::MeltingGoodsScripts
