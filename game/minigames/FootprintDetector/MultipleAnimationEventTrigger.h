#pragma once
// Relays the animation event "InvokeEventNumber" (an int) of its object's clips to the
// authored callback list at that index; an index the list does not have is a content error.
#include <vector>

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts {

class MultipleAnimationEventTrigger : public engine::Behaviour {
 public:
  static constexpr const char* EventName = "InvokeEventNumber";

  MultipleAnimationEventTrigger() { SetFrameCallbacks(engine::CallbackNone); }

  std::vector<engine::CallbackList<>> EventList;

  void InvokeEventNumber(int index);

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts
