/*
 * Makes the live banknote game reachable through Instance, dresses its notes for the chosen level
 * and steps the tutorial hint. The hint's phases are called by the gameplay manager and do nothing
 * without an animator.
 */
#include "game/minigames/FakeMoney/FakeMoneyMinigameManager.h"

#include "game/minigames/CardSmuggler/ItemFaces.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::FakeMoney_Minigame::FakeMoneyScripts {

void FakeMoneyMinigameManager::Level::SetLevel() const {
  CardSmuggler_Minigame::CardSmugglerScripts::DressFaces("FakeMoney", _moneyMaterials, _money, _idleMoney);
}

void FakeMoneyMinigameManager::FakeMoneyTutorial::Phase_1() const {
  if (_animator) _animator->gameObject()->SetActive(true);
}

void FakeMoneyMinigameManager::FakeMoneyTutorial::Phase_2() const {
  if (_animator) _animator->SetTrigger("Phase_2");
}

void FakeMoneyMinigameManager::FakeMoneyTutorial::Close() const {
  if (_animator) _animator->gameObject()->SetActive(false);
}

void FakeMoneyMinigameManager::OnJustBeforeMiniGameActivated(int levelIndex) {
  // Set before the level lookup, so the gameplay can find the game even when no level is returned.
  Instance = this;
  if (const auto* level = CardSmuggler_Minigame::CardSmugglerScripts::AuthoredLevel(_levels, levelIndex, "FakeMoney", "notes"))
    level->SetLevel();
}

void FakeMoneyMinigameManager::OnDestroy() {
  // Another game may have taken Instance since, and its entry must survive this one's end.
  if (Instance == this) Instance.Reset();
  MiniGameManager::OnDestroy();
}

}  // namespace MiniGames::FakeMoney_Minigame::FakeMoneyScripts
