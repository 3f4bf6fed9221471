#pragma once
// Runs a level of the scraping game: builds the level the index picks, brings its objects up
// one after another once the character's clip starts play, arms each for scraping, closes it
// on its done report, and raises OnFinish a second after the last one.
#include <vector>

#include "game/minigames/FakeSignature/Level.h"
#include "game/minigames/FakeSignature/ObjectToControl.h"
#include "game/minigames/FakeSignature/ToolController.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGames::FakeSignature_Minigame::FakeSignatureScripts {

class Controller : public engine::Behaviour {
 public:
  static constexpr float FirstArmingDelay = 0.8f;
  static constexpr float LaterArmingDelay = 1.2f;
  static constexpr float LaterMoveDelay = 0.4f;
  static constexpr float HideAfterDone = 1.0f;
  static constexpr float NextAfterDone = 1.4f;
  static constexpr float FinishWait = 1.0f;

  // The running controller, from Init until it is destroyed.
  static inline engine::Ref<Controller> Instance;

  Controller() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Camera> _gameCamera;
  engine::Ref<engine::Canvas> _gameCanvas;
  engine::Ref<ToolController> _toolController;
  std::vector<engine::Template> _levels;
  int _vibrationCounterTarget = 10;

  engine::OwnedEvent<Controller> OnFinish;

  engine::Camera* GameCamera() const { return _gameCamera.Get(); }
  engine::Canvas* GameCanvas() const { return _gameCanvas.Get(); }
  // Unbound: nothing reads it.
  engine::Animator* CharacterAnimator() const { return _currentLevel ? _currentLevel->CharacterAnimator() : nullptr; }

  void Init(int levelIndex);
  void GetNextObjectToControl();
  // Closes the current object; a report of any other object, or of one not armed, is ignored.
  void CompleteCurrentObjectToControl(ObjectToControl* reporter);
  void OnPaintIncreased(bool preview);
  // Unbound: no code or content calls them.
  void StartGame() { GetNextObjectToControl(); }
  void FinishGame();

  Level* CurrentLevel() const { return _currentLevel.Get(); }
  ObjectToControl* CurrentObject() const { return _currentObjectToControl.Get(); }
  bool IsArmed() const { return _armed; }
  int VibrationCounter() const { return _vibrationCounter; }

  void OnDestroy() override;

 private:
  engine::Routine FinishGameLate();
  void Arm(engine::Ref<ObjectToControl> object);

  engine::Ref<Level> _currentLevel;
  engine::Ref<ObjectToControl> _currentObjectToControl;
  int _completedObjectCounter = -1;
  int _vibrationCounter = 0;
  bool _armed = false;
  bool _finishing = false;
  engine::Connection _paintConnection;
};

}  // namespace MiniGames::FakeSignature_Minigame::FakeSignatureScripts
