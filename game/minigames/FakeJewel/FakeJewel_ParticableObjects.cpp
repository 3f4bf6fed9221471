/*
 * Keeps a spot's foam state and swaps its parts at the reveal.
 */
#include "game/minigames/FakeJewel/FakeJewel_ParticableObjects.h"

namespace MiniGames::FakeJewel {

void FakeJewel_ParticableObjects::ShowBubbles() {
  // Limits Foamed to one raise per spot, which the stage's count relies on.
  if (isFoamed) return;
  isFoamed = true;
  if (_animator) _animator->gameObject()->SetActive(true);
  Foamed.Raise();
}

void FakeJewel_ParticableObjects::Reveal(bool isReal) {
  if (gonnaReveal) {
    if (_oldObject) _oldObject->SetActive(false);
    auto& shown = isReal ? _revealedOriginalObject : _revealedFakeObject;
    if (shown) shown->SetActive(true);
  }
  // Sent even when no part is swapped, so the foam leaves those spots too.
  if (_animator) _animator->SetTrigger("Vanish");
}

}  // namespace MiniGames::FakeJewel
