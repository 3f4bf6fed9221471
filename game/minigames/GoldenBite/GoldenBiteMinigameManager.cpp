/*
 * Creates the level for the mini-game, starts it and turns its result into a win or a
 * second-chance offer. Activation has two steps: the first publishes Instance and instantiates the
 * level, the second passes it the buttons, the camera animator and the selected rewarded item.
 * Coins and the level reach this object through Instance and report back with Finish and
 * CloseTutorial.
 */
#include "game/minigames/GoldenBite/GoldenBiteMinigameManager.h"

#include "game/framework/extensions/Extensions.h"
#include "game/framework/gamedata/GameDataManager.h"
#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/GoldenBite/GoldenBiteLevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::GoldenBite_Minigame::GoldenBiteScripts {

using MiniGameSystem::Managers::VibrationManager;

void GoldenBiteMinigameManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex) {
  Instance = this;
  if (_levels.empty()) {
    engine::Debug::LogError("GoldenBite content: the mini-game has no level template");
    return;
  }
  // The wrapped number indexes _levels directly, which is why an empty list is turned away above.
  const int index = MiniGameSystem::Extensions::WrapIndex(miniGameLevelIndex, static_cast<int>(_levels.size()));
  engine::GameObject* instance = engine::Assets::Instantiate(_levels[static_cast<std::size_t>(index)], transform());
  _currentLevel = instance ? instance->GetComponent<GoldenBiteLevelManager>() : nullptr;
  if (!_currentLevel) {
    engine::Debug::LogError("GoldenBite content: level template " + std::to_string(index) + " has no level manager");
    // A template without a level manager is removed again; _currentLevel stays null, and the
    // second activation step then does nothing.
    if (instance) engine::Destroy(instance);
  }
}

void GoldenBiteMinigameManager::OnJustAfterMiniGameActivated() {
  if (!_currentLevel) return;
  const int tester = MiniGameSystem::GameData::GameDataManager::GetSelectedRewardedItem(MiniGameSystem::GameData::MiniGameTypes::GoldenBite);
  _currentLevel->Init(_buttonContainer, _camAnimation.Get(), tester);
}

void GoldenBiteMinigameManager::Finish(bool isWon) {
  if (isWon) {
    VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
    FinishMiniGame(true, FinishDelay);
    // A win ends here; the score change and the popup below belong to a loss.
    return;
  }
  GainScore(LossScore, {});
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Failure);
  engine::Ref<GoldenBiteMinigameManager> self(this);
  // A loss does not call FinishMiniGame here: it opens the rewarded popup after SecondChanceDelay,
  // provided the manager still exists.
  engine::Tween::DelayedCall(gameObject(), SecondChanceDelay, [self] {
    if (self) self->OpenRewardedPopup();
  });
}

void GoldenBiteMinigameManager::CloseTutorial() {
  if (_tutorialHand) _tutorialHand->SetActive(false);
}

void GoldenBiteMinigameManager::OnDestroy() {
  // Instance is cleared only while it still points here, so destroying an older manager does not
  // unhook a newer one.
  if (Instance == this) Instance.Reset();
  MiniGameManager::OnDestroy();
}

}  // namespace MiniGames::GoldenBite_Minigame::GoldenBiteScripts
