#pragma once
// Beside the intro animation: its "StartAnimEvent" starts the play.
#include "platform/engine/Component.h"

namespace MiniGames::MeltingGoods_Minigame::MeltingGoodsScripts {

class AnimEventTrigger : public engine::Behaviour {
 public:
  static constexpr const char* StartEvent = "StartAnimEvent";

  AnimEventTrigger() { SetFrameCallbacks(engine::CallbackNone); }

  void StartAnimEvent();
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace MiniGames::MeltingGoods_Minigame::MeltingGoodsScripts
