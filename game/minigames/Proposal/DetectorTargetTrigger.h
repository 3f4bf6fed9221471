#pragma once
// One marked point on the ring: its marker and trigger volume are on only while it is the
// point being swept.
#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/Renderer.h"

namespace MiniGames::Proposal_Minigame::ProposalScripts {

class DetectorTargetTrigger : public engine::Behaviour {
 public:
  DetectorTargetTrigger() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Renderer> _meshRenderer;
  engine::Ref<engine::SphereCollider> _sphereCollider;

  void Activate() { SetOn(true); }
  void DeActivate() { SetOn(false); }
  bool IsOn() const { return _sphereCollider && _sphereCollider->enabled(); }

 private:
  void SetOn(bool on) {
    if (_meshRenderer) _meshRenderer->SetEnabled(on);
    if (_sphereCollider) _sphereCollider->SetEnabled(on);
  }
};

}  // namespace MiniGames::Proposal_Minigame::ProposalScripts
