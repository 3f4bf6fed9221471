#include "game/minigames/PictureOrReal/PictureOrRealMinigameManager.h"

#include <string>

#include "game/framework/extensions/Extensions.h"
#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/PictureOrReal/PictureOrRealLevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::PictureOrReal_Minigame::PictureOrRealScripts {

using MiniGameSystem::Managers::VibrationManager;

void PictureOrRealMinigameManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex) {
  if (_levelTemplates.empty()) {
    engine::Debug::LogError("PictureOrReal content: the mini-game has no level template");
    return;
  }
  const int index = MiniGameSystem::Extensions::WrapIndex(miniGameLevelIndex, static_cast<int>(_levelTemplates.size()));
  engine::GameObject* instance = engine::Assets::Instantiate(_levelTemplates[static_cast<std::size_t>(index)], transform());
  _currentLevel = instance ? instance->GetComponent<PictureOrRealLevelManager>() : nullptr;
  if (!_currentLevel) {
    engine::Debug::LogError("PictureOrReal content: level template " + std::to_string(index) + " has no level manager");
    if (instance) engine::Destroy(instance);
    return;
  }
  _currentLevel->OnCompleted.Subscribe<&PictureOrRealMinigameManager::OnFinished>(this);
  _currentLevel->OnDecideButtonClicked.Subscribe<&PictureOrRealMinigameManager::OnDecided>(this);
  _currentLevel->StageComplete.Subscribe<&PictureOrRealMinigameManager::OnStageComplete>(this);
  _currentLevel->Initialize(_inputHandler.Get(), _decideButton.Get(), _tutorialHand.Get());
}

void PictureOrRealMinigameManager::OnStageComplete(bool success) {
  if (success) GainScore(PictureStampedScore, {});
  StageCompleted(success);
}

void PictureOrRealMinigameManager::OnFinished(bool success) {
  if (_currentLevel) {
    _currentLevel->OnCompleted.Unsubscribe<&PictureOrRealMinigameManager::OnFinished>(this);
    _currentLevel->OnDecideButtonClicked.Unsubscribe<&PictureOrRealMinigameManager::OnDecided>(this);
    _currentLevel->Dispose();
  }
  VibrationManager::StopContinuousHaptic();
  if (success) {
    VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
    FinishMiniGame(true, FinishDelay);
    return;
  }
  GainScore(RealStampedScore, {});
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Failure);
  engine::Ref<PictureOrRealMinigameManager> self(this);
  engine::Tween::DelayedCall(gameObject(), SecondChanceDelay, [self] {
    if (self) self->OpenRewardedPopup();
  });
}

}  // namespace MiniGames::PictureOrReal_Minigame::PictureOrRealScripts
