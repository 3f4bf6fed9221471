#pragma once
// One level variant, the root of a level template: the shoe with its clues, the customer, the
// tools the level names, the progress icons and the decision stage. Each found clue is one
// completed stage; after the last one the tools go home and the verdict input opens.
#include <vector>

#include "game/framework/input/GenericInputHandler.h"
#include "game/minigames/FakeDetector/FakeDetectorClueBehaviour.h"
#include "game/minigames/FakeDetector/FakeDetectorCustomerBehaviour.h"
#include "game/minigames/FakeDetector/FakeDetectorMagnifyingGlassController.h"
#include "game/minigames/FakeDetector/FakeDetectorMaterialCheckerController.h"
#include "game/minigames/FakeDetector/FakeDetectorObjectBehaviour.h"
#include "game/minigames/FakeDetector/FakeDetectorShoeInspectManager.h"
#include "game/minigames/FakeDetector/FakeDetectorSmellDetector.h"
#include "game/minigames/FakeDetector/FakeDetectorUICheckpoint.h"
#include "game/minigames/FakeDetector/FakeDetectorUVLighterController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts {

class FakeDetectorLevelManager : public engine::Behaviour {
 public:
  static constexpr const char* FirstTimePlayingKey = "FirstTimePlaying";

  FakeDetectorLevelManager() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<FakeDetectorLevelManager, bool> OnStageCompleted;
  bool IsHavingTutorial = false;
  engine::OwnedEvent<FakeDetectorLevelManager, bool> OnCompleted;
  bool IsContainingMagnifyingGlass = false;
  engine::Ref<FakeDetectorMagnifyingGlassController> MagnifyingGlassController;
  bool IsContainingUVLighter = false;
  engine::Ref<FakeDetectorUVLighterController> UVLighterController;
  bool IsContainingMaterialChecker = false;
  engine::Ref<FakeDetectorMaterialCheckerController> MaterialCheckerController;
  bool IsContainingSmellDetector = false;
  engine::Ref<FakeDetectorSmellDetector> SmellDetector;
  engine::Ref<FakeDetectorShoeInspectManager> InspectManager;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Camera> Camera;
  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _inputHandler;
  engine::Ref<engine::Animator> _stage_2_animator;
  engine::Ref<FakeDetectorObjectBehaviour> _objectBehaviour;
  engine::Ref<FakeDetectorCustomerBehaviour> _customerBehaviour;
  std::vector<engine::Ref<FakeDetectorBaseClueBehaviour>> _clueBehaviours;
  std::vector<engine::Ref<FakeDetectorUICheckpoint>> _checkpoints;

  void Initialize(engine::Animator* cameraAnimator, engine::Animator* tutorialAnimator);
  void SetRWObjects();
  void ShowObject();
  void OnClueFound(ToolType toolType, bool isFake);
  void OnDecisionMade(bool isFake);
  void Dispose();
  void Stage1TutorialEnded();
  void Stage2TutorialEnded();

  bool IsObjectFake() const { return _isObjectFake; }
  int CurrentCheckpointIndex() const { return _currentCheckpointIndex; }
  engine::Animator* TutorialAnimator() const { return _tutorialAnimator.Get(); }

 private:
  // The icon at a clue's position; a missing one is logged as a content fault.
  FakeDetectorUICheckpoint* CheckpointAt(std::size_t index) const;
  void SetTutorialTrigger(const char* trigger);

  int _currentCheckpointIndex = 0;
  bool _isObjectFake = false;
  // The tools' clue reports, until every clue is found.
  engine::ScopedConnections _clues;
  // The shoe's verdict, heard once.
  engine::ScopedConnections _decision;
  // The tutorial's current stage end.
  engine::ScopedConnections _tutorial;
  engine::Ref<engine::Animator> _cameraAnimator;
  engine::Ref<engine::Animator> _tutorialAnimator;
};

}  // namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts
