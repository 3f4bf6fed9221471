/*
 * Runs one electronics level from activation to verdict. Activation instantiates the level and
 * subscribes to its two events, and ShowObject later hands play to that level. The level then
 * reports back twice, first that the decision stage is reached and then what was decided. Each
 * handler disconnects its own group of connections before doing anything else, so a repeated event
 * has no second effect.
 */
#include "game/minigames/ElectronicsChecker/ElectronicsCheckerMinigameManager.h"

#include "game/framework/extensions/Extensions.h"
#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/ElectronicsChecker/ElectronicsCheckerLevelManager.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::ElectronicsChecker_Minigame::ElectronicsCheckerScripts {

using MiniGameSystem::Managers::VibrationManager;

void ElectronicsCheckerMinigameManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex) {
  _currentLevel = Authoring::InstantiateLevel<ElectronicsCheckerLevelManager>(_levelTemplates, miniGameLevelIndex, transform(),
                                                                               "ElectronicsChecker");
  // Without a level nothing is subscribed, and ShowObject does nothing either.
  if (!_currentLevel) return;
  // Kept for callers of LevelIndex: the scripted player, left to choose by level, flicks only at
  // index 0.
  _levelIndex = MiniGameSystem::Extensions::WrapIndex(miniGameLevelIndex, static_cast<int>(_levelTemplates.size()));
  _currentLevel->Initialize(_genericInput.Get(), _rayPlane.Get());
  _stageEvents += _currentLevel->OnDecisionStageReached.Subscribe<&ElectronicsCheckerMinigameManager::DecisionStageOpen>(this);
  _finishEvents += _currentLevel->OnDecided.Subscribe<&ElectronicsCheckerMinigameManager::OnFinish>(this);
}

void ElectronicsCheckerMinigameManager::ShowObject() {
  if (_currentLevel) _currentLevel->ShowObject();
}

void ElectronicsCheckerMinigameManager::DecisionStageOpen() {
  _stageEvents.DisconnectAll();
  if (_camAnimation) _camAnimation->SetTrigger("Exit");
  if (_decisionStageUI) _decisionStageUI->SetTrigger("Enter");
}

void ElectronicsCheckerMinigameManager::OnFinish(bool success) {
  _finishEvents.DisconnectAll();
  // Hides the arrows for both outcomes, before the result is looked at.
  if (_decisionStageUI)
    engine::Tween::Scale(_decisionStageUI->gameObject(), engine::Vector3(0.0f), DecisionUIHideSeconds).SetEase(engine::Ease::InBack);
  if (success) {
    VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
    FinishMiniGame(true, FinishDelay);
    return;
  }
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Failure);
  // The popup opens SecondChanceDelay later, so the callback holds a Ref and tests it instead of
  // relying on a raw this pointer.
  engine::Ref<ElectronicsCheckerMinigameManager> self(this);
  engine::Tween::DelayedCall(gameObject(), SecondChanceDelay, [self] {
    if (self) self->OpenRewardedPopup();
  });
}

}  // namespace MiniGames::ElectronicsChecker_Minigame::ElectronicsCheckerScripts
