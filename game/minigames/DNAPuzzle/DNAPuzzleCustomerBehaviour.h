#pragma once
// The customer: walks in on "Enter"; when the animation puts the object down, runs the stored
// action, hides the object in the hands and pops the speech balloon up.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::DNAPuzzle_Minigame::DNAPuzzleScripts {

class DNAPuzzleCustomerBehaviour : public engine::Behaviour {
 public:
  static constexpr const char* PlacedEvent = "ObjectPlaced";
  static constexpr float BalloonScale = 0.13f, BalloonSeconds = 0.3f;

  DNAPuzzleCustomerBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Animator> _animator;  // triggers "Enter", "Happy", "Sad"
  engine::Ref<engine::GameObject> _object;
  engine::Ref<engine::GameObject> _balloonParent;

  void ComeToShop(std::function<void()> onObjectPlaced);
  // Called by the customer's animation when the object is on the counter.
  void ObjectPlaced();
  void SetTrigger(const char* trigger) {
    if (_animator) _animator->SetTrigger(trigger);
  }
  void Awake() override;
  void OnDestroy() override;

 private:
  std::function<void()> _onObjectPlaced;
};

}  // namespace MiniGames::DNAPuzzle_Minigame::DNAPuzzleScripts
