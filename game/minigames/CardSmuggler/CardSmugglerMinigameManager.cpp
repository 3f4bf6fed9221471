/*
 * Publishes the running game through Instance and puts the chosen level's faces on the cards just
 * before activation; the tutorial hint is switched through its animator's object.
 */
#include "game/minigames/CardSmuggler/CardSmugglerMinigameManager.h"

#include "game/minigames/CardSmuggler/ItemFaces.h"

namespace MiniGames::CardSmuggler_Minigame::CardSmugglerScripts {

void CardSmugglerMinigameManager::Level::SetLevel() const { DressFaces("CardSmuggler", _cardMaterials, _cards, _idleCards); }

void CardSmugglerMinigameManager::CardTutorial::Show() const {
  if (_animator) _animator->gameObject()->SetActive(true);
}

void CardSmugglerMinigameManager::CardTutorial::Close() const {
  if (_animator) _animator->gameObject()->SetActive(false);
}

void CardSmugglerMinigameManager::OnJustBeforeMiniGameActivated(int levelIndex) {
  Instance = this;
  if (const auto* level = AuthoredLevel(_levels, levelIndex, "CardSmuggler", "cards")) level->SetLevel();
}

void CardSmugglerMinigameManager::OnDestroy() {
  // Cleared only if it still points here, so destroying an old game leaves a newer one's entry in
  // place.
  if (Instance == this) Instance.Reset();
  MiniGameManager::OnDestroy();
}

}  // namespace MiniGames::CardSmuggler_Minigame::CardSmugglerScripts
