/*
 * Runs the stages of one antique in sequence: SetCurrentState looks up, prepares and starts a
 * stage, and that stage's completion event comes back to EndStage, which decides what follows. The
 * stages share this one handler and the event names no sender, so _currentState must match the
 * running stage when it arrives.
 */
#include "game/minigames/Fakeantics/Fakeantics_Level.h"

#include <string>

#include "game/minigames/Fakeantics/Fakeantics_Gameplay.h"
#include "game/minigames/Fakeantics/Fakeantics_Minigame.h"
#include "game/minigames/Fakeantics/Fakeantics_Stage.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::Fakeantics {

Fakeantics_Stage* Fakeantics_Level::Stage(AnticsStages state) const {
  const auto index = static_cast<std::size_t>(state);
  return index < _stages.size() ? _stages[index].Get() : nullptr;
}

void Fakeantics_Level::InitLevel(Fakeantics_Gameplay* gameplay) {
  _gameplay = gameplay;
  SetCurrentState(AnticsStages::Crate);
  for (auto& stage : _stages)
    if (stage) _connections += stage->StagedCompleted.Subscribe<&Fakeantics_Level::EndStage>(this);
}

void Fakeantics_Level::SetCurrentState(AnticsStages state) {
  _currentState = state;
  _currentStage = Stage(state);
  if (!_currentStage) {
    engine::Debug::LogError("Fakeantics content: stage " + std::to_string(static_cast<int>(state)) + " of " +
                            std::to_string(_stages.size()) + " is missing");
    return;
  }
  // InitStage has to come first: it hands over the level, switches on the stage's objects and, for
  // the rub stage, connects the tool.
  _currentStage->InitStage(this);
  _currentStage->StartStage();
}

void Fakeantics_Level::EndStage() {
  switch (_currentState) {
    case AnticsStages::Crate: {
      if (auto* game = Fakeantics_Minigame::Instance.Get()) game->StageCompleted(true);
      if (_currentStage) _currentStage->EndStage();
      // The level may be gone before the delay ends, so the callback holds a Ref and tests it
      // instead of using a bare this.
      engine::Ref<Fakeantics_Level> self(this);
      engine::Tween::DelayedCall(gameObject(), RubAfter, [self] {
        if (self) self->SetCurrentState(AnticsStages::Rub);
      });
      break;
    }
    // No further stage follows, so the state stays at Rub and the gameplay takes over with the
    // level's truth.
    case AnticsStages::Rub:
      if (_gameplay) _gameplay->StartFakeRealStage(isReal);
      break;
  }
}

}  // namespace MiniGames::Fakeantics
