#pragma once
// One authored round of shirts: the customers come up in order; each drops a shirt, the camera
// tilts down to the board and the iron joins; once the shirt is ironed enough the iron leaves,
// the shirt is held up and the buttons come in. One decision per customer: it reports the
// stage, tilts the camera back, the customer reacts, and 2 s later the next customer comes,
// or the round completes (a success after the last customer, a failure at the first wrong
// call).
#include <vector>

#include "game/framework/input/GenericInputHandler.h"
#include "game/minigames/IronTshirt/IronTshirtCustomerBehaviour.h"
#include "game/minigames/IronTshirt/IronTshirt_IronController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/Transform.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::IronTshirt_Minigame::IronTshirtScripts {

class IronTshirtLevelManager : public engine::Behaviour {
 public:
  static constexpr float CameraTilt = 45;
  static constexpr float CameraSeconds = 0.4f;
  static constexpr float NextDelay = 2.0f;

  IronTshirtLevelManager() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<IronTshirtLevelManager, bool> OnComplete;
  engine::OwnedEvent<IronTshirtLevelManager, bool> OnStageComplete;
  engine::Ref<IronTshirt_IronController> _ironController;
  std::vector<engine::Ref<IronTshirtCustomerBehaviour>> _customerBehaviours;
  engine::Ref<engine::Transform> _customerCloseUp;
  engine::Ref<engine::Transform> _customerLeftTarget;
  engine::Ref<engine::Transform> _customerRightTarget;
  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _genericInputHandler;
  engine::Ref<engine::Transform> _camTransform;
  engine::Ref<engine::Animator> _decisionAnimator;
  int _currentCustomerIndex = 0;

  // Null when the index lies beyond the customers.
  IronTshirtCustomerBehaviour* CurrentCustomer() const;
  // The buttons are in and this customer has not been decided yet.
  bool AwaitingDecision() const { return _awaitingDecision; }

  void Initialize(MiniGameSystem::Input::GenericInputHandler* handler, engine::Transform* camera, engine::Animator* decision);
  void NextCustomer();
  void CustomerGaveTshirt();
  void OnDecisionTime();
  // False when no decision is awaited (a second press for the same customer).
  bool OnDecided(bool isFake);
  void Dispose();

 private:
  void TurnCamera(float degrees, std::function<void()> then);

  engine::ScopedConnections _connections;
  bool _awaitingDecision = false;
};

}  // namespace MiniGames::IronTshirt_Minigame::IronTshirtScripts
