/*
 * Connects the level to the mini-game framework. Before activation it instantiates a template
 * under this object, initializes the level manager found on it and subscribes to its events; after
 * activation it applies the rewarded skins, and TutorialEnter opens the shoe. Found clues are
 * passed on as completed stages, while the verdict either finishes the mini-game or leads to the
 * rewarded popup.
 */
#include "game/minigames/FakeDetector/FakeDetectorMinigameManager.h"

#include "game/framework/extensions/Extensions.h"
#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/FakeDetector/FakeDetectorLevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts {

using MiniGameSystem::Managers::VibrationManager;

engine::Canvas* FakeDetectorMinigameManager::MiniGameCanvas() const {
  return _currentLevel ? _currentLevel->Canvas.Get() : nullptr;
}

void FakeDetectorMinigameManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex) {
  // Written only when the key is absent, so the 0 stored after the first verdict survives later
  // activations.
  if (!engine::SettingsStore::HasKey(FakeDetectorLevelManager::FirstTimePlayingKey))
    engine::SettingsStore::SetInt(FakeDetectorLevelManager::FirstTimePlayingKey, 1);
  // Checked before wrapping, since an empty list has no valid index to wrap to.
  if (_levelTemplates.empty()) {
    engine::Debug::LogError("FakeDetector content: the mini-game has no level template");
    return;
  }
  const int index = MiniGameSystem::Extensions::WrapIndex(miniGameLevelIndex, static_cast<int>(_levelTemplates.size()));
  engine::GameObject* instance = engine::Assets::Instantiate(_levelTemplates[static_cast<std::size_t>(index)], transform());
  _currentLevel = instance ? instance->GetComponent<FakeDetectorLevelManager>() : nullptr;
  if (!_currentLevel) {
    engine::Debug::LogError("FakeDetector content: level template " + std::to_string(index) + " has no level manager");
    // Without a level manager the instance is of no use, so it is removed. _currentLevel stays
    // null, which the later callbacks check for.
    if (instance) engine::Destroy(instance);
    return;
  }
  _currentLevel->Camera = _camera;
  _currentLevel->Initialize(_camAnimator.Get(), _tutorialAnimator.Get());
  _levelEvents += _currentLevel->OnCompleted.Subscribe<&FakeDetectorMinigameManager::OnLevelCompleted>(this);
  _levelEvents += _currentLevel->OnStageCompleted.Subscribe<&FakeDetectorMinigameManager::OnLevelStageCompleted>(this);
}

void FakeDetectorMinigameManager::OnJustAfterMiniGameActivated() {
  if (_currentLevel) _currentLevel->SetRWObjects();
}

void FakeDetectorMinigameManager::TutorialEnter() {
  if (!_currentLevel) return;
  _currentLevel->ShowObject();
  if (engine::SettingsStore::GetInt(FakeDetectorLevelManager::FirstTimePlayingKey, 0) != 0 && _currentLevel->IsHavingTutorial &&
      _tutorialAnimator) {
    _tutorialAnimator->SetTrigger("Enter");
    _tutorialAnimator->SetTrigger("FirstStage");
  }
}

void FakeDetectorMinigameManager::OnLevelCompleted(bool success) {
  VibrationManager::StopContinuousHaptic();
  VibrationManager::StopAllHaptics();
  // Disconnected before either outcome is handled, so the level cannot report again during the
  // delay that follows.
  _levelEvents.DisconnectAll();
  if (success) {
    VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
    FinishMiniGame(true, FinishDelay);
    return;
  }
  GainScore(WrongVerdictScore, {});
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Failure);
  engine::Ref<FakeDetectorMinigameManager> self(this);
  // The popup waits two seconds, and the manager may be destroyed in that time, so the callback
  // tests its Ref before using it.
  engine::Tween::DelayedCall(gameObject(), SecondChanceDelay, [self] {
    if (self) self->OpenRewardedPopup();
  });
}

}  // namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts
