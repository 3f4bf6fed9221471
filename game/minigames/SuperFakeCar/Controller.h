#pragma once
// The car inspection's controller, on the game's root: builds the level variant that the
// mini-game level index chooses (wrapping over the level templates) and runs it step by
// step: the camera moves, the step's points light 1 s later, every tap counts on the bar and
// the counter, the third tap of the step's last point starts the next step; after the last
// step the camera moves out, the character finishes and OnFinish comes 1.5 s later.
#include <vector>

#include "game/framework/widgets/BarController.h"
#include "game/minigames/SuperFakeCar/CameraController.h"
#include "game/minigames/SuperFakeCar/Level.h"
#include "game/minigames/SuperFakeCar/ParticleController.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts {

class Controller : public engine::Behaviour {
 public:
  static constexpr float StartSeconds = 0.2f;
  static constexpr float PointsLightSeconds = 1.0f;
  static constexpr float FinishSeconds = 1.5f;

  // The live controller, from its Init until it is destroyed.
  static inline engine::Ref<Controller> Instance;

  Controller() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Camera> _gameCamera;
  engine::Ref<engine::Canvas> _gameCanvas;
  engine::Ref<CameraController> _cameraController;
  engine::Ref<ParticleController> _particleController;
  engine::Ref<Bar::BarController> _barController;
  engine::Ref<engine::TextLabel> _processText;
  engine::Ref<engine::Animator> _finishCharacterAnimator;
  std::vector<engine::Template> _levels;
  float _tapWaitDuration = 0.35f;
  engine::Event<> OnFinish;

  engine::Camera* GameCamera() const { return _gameCamera.Get(); }
  engine::Canvas* GameCanvas() const { return _gameCanvas.Get(); }
  float TapWaitDuration() const { return _tapWaitDuration; }
  // The mini-game's root, which owns the game's free-standing delayed calls.
  engine::GameObject* Root() const { return gameObject(); }

  void Init(int levelIndex);
  void SetBar();
  void NextStep();
  void FinishGame();
  void OnControlPointChecked();
  void OnControlPointCheckFinished();
  void ActivateTouchParticle(const engine::Vector3& worldPoint);
  void OnDestroy() override;

  Level* CurrentLevel() const { return _currentLevel.Get(); }
  int StepCounter() const { return _stepCounter; }
  int ProcessCount() const { return _processCount; }
  int ProcessTotal() const { return _processTotal; }
  bool GameFinished() const { return _gameFinished; }

 private:
  engine::Routine StartGame();
  engine::Routine FinishGameLate();

  engine::Ref<Level> _currentLevel;
  bool _gameFinished = false;
  int _finishedControlPointsInStepCounter = 0;
  int _stepCounter = -1;
  int _processTotal = 0;
  int _processCount = 0;
};

}  // namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts
