/*
 * Plays the customer's arrival: ComeToShop stores the caller's action and starts the walk, and the
 * placing event hooked up in Awake later runs that action and trades the object in the hands for
 * the balloon.
 */
#include "game/minigames/DNAPuzzle/DNAPuzzleCustomerBehaviour.h"

#include "platform/engine/animation/AnimationEventHandlers.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::DNAPuzzle_Minigame::DNAPuzzleScripts {

void DNAPuzzleCustomerBehaviour::Awake() {
  engine::Ref<DNAPuzzleCustomerBehaviour> self(this);
  engine::AnimationEventHandlers::Register(gameObject(), PlacedEvent, this, std::function<void()>([self] {
                                             if (self) self->ObjectPlaced();
                                           }));
}

void DNAPuzzleCustomerBehaviour::OnDestroy() { engine::AnimationEventHandlers::Unregister(gameObject(), PlacedEvent, this); }

void DNAPuzzleCustomerBehaviour::ComeToShop(std::function<void()> onObjectPlaced) {
  // Flattened first so that ObjectPlaced has something to grow: from 0 to 0.13 in 0.3 s.
  if (_balloonParent) _balloonParent->transform()->SetLocalScale(engine::Vector3(0.0f));
  _onObjectPlaced = std::move(onObjectPlaced);
  if (_animator) {
    _animator->SetEnabled(true);
    _animator->SetTrigger("Enter");
  }
}

void DNAPuzzleCustomerBehaviour::ObjectPlaced() {
  // The action goes first: in the level it shows the counter object before the one in the hands is
  // hidden.
  if (_onObjectPlaced) _onObjectPlaced();
  if (_object) _object->SetActive(false);
  if (_balloonParent)
    engine::Tween::Scale(_balloonParent.Get(), engine::Vector3(BalloonScale), BalloonSeconds).SetEase(engine::Ease::OutBack);
}

}  // namespace MiniGames::DNAPuzzle_Minigame::DNAPuzzleScripts
