#pragma once
// A level template: the ring, its points in sweep order, its truth and the physics steps per
// time light.
#include <vector>

#include "game/minigames/Proposal/DetectorTargetTrigger.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::Proposal_Minigame::ProposalScripts {

class Level : public engine::Behaviour {
 public:
  Level() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::GameObject> _proposalObject;
  std::vector<engine::Ref<DetectorTargetTrigger>> _detectorTargetTrigger;
  bool isObjectReal = false;
  int _detectLightRaiseFrameCount = 0;
};

}  // namespace MiniGames::Proposal_Minigame::ProposalScripts
