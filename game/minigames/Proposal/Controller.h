#pragma once
// The ring detector's controller, on the game's root: builds the level that the level index
// picks (wrapping), puts the ring in the character's hand and, 3 s later, shows the detector
// and the first point. Each finished point lights the next; after the last the verdict light
// reads fake and 2.5 s later the Real and Fake buttons show. A Fake answer on a fake ring (or
// Real on a real one) raises OnFinish 2 s later; the other two answers raise OnFail 0.1 s
// later.
#include <vector>

#include "game/framework/input/GenericInputHandler.h"
#include "game/minigames/Proposal/Detector.h"
#include "game/minigames/Proposal/Level.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGames::Proposal_Minigame::ProposalScripts {

class Controller : public engine::Behaviour {
 public:
  static constexpr float StartSeconds = 3;
  static constexpr float ButtonsDelay = 2.5f;
  static constexpr float HideDetectorSeconds = 2;
  static constexpr float SuccessSeconds = 2;
  static constexpr float FailureSeconds = 0.1f;

  // The live controller, from its Init until it is destroyed.
  static inline engine::Ref<Controller> Instance;

  Controller() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Camera> _gameCamera;
  engine::Ref<engine::Canvas> _gameCanvas;
  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _inputHandler;
  engine::Ref<Detector> _detector;
  engine::Ref<engine::GameObject> _buttonsParent;
  engine::Ref<engine::Transform> _proposalParentInCharacter;
  engine::Ref<engine::Animator> _characterAnimator;      // triggers "FinishSad", "FinishHappy"
  engine::Ref<engine::Animator> _characterFaceAnimator;  // triggers "Angry", "Happy"
  engine::Ref<engine::GameObject> _radarObject;
  std::vector<engine::Template> _levels;

  engine::OwnedEvent<Controller> OnFinish;
  engine::OwnedEvent<Controller> OnFail;

  void Init(int levelIndex);
  void ActivateNextControlPointTrigger();
  void FinishChecking();
  // Called by the authored buttons.
  void OnDecisionButtonClicked_Real();
  void OnDecisionButtonClicked_Fake();
  void CheckGameSuccessCondition();
  void OnDestroy() override;

  Level* CurrentLevel() const { return _currentLevel.Get(); }
  int TriggerCounter() const { return _triggerCounter; }
  bool GameFinished() const { return _gameFinished; }

 private:
  engine::Routine StartGame();
  engine::Routine HideDetector();
  engine::Routine SuccessRoutine();
  engine::Routine FailureRoutine();
  DetectorTargetTrigger* Point(int index) const;

  engine::Ref<Level> _currentLevel;
  bool _gameFinished = false;
  bool _decisionIsReal = false;
  int _triggerCounter = -1;
};

}  // namespace MiniGames::Proposal_Minigame::ProposalScripts
