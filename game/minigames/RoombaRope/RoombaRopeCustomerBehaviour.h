#pragma once
// The customer who brings the robot: enters, puts it down (its clip's "ObjectPlaced" runs the
// action it was given) and reacts to the call.
#include <functional>

#include "game/minigames/RoombaRope/RoombaRopeTypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::RoombaRope_Minigame::RoombaRopeScripts {

class RoombaRopeCustomerBehaviour : public engine::Behaviour {
 public:
  RoombaRopeCustomerBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Animator> _animator;
  std::function<void()> _onObjectPlaced;

  void PlayAnim(AnimType anim) {
    if (_animator) _animator->SetTrigger(ToString(anim));
  }
  // Called by the customer's clip once the robot is down.
  void ObjectPlaced() {
    if (_onObjectPlaced) _onObjectPlaced();
  }
  void ComeToShop(std::function<void()> action) {
    _onObjectPlaced = std::move(action);
    PlayAnim(AnimType::Enter);
  }
};

}  // namespace MiniGames::RoombaRope_Minigame::RoombaRopeScripts
