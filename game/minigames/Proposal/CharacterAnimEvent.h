#pragma once
// Receives the character animation's "Looking_True" and "Looking_False" events; nothing
// reads what they set.
#include "platform/engine/Component.h"

namespace MiniGames::Proposal_Minigame::ProposalScripts {

class CharacterAnimEvent : public engine::Behaviour {
 public:
  CharacterAnimEvent() { SetFrameCallbacks(engine::CallbackNone); }

  void Looking_True() { _isLooking = true; }
  void Looking_False() { _isLooking = false; }
  bool IsLooking() const { return _isLooking; }

  void Awake() override;
  void OnDestroy() override;

 private:
  bool _isLooking = false;
};

}  // namespace MiniGames::Proposal_Minigame::ProposalScripts
