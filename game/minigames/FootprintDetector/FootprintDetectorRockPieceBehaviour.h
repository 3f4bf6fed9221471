#pragma once
// A loose piece of rock over the print: the driller meets it and it flies off once (a turn, a
// jump by a random offset within its ranges and a shrink), then raises OnFlyAway.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts {

class FootprintDetectorRockPieceBehaviour : public engine::Behaviour {
 public:
  static constexpr float TurnSeconds = 0.1f, JumpSeconds = 0.1f, ShrinkSeconds = 0.2f;

  FootprintDetectorRockPieceBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<FootprintDetectorRockPieceBehaviour> OnFlyAway;
  float _minXExplode = 0, _maxXExplode = 0;
  float _minYExplode = 0, _maxYExplode = 0;
  float _minZExplode = 0, _maxZExplode = 0;
  bool IsEnable = true;

  void FlyAway();
};

}  // namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts
