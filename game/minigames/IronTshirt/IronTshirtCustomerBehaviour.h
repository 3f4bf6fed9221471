#pragma once
// One customer: walks up to the board and drops its shirt (its drop clip's "DroppedItem"),
// hears the call, reacts, takes the shirt back ("PickedItem") and walks off to the answer's
// side ("MoveAway"), unless the call on it was wrong.
#include "game/minigames/IronTshirt/AnimType.h"
#include "game/minigames/IronTshirt/IronTshirt_TshirtController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::IronTshirt_Minigame::IronTshirtScripts {

class IronTshirtCustomerBehaviour : public engine::Behaviour {
 public:
  static constexpr float WalkInSeconds = 0.55f;
  static constexpr float TurnSeconds = 0.2f;
  static constexpr float WalkOffSeconds = 1.0f;

  IronTshirtCustomerBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<IronTshirtCustomerBehaviour> OnDroppedTshirt;
  engine::OwnedEvent<IronTshirtCustomerBehaviour> OnCustomerTshirtDone;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<IronTshirt_TshirtController> _tshirtController;
  engine::Ref<engine::GameObject> _placeHolderTshirt;
  bool Failed = false;
  engine::Ref<engine::Transform> _left;
  engine::Ref<engine::Transform> _right;
  bool _isLeft = false;
  engine::Ref<engine::Transform> _target;

  void Initialize(engine::Transform* right, engine::Transform* left);
  void MoveTo(engine::Transform* target);
  void PlayAnim(AnimType anim);
  void DecisionHeard(bool isFake);
  bool IsTshirtFake() const { return _tshirtController && _tshirtController->IsFake; }
  std::shared_ptr<engine::Texture> GetTshirtSprite() const;

  // Called by the customer's clips.
  void DroppedItem();
  void PickedItem();
  void MoveAway();
  void RiseTshirt();
  void ResetTshirtPos();

 private:
  void TshirtCleaned();
  bool _cleanedSubscribed = false;
};

}  // namespace MiniGames::IronTshirt_Minigame::IronTshirtScripts
