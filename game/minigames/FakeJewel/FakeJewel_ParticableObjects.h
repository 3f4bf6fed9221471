#pragma once
// A spot on the jewel that the spray foams once; at the reveal it swaps its part for the
// genuine or the fake one (when it is meant to) and its foam vanishes.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::FakeJewel {

class FakeJewel_ParticableObjects : public engine::Behaviour {
 public:
  FakeJewel_ParticableObjects() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Animator> _animator;  // the foam's, trigger "Vanish"; inactive until foamed
  bool gonnaReveal = false;
  engine::Ref<engine::GameObject> _oldObject;
  engine::Ref<engine::GameObject> _revealedOriginalObject;
  engine::Ref<engine::GameObject> _revealedFakeObject;
  bool isFoamed = false;

  engine::OwnedEvent<FakeJewel_ParticableObjects> Foamed;

  void ShowBubbles();
  void Reveal(bool isReal);
};

}  // namespace MiniGames::FakeJewel
