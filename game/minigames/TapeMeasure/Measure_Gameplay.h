#pragma once
// Owns the levels and the flow: activates the level the index chooses (wrapping), sets the
// tape and the display on it, and after the measuring hands over to the decision; the first
// answer ends the game.
#include <vector>

#include "game/minigames/TapeMeasure/Measure_DeviceController.h"
#include "game/minigames/TapeMeasure/Measure_Level.h"
#include "game/minigames/TapeMeasure/Measure_RealOrFakeState.h"
#include "game/minigames/TapeMeasure/Measure_TapeMovement.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts {

class Measure_Gameplay : public engine::Behaviour {
 public:
  Measure_Gameplay() { SetFrameCallbacks(engine::CallbackNone); }

  std::vector<engine::Ref<Measure_Level>> _levels;
  engine::Ref<Measure_TapeMovement> _movement;
  engine::Ref<Measure_RealOrFakeState> _realOrFakeState;
  engine::Ref<engine::Animator> _camAnim;  // "Exit"
  engine::Ref<Measure_DeviceController> _device;
  engine::OwnedEvent<Measure_Gameplay, bool> GameFinished;

  Measure_TapeMovement* Tape() const { return _movement.Get(); }
  Measure_Level* CurrentLevel() const { return _currentLevel.Get(); }

  void InitGameplay(int index);
  void MeasurementDone(bool finished);
  void FinishGame(bool success);

 private:
  engine::Ref<Measure_Level> _currentLevel;
  bool _gameFinished = false;
};

}  // namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts
