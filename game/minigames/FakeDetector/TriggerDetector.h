#pragma once
// The detecting volume of the lamp, the magnifying glass and the material checker: held over
// an unfound clue of its tool kind it fills the clue for `_delayTimeToDetect` seconds (one
// clue at a time: the fill is a tween on this object) and then reports it once.
#include "game/minigames/FakeDetector/ToolType.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts {

class FakeDetectorClueBehaviour;

class TriggerDetector : public engine::Behaviour {
 public:
  TriggerDetector() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<TriggerDetector, FakeDetectorScripts::ToolType, bool> OnFound;
  FakeDetectorScripts::ToolType ToolType = FakeDetectorScripts::ToolType::UVLight;
  float _delayTimeToDetect = 0;

  void OnTriggerStay(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

 private:
  FakeDetectorClueBehaviour* ClueOf(engine::Collider* other) const;
};

}  // namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts
