/*
 * Directs a round from level choice to verdict. InitGameplay picks the level and points tape,
 * buttons and display at it; the level then calls MeasurementDone after each dimension, and the
 * last call brings up the buttons. Their answer comes back through FinishGame, which raises
 * GameFinished.
 */
#include "game/minigames/TapeMeasure/Measure_Gameplay.h"

#include <string>

#include "game/framework/extensions/Extensions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts {

void Measure_Gameplay::InitGameplay(int index) {
  if (_levels.empty()) {
    engine::Debug::LogError("TapeMeasure content: the gameplay has no level");
    return;
  }
  // With two levels, index 2 chooses level 0 again.
  const int wrapped = MiniGameSystem::Extensions::WrapIndex(index, static_cast<int>(_levels.size()));
  _currentLevel = _levels[static_cast<std::size_t>(wrapped)];
  if (!_currentLevel) {
    engine::Debug::LogError("TapeMeasure content: level " + std::to_string(wrapped) + " is missing");
    return;
  }
  _currentLevel->gameObject()->SetActive(true);
  _currentLevel->InitLevel();
  if (_movement) _movement->Init(_currentLevel->ObjectCenter());
  if (_realOrFakeState) _realOrFakeState->Wire(this);
  if (_device) _device->SetLevel(_currentLevel.Get());
}

// The tape is released after either dimension, but only the final call opens the decision.
void Measure_Gameplay::MeasurementDone(bool finished) {
  if (_movement) _movement->Snap(false, nullptr, finished);
  if (!finished || !_realOrFakeState) return;
  _realOrFakeState->gameObject()->SetActive(true);
  // The buttons judge against this copy; with no current level it is false.
  _realOrFakeState->_isReal = _currentLevel && _currentLevel->isReal;
}

void Measure_Gameplay::FinishGame(bool success) {
  // Later calls are ignored, so listeners hear one result.
  if (_gameFinished) return;
  _gameFinished = true;
  if (_camAnim) _camAnim->SetTrigger("Exit");
  if (_realOrFakeState && _realOrFakeState->_anim) _realOrFakeState->_anim->SetTrigger("Gone");
  GameFinished.Raise(success);
}

}  // namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts
