/*
 * Runs the two stages as a small state machine driven by their StagedCompleted events.
 * SetCurrentState looks up a stage and starts it, and EndStage, the one handler for both, uses
 * _currentState to decide what follows. After the spray stage, control passes to the gameplay with
 * the level's isReal.
 */
#include "game/minigames/FakeJewel/FakeJewel_Level.h"

#include <string>

#include "game/minigames/FakeJewel/FakeJewel_Gameplay.h"
#include "game/minigames/FakeJewel/FakeJewel_Minigame.h"
#include "game/minigames/FakeJewel/FakeJewel_Stage.h"
#include "platform/engine/Log.h"

namespace MiniGames::FakeJewel {

FakeJewel_Stage* FakeJewel_Level::Stage(JewelStages state) const {
  // The enum value is the list index, so reordering _stages or JewelStages alone would start the
  // wrong stage.
  const auto index = static_cast<std::size_t>(state);
  if (index < _stages.size() && _stages[index]) return _stages[index].Get();
  engine::Debug::LogError("FakeJewel content: level " + name() + " has no stage " + std::to_string(index) + " among its " +
                          std::to_string(_stages.size()));
  return nullptr;
}

void FakeJewel_Level::InitLevel(FakeJewel_Gameplay* gameplay) {
  _gameplay = gameplay;
  // The first stage starts before the subscriptions are made, so a completion raised during its
  // start would go unheard; neither stage raises one there.
  SetCurrentState(JewelStages::DragDrop);
  for (auto& stage : _stages)
    if (stage) stage->StagedCompleted.Subscribe<&FakeJewel_Level::EndStage>(this);
}

void FakeJewel_Level::OnDestroy() {
  for (auto& stage : _stages)
    if (stage) stage->StagedCompleted.Unsubscribe<&FakeJewel_Level::EndStage>(this);
}

void FakeJewel_Level::SetCurrentState(JewelStages state) {
  _currentState = state;
  // May be null, in which case the state has changed but no stage runs.
  _currentStage = Stage(state);
  if (!_currentStage) return;
  _currentStage->InitStage(this);
  _currentStage->StartStage();
}

void FakeJewel_Level::EndStage() {
  if (_currentState == JewelStages::DragDrop) {
    if (auto* game = FakeJewel_Minigame::Instance()) game->StageCompleted(true);
    if (_currentStage) _currentStage->EndStage();
    // Changes _currentState, so the next completion takes the decision path below.
    SetCurrentState(JewelStages::Fisfis);
    return;
  }
  if (_gameplay) _gameplay->StartFakeRealStage(isReal);
}

}  // namespace MiniGames::FakeJewel
