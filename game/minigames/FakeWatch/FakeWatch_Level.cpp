/*
 * Runs the watch through its stages in a fixed order. Each stage reports completion through
 * StagedCompleted, and EndStage uses the current state to choose between starting the next stage
 * and opening the decision through the gameplay. InitLevel has to come first, since it makes the
 * subscriptions and enters the first stage.
 */
#include "game/minigames/FakeWatch/FakeWatch_Level.h"

#include <string>

#include "game/minigames/FakeWatch/FakeWatch_Gameplay.h"
#include "game/minigames/FakeWatch/FakeWatch_Minigame.h"
#include "game/minigames/FakeWatch/FakeWatch_Stage.h"
#include "platform/engine/Log.h"

namespace MiniGames::FakeWatch {

namespace {
constexpr std::size_t StageCount = 3;
}

// A value past the end of the list gives null, which SetCurrentState reports as a missing stage.
FakeWatch_Stage* FakeWatch_Level::Stage(WatchStages state) const {
  const auto index = static_cast<std::size_t>(state);
  return index < _stages.size() ? _stages[index].Get() : nullptr;
}

void FakeWatch_Level::InitLevel(FakeWatch_Gameplay* gameplay, bool isReal, int bandrolIndex) {
  _gameplay = gameplay;
  if (_stages.size() < StageCount) {
    engine::Debug::LogError("FakeWatch content: the level has " + std::to_string(_stages.size()) + " stages, not three");
    return;
  }
  for (auto& stage : _stages)
    if (stage) stage->StagedCompleted.Subscribe<&FakeWatch_Level::EndStage>(this);
  _isReal = isReal;
  // A bad band index is only logged; the level still starts, without a band.
  if (bandrolIndex >= 0 && static_cast<std::size_t>(bandrolIndex) < _bandrols.size() && _bandrols[static_cast<std::size_t>(bandrolIndex)])
    _bandrols[static_cast<std::size_t>(bandrolIndex)]->SetActive(true);
  else
    engine::Debug::LogError("FakeWatch content: band " + std::to_string(bandrolIndex) + " is not among the " +
                            std::to_string(_bandrols.size()) + " bands");
  SetCurrentState(WatchStages::Kaktir);
}

void FakeWatch_Level::OnDestroy() {
  for (auto& stage : _stages)
    if (stage) stage->StagedCompleted.Unsubscribe<&FakeWatch_Level::EndStage>(this);
}

void FakeWatch_Level::SetCurrentState(WatchStages state) {
  // Set before the lookup, so the state has already changed even when the stage turns out to be
  // missing.
  _currentState = state;
  _currentStage = Stage(state);
  if (!_currentStage) {
    engine::Debug::LogError("FakeWatch content: stage " + std::to_string(static_cast<int>(state)) + " is missing");
    return;
  }
  _currentStage->InitStage(this);
  _currentStage->StartStage();
}

void FakeWatch_Level::EndStage() {
  switch (_currentState) {
    case WatchStages::Kaktir:
    case WatchStages::Reveal: {
      if (auto* game = FakeWatch_Minigame::Instance.Get()) game->StageCompleted(true);
      // Closes the finished stage before SetCurrentState replaces _currentStage; afterwards the
      // pointer would name the next one.
      if (_currentStage) _currentStage->EndStage();
      SetCurrentState(_currentState == WatchStages::Kaktir ? WatchStages::Reveal : WatchStages::Rotate);
      break;
    }
    case WatchStages::Rotate:
      // The turning stage completes once: the decision opens once.
      if (_decisionOpened) return;
      // Set before the panel opens, so a repeated completion cannot open it again.
      _decisionOpened = true;
      if (_gameplay) _gameplay->StartFakeRealStage(_isReal);
      break;
  }
}

}  // namespace MiniGames::FakeWatch
