#pragma once
// The editing screen: after its entry the handles come in one every 0.15 s; once every handle
// has locked the camera moves on and the eraser takes the face; once the face is erased the
// second photo shows and, a moment later, the stage completes.
#include <vector>

#include "game/framework/input/GenericInputHandler.h"
#include "game/minigames/TimberPhotoChecker/TimberDeleterController.h"
#include "game/minigames/TimberPhotoChecker/TimberPointController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/paint/ScreenHitPainter.h"

namespace MiniGames::TimberPhotoChecker_Minigame::TimberPhotoCheckerScripts {

class TimberShopStage : public engine::Behaviour {
 public:
  static constexpr float PointInterval = 0.15f;

  TimberShopStage() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<TimberShopStage> StageCompleted;
  std::vector<engine::Ref<TimberPointController>> _points;
  engine::Ref<TimberDeleterController> _deleter;
  engine::Ref<engine::GameObject> _uglyPhoto;
  engine::Ref<engine::Animator> _animator;  // triggers "Enter", "SeconStage_Complete"
  float _enterAnimWait = 0;
  float _exitAnimWait = 0.5f;
  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _inputHandler;
  engine::Ref<engine::ScreenHitPainter> _hitScreen;
  int _pointCounter = 0;

  void Init(engine::Animator* camAnim, engine::Animator* tutorialHand);
  void InitPoints(int index);
  void CheckIfPointsEnd();
  void Selected();
  void InitDeleter();
  void DeleterSelected();
  void OnSecondStageCompleted();

 private:
  engine::Ref<engine::Animator> _camAnim;
  engine::Ref<engine::Animator> _tutorialHand;
  engine::ScopedConnections _connections;
};

}  // namespace MiniGames::TimberPhotoChecker_Minigame::TimberPhotoCheckerScripts
