#pragma once
// Relays the animation events "InvokeEventFirst" and "InvokeEventSecond" of its object's clips
// to two authored callback lists.
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

namespace MiniGames::AtomMaster_Minigame::AtomMasterScripts {

class AtomMasterAnimationEventTrigger : public engine::Behaviour {
 public:
  static constexpr const char* FirstEventName = "InvokeEventFirst";
  static constexpr const char* SecondEventName = "InvokeEventSecond";

  AtomMasterAnimationEventTrigger() { SetFrameCallbacks(engine::CallbackNone); }

  engine::CallbackList<> EventFirst;
  engine::CallbackList<> EventSecond;

  void InvokeEventFirst() { EventFirst.Invoke(); }
  void InvokeEventSecond() { EventSecond.Invoke(); }

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace MiniGames::AtomMaster_Minigame::AtomMasterScripts
