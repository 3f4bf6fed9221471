#pragma once
// One authored profile check: the editing stage, then the decision; the answer sends the camera
// out and the woman into her end pose, at whose end she reacts and the game ends, won when the
// answer matched the profile.
#include "game/minigames/TimberPhotoChecker/TimberDecideStage.h"
#include "game/minigames/TimberPhotoChecker/TimberInputManager.h"
#include "game/minigames/TimberPhotoChecker/TimberShopStage.h"
#include "platform/engine/Component.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::TimberPhotoChecker_Minigame::TimberPhotoCheckerScripts {

class TimberLevelManager : public engine::Behaviour {
 public:
  static constexpr float SecondHintDelay = 0.5f;

  TimberLevelManager() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<TimberShopStage> _shopStage;
  engine::Ref<TimberDecideStage> _decideStage;
  engine::Ref<engine::Animator> _femalePositioner;  // trigger "EndStage"
  engine::Ref<engine::Animator> _femaleEndAnim;     // triggers "Sad", "Happy"
  bool _isWon = false;

  void Init(TimberInputManager* inputManager, engine::Animator* camAnim, engine::Animator* tutorialHand);
  void LateStart();
  void OnShopStageEnded();
  void Decided(bool isRight);
  // Called by the end-pose clip at its end.
  void OnAfterFemaleEndStage();

 private:
  void FinishGame(bool isWon);
  void Unsubscribe();

  engine::Ref<engine::Animator> _camAnim;
  engine::Ref<engine::Animator> _tutorialHand;
  engine::Ref<TimberInputManager> _timberInputManager;
  bool _shopSubscribed = false;
  bool _decideSubscribed = false;
};

}  // namespace MiniGames::TimberPhotoChecker_Minigame::TimberPhotoCheckerScripts
