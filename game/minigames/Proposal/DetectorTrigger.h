#pragma once
// The detector's sensing trigger, on only while the detector is pressed: on a ring point the
// light turns green and the time lights count; off it, red and counting stops; switched off,
// gray (a switched-off trigger reports no exit, and a fresh enter when it comes on again).
#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"

namespace MiniGames::Proposal_Minigame::ProposalScripts {

class DetectorVisual;

class DetectorTrigger : public engine::Behaviour {
 public:
  DetectorTrigger() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<DetectorVisual> _detectorVisual;

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  void OnDisable() override;
};

}  // namespace MiniGames::Proposal_Minigame::ProposalScripts
