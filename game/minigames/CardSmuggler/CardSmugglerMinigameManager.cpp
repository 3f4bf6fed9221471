#include "game/minigames/CardSmuggler/CardSmugglerMinigameManager.h"

#include <string>

#include "platform/engine/Log.h"

namespace MiniGames::CardSmuggler_Minigame::CardSmugglerScripts {

void CardSmugglerMinigameManager::Level::SetLevel() const {
  for (std::size_t i = 0; i < _cardMaterials.size(); ++i) {
    if (i >= _cards.size() || i >= _idleCards.size()) {
      engine::Debug::LogError("CardSmuggler content: card material " + std::to_string(i) + " has no card to dress");
      return;
    }
    if (_cards[i]) _cards[i]->SetSharedMaterial(_cardMaterials[i]);
    if (_idleCards[i]) _idleCards[i]->SetSharedMaterial(_cardMaterials[i]);
  }
}

void CardSmugglerMinigameManager::CardTutorial::Show() const {
  if (_animator) _animator->gameObject()->SetActive(true);
}

void CardSmugglerMinigameManager::CardTutorial::Close() const {
  if (_animator) _animator->gameObject()->SetActive(false);
}

void CardSmugglerMinigameManager::OnJustBeforeMiniGameActivated(int levelIndex) {
  Instance = this;
  if (levelIndex < 0 || static_cast<std::size_t>(levelIndex) >= _levels.size()) {
    engine::Debug::LogError("CardSmuggler content: level " + std::to_string(levelIndex) + " is not authored (" +
                            std::to_string(_levels.size()) + " levels); the cards keep their authored faces");
    return;
  }
  _levels[static_cast<std::size_t>(levelIndex)].SetLevel();
}

void CardSmugglerMinigameManager::OnDestroy() {
  if (Instance == this) Instance.Reset();
  MiniGameManager::OnDestroy();
}

}  // namespace MiniGames::CardSmuggler_Minigame::CardSmugglerScripts
