#pragma once
// One level of the DNA game: the customer brings the object, a tap sends it into the box (the
// camera turns 10 degrees and back), the tablet comes up with its pieces, every placement is a
// stage, and 1.5 s after the tablet's end the decision buttons enter.
#include "game/minigames/DNAPuzzle/DNAPuzzleBoxController.h"
#include "game/minigames/DNAPuzzle/DNAPuzzleCustomerBehaviour.h"
#include "game/minigames/DNAPuzzle/DNAPuzzleObjectBehaviour.h"
#include "game/minigames/DNAPuzzle/DNAPuzzleTabletBehaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/Transform.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::DNAPuzzle_Minigame::DNAPuzzleScripts {

class DNAPuzzleLevelManager : public engine::Behaviour {
 public:
  static constexpr float CameraTurnDegrees = 10, CameraTurnDelay = 0.2f, CameraTurnSeconds = 0.4f, CameraBackSeconds = 0.2f;
  static constexpr float DecisionDelay = 1.5f;

  DNAPuzzleLevelManager() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<DNAPuzzleLevelManager, bool> StageCompleted;

  engine::Ref<DNAPuzzleTabletBehaviour> _tabletBehaviour;
  engine::Ref<DNAPuzzleCustomerBehaviour> _customerBehaviour;
  engine::Ref<DNAPuzzleBoxController> _boxController;
  engine::Ref<DNAPuzzleObjectBehaviour> _objectBehaviour;
  engine::Ref<engine::Animator> _tutorialHandAnimator;  // triggers "Enter", "Exit"
  bool IsObjectFake = false;

  void Initialize(engine::Transform* camTransform, engine::Animator* endDecision);
  void StartLevel();
  // The tablet's and the customer's answer to the call.
  void PlayCustomerAnim(bool isFake);

 private:
  void InvokeStage(bool success) { StageCompleted.Raise(success); }
  void InvestigateObject();
  void ItemPut();
  void OnAnalysisFinished();
  void TurnCamera(float degrees, float seconds);

  engine::Ref<engine::Transform> _camTransform;
  engine::Ref<engine::Animator> _endDecision;
  engine::ScopedConnections _tabletEvents;
  engine::ScopedConnections _boxEvent;
  engine::ScopedConnections _objectEvent;
};

}  // namespace MiniGames::DNAPuzzle_Minigame::DNAPuzzleScripts
