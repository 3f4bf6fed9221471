#pragma once
// The analyser box: "Enter" takes the object in; its animation says when it is in.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::DNAPuzzle_Minigame::DNAPuzzleScripts {

class DNAPuzzleBoxController : public engine::Behaviour {
 public:
  static constexpr const char* PutInEvent = "ItemPutIn";

  DNAPuzzleBoxController() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<DNAPuzzleBoxController> OnItemPutIn;
  engine::Ref<engine::Animator> _animator;  // trigger "Enter"

  void Enter() {
    if (_animator) _animator->SetTrigger("Enter");
  }
  // Called by the box's animation when the object is in.
  void ItemPutIn() { OnItemPutIn.Raise(); }
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace MiniGames::DNAPuzzle_Minigame::DNAPuzzleScripts
