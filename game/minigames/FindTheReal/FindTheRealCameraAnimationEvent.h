#pragma once
// On the camera: its intro animation's event "IntroEnd" is re-raised as OnIntroEnd.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace MiniGames::FindTheReal_Minigame::FindTheRealScripts {

class FindTheRealCameraAnimationEvent : public engine::Behaviour {
 public:
  static constexpr const char* IntroEndEvent = "IntroEnd";

  FindTheRealCameraAnimationEvent() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Event<> OnIntroEnd;

  void IntroEnd() { OnIntroEnd.Raise(); }

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace MiniGames::FindTheReal_Minigame::FindTheRealScripts
