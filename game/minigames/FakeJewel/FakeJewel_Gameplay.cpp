/*
 * Links the chosen level, the decision panel and the final verdict. InitGameplay starts a level,
 * the level calls StartFakeRealStage after its last stage, and the panel's tap comes back through
 * FinishGame, which raises GameFinished.
 */
#include "game/minigames/FakeJewel/FakeJewel_Gameplay.h"

#include <string>

#include "game/framework/extensions/Extensions.h"
#include "game/minigames/FakeJewel/FakeJewel_Level.h"
#include "game/minigames/FakeJewel/FakeJewel_RealOrFakeState.h"
#include "platform/engine/Log.h"

namespace MiniGames::FakeJewel {

void FakeJewel_Gameplay::InitGameplay(int index) {
  if (_levels.empty()) {
    engine::Debug::LogError("FakeJewel content: the gameplay has no levels");
    return;
  }
  // Wrapping keeps the index inside the list: with two levels, index 5 picks level 1. The empty
  // list is ruled out above, as there is nothing to wrap around.
  const int wrapped = MiniGameSystem::Extensions::WrapIndex(index, static_cast<int>(_levels.size()));
  _currentLevel = _levels[static_cast<std::size_t>(wrapped)];
  if (!_currentLevel) {
    engine::Debug::LogError("FakeJewel content: level " + std::to_string(wrapped) + " is missing");
    return;
  }
  // Activated before InitLevel, which starts the first stage immediately.
  _currentLevel->gameObject()->SetActive(true);
  _currentLevel->InitLevel(this);
}

void FakeJewel_Gameplay::StartFakeRealStage(bool isReal) {
  if (isReal && _glitters) _glitters->SetActive(true);
  if (!_fakeReal) {
    engine::Debug::LogError("FakeJewel content: the gameplay has no decision panel");
    return;
  }
  _fakeReal->gameObject()->SetActive(true);
  _fakeReal->Init(this, isReal);
}

void FakeJewel_Gameplay::FinishGame(bool success) {
  if (_gameFinished) return;
  // Set before the event is raised, so a call made from a listener cannot report a second verdict.
  _gameFinished = true;
  if (_fakeReal) _fakeReal->Finish();
  GameFinished.Raise(success);
}

}  // namespace MiniGames::FakeJewel
