#pragma once
// One level, the root of a level template: its stages in play order, the stamp and the two
// choice boxes. It walks the stages: boards in, turning, Decide, the stamp on the chosen
// board, the result, the next stage; a stamped real object ends the level as lost.
#include <vector>

#include "game/framework/input/GenericInputHandler.h"
#include "game/minigames/PictureOrReal/PictureOrRealDecideButton.h"
#include "game/minigames/PictureOrReal/PictureOrRealStageController.h"
#include "game/minigames/PictureOrReal/PictureOrRealStampBehaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::PictureOrReal_Minigame::PictureOrRealScripts {

class PictureOrRealLevelManager : public engine::Behaviour {
 public:
  PictureOrRealLevelManager() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Event<bool> OnDecideButtonClicked;
  engine::Event<bool> StageComplete;  // the picture was stamped
  engine::Event<bool> OnCompleted;    // won
  std::vector<engine::Ref<PictureOrRealStageController>> _stages;
  engine::Ref<PictureOrRealStampBehaviour> _stampBehaviour;
  float _decideButtonAppearDelay = 0.6f;
  engine::Ref<engine::Animator> _boxAnimatorLower;
  engine::Ref<engine::Animator> _boxAnimatorUpper;

  void Initialize(MiniGameSystem::Input::GenericInputHandler* inputHandler, PictureOrRealDecideButton* decideButton,
                  engine::Animator* tutorialHand);
  void NextStage();
  // Stops listening to the stamp and the Decide button.
  void Dispose();

  void OnDecideClicked();
  void OnFirstDrag();
  void OnSelectionMade(bool isFake, bool isLowerOne);
  void OnStamped(bool isLowerOne);

  int CurrentStageIndex() const { return _currentStageIndex; }
  // The stage at the index; an empty or missing entry is logged as a content error.
  PictureOrRealStageController* StageAt(int index) const;
  PictureOrRealStageController* CurrentStage() const;
  bool IsTutorialShown() const { return _isTutorialShown; }

 private:
  void SetBoxTrigger(const char* trigger);
  void SetHandTrigger(const char* trigger);

  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _inputHandler;
  engine::Ref<PictureOrRealDecideButton> _decideButton;
  engine::Ref<engine::Animator> _tutorialHand;
  int _currentStageIndex = -1;
  bool _isTutorialShown = false;
  bool _isFakeChoosen = false;
  bool _subscribed = false;
};

}  // namespace MiniGames::PictureOrReal_Minigame::PictureOrRealScripts
