#pragma once
// Placed beside an animator: the animation event "TriggerSound" with an integer (a SoundTypes
// value) plays that clip at once, beside what plays.
#include "game/framework/managers/SoundTypes.h"
#include "platform/engine/Component.h"

namespace MiniGameSystem::Managers {

class TriggerSoundWithAnimatorEvent : public engine::Behaviour {
 public:
  TriggerSoundWithAnimatorEvent() { SetFrameCallbacks(engine::CallbackNone); }

  void TriggerSound(SoundTypes type);

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace MiniGameSystem::Managers
