#include "game/minigames/FakeMoney/FakeMoneyMinigameManager.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace MiniGames::FakeMoney_Minigame::FakeMoneyScripts {

void FakeMoneyMinigameManager::Level::SetLevel() const {
  for (std::size_t i = 0; i < _moneyMaterials.size(); ++i) {
    if (i >= _money.size() || i >= _idleMoney.size()) {
      engine::Debug::LogError("FakeMoney content: note material " + std::to_string(i) + " has no note to dress");
      return;
    }
    if (_money[i]) _money[i]->SetSharedMaterial(_moneyMaterials[i]);
    if (_idleMoney[i]) _idleMoney[i]->SetSharedMaterial(_moneyMaterials[i]);
  }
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
  Instance = this;
  if (levelIndex < 0 || static_cast<std::size_t>(levelIndex) >= _levels.size()) {
    engine::Debug::LogError("FakeMoney content: level " + std::to_string(levelIndex) + " is not authored (" +
                            std::to_string(_levels.size()) + " levels); the notes keep their authored faces");
    return;
  }
  _levels[static_cast<std::size_t>(levelIndex)].SetLevel();
}

void FakeMoneyMinigameManager::OnDestroy() {
  if (Instance == this) Instance.Reset();
  MiniGameManager::OnDestroy();
}

}  // namespace MiniGames::FakeMoney_Minigame::FakeMoneyScripts
