#pragma once
// One level, the root of a level template: the rock, the two tools, the customer and the
// photo. Drilling the last piece away and cleaning the print are the two stages; then the
// rock waits for the verdict and the level completes, right or wrong.
#include "game/framework/input/GenericInputHandler.h"
#include "game/minigames/FootprintDetector/FootprintDetectorBrushController.h"
#include "game/minigames/FootprintDetector/FootprintDetectorCustomerBehaviour.h"
#include "game/minigames/FootprintDetector/FootprintDetectorDrillerController.h"
#include "game/minigames/FootprintDetector/FootprintDetectorObjectBehaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts {

class FootprintDetectorLevelManager : public engine::Behaviour {
 public:
  static constexpr float OverlayHideSeconds = 0.2f;

  FootprintDetectorLevelManager() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<FootprintDetectorLevelManager, bool> OnStageCompleted;
  engine::OwnedEvent<FootprintDetectorLevelManager, bool> OnCompleted;  // the verdict was right
  engine::Ref<FootprintDetectorBrushController> _brushController;
  engine::Ref<FootprintDetectorDrillerController> _drillerController;
  engine::Ref<FootprintDetectorObjectBehaviour> _objectBehaviour;
  engine::Ref<FootprintDetectorCustomerBehaviour> _customerBehaviour;
  engine::Ref<engine::Animator> _polaroidAnimator;  // triggers "Enter", "Exit"

  void Initialize(GenericInputHandler* inputHandler, engine::Animator* decisionAnimator, engine::Animator* camAnimator);
  void ShowObject();
  void OnStage1Complete();
  void OnStage2Complete();
  void OnDecisionMade(bool isFake);
  void ActivateDecisionInput();

 private:
  engine::Ref<GenericInputHandler> _inputHandler;
  engine::Ref<engine::Animator> _decisionStageAnimator;
  engine::Ref<engine::Animator> _camAnimator;
};

}  // namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts
