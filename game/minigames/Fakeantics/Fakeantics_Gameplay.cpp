/*
 * Carries a round from its start to its verdict. InitGameplay picks the level and the tool and has
 * to run first; the level calls StartFakeRealStage when its rub stage ends, and the decision panel
 * calls FinishGame with the result. Missing content is logged and the step is left undone, except
 * that an unusable item falls back to item 0.
 */
#include "game/minigames/Fakeantics/Fakeantics_Gameplay.h"

#include <string>

#include "game/framework/extensions/Extensions.h"
#include "game/minigames/Fakeantics/Fakeantics_Level.h"
#include "game/minigames/Fakeantics/Fakeantics_RealOrFake.h"
#include "game/minigames/Fakeantics/Fakeantics_RubberMovement.h"
#include "platform/engine/Log.h"

namespace MiniGames::Fakeantics {

// An item counts when both parallel lists have a live entry at the index, because InitGameplay
// uses the model and the rubber without testing them again. The negative test must come before the
// cast, which would turn -1 into a huge index.
bool Fakeantics_Gameplay::HasItem(int index) const {
  if (index < 0 || !_rubber) return false;
  const auto i = static_cast<std::size_t>(index);
  return i < _rewardedObjects.size() && _rewardedObjects[i] && i < _rubber->_particlesList.size() && _rubber->_particlesList[i];
}

void Fakeantics_Gameplay::InitGameplay(int levelIndex, int objectIndex) {
  if (_levels.empty()) {
    engine::Debug::LogError("Fakeantics content: the gameplay has no levels");
    return;
  }
  const int wrapped = MiniGameSystem::Extensions::WrapIndex(levelIndex, static_cast<int>(_levels.size()));
  _currentLevel = _levels[static_cast<std::size_t>(wrapped)];
  if (!_currentLevel) {
    engine::Debug::LogError("Fakeantics content: level " + std::to_string(wrapped) + " is missing");
    return;
  }
  _currentLevel->gameObject()->SetActive(true);
  // The crate stage starts inside this call, but the rub stage follows later through a delayed
  // call, so the tool's particles can still be chosen below.
  _currentLevel->InitLevel(this);

  if (!HasItem(objectIndex)) {
    engine::Debug::LogError("Fakeantics content: rewarded item " + std::to_string(objectIndex) +
                            " has no tool model or particle system; item 0 is used");
    objectIndex = 0;
    if (!HasItem(0)) {
      engine::Debug::LogError("Fakeantics content: rewarded item 0 has no tool model or particle system");
      return;
    }
  }
  _objectIndex = objectIndex;
  _rewardedObjects[static_cast<std::size_t>(objectIndex)]->SetActive(true);
  _rubber->SetParticle(objectIndex);
}

void Fakeantics_Gameplay::StartFakeRealStage(bool isReal) {
  if (!fakeanticsRealOrFakeReal) {
    engine::Debug::LogError("Fakeantics content: the gameplay has no decision panel");
    return;
  }
  fakeanticsRealOrFakeReal->gameObject()->SetActive(true);
  fakeanticsRealOrFakeReal->Init(this, isReal);
}

void Fakeantics_Gameplay::FinishGame(bool success) {
  if (_gameFinished) return;
  // Set before the panel and the listeners are called, so a nested or later call returns at once
  // and the result is raised a single time.
  _gameFinished = true;
  if (fakeanticsRealOrFakeReal) fakeanticsRealOrFakeReal->Finish();
  GameFinished.Raise(success);
}

}  // namespace MiniGames::Fakeantics
