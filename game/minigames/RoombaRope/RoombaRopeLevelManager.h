#pragma once
// One authored robot check: the customer brings the robot (built from its template when put
// down), a tap brings it to inspection, a swipe up of at least 10 pixels opens it; once it
// drives on the platform, the buttons come 3 s after the first drive; the call reports its
// stage (+40 when right), turns the camera back to the customer, who reacts, and completes.
#include <vector>

#include "game/framework/input/GenericInputHandler.h"
#include "game/minigames/RoombaRope/RoombaRopeCustomerBehaviour.h"
#include "game/minigames/RoombaRope/RoombaRopeDirtBehaviour.h"
#include "game/minigames/RoombaRope/RoombaRopeRobotController.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::RoombaRope_Minigame::RoombaRopeScripts {

class RoombaRopeLevelManager : public engine::Behaviour {
 public:
  using PointerData = MiniGameSystem::Input::PointerData;
  static constexpr float CoverSwipePixels = 10;
  static constexpr float ButtonsDelay = 3;

  RoombaRopeLevelManager() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<RoombaRopeLevelManager, bool, bool> OnStageComplete;
  engine::OwnedEvent<RoombaRopeLevelManager, bool> OnChangeCameraFocus;
  engine::OwnedEvent<RoombaRopeLevelManager, bool> OnCompleted;
  engine::Template _robotControllerTemplate;
  engine::Ref<RoombaRopeCustomerBehaviour> _customerBehaviour;
  std::vector<engine::Ref<RoombaRopeDirtBehaviour>> _dirtBehaviours;
  engine::Ref<engine::Animator> _clickTutorial;   // triggers "Enter", "Exit"
  engine::Ref<engine::Animator> _dragUpTutorial;  // triggers "Enter", "Exit"
  engine::Ref<RoombaRopeRobotController> _robotController;

  void Initialize(MiniGameSystem::Input::GenericInputHandler* handler, engine::Animator* endDecisionAnimator);
  void StartLevel();
  void OnRobotPlaced();
  void TapToStart(const PointerData& pointer);
  void RemovingCover(const PointerData& pointer);
  void ButtonCountdownStart();
  void ChangeCamFocus(bool isCustomerOnFocus) { OnChangeCameraFocus.Raise(isCustomerOnFocus); }
  void StageComplete(bool isSuccess, bool alsoGiveScore) { OnStageComplete.Raise(isSuccess, alsoGiveScore); }
  void OnDecisionMade(bool isFake);
  void Dispose();

 private:
  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _genericInputHandler;
  engine::Ref<engine::Animator> _endDecisionAnimator;
};

}  // namespace MiniGames::RoombaRope_Minigame::RoombaRopeScripts
