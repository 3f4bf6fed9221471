/*
 * Plays the picture's entrance and exit through animator triggers and swaps its texture, each call
 * independent of the others.
 */
#include "game/minigames/BrokenVase/OriginalPictureBehaviour.h"

#include "platform/engine/Log.h"

namespace MiniGames::BrokenVase_Minigame::BrokenVaseScripts {

void OriginalPictureBehaviour::Enter() {
  if (_animator) _animator->SetTrigger("Enter");
}

void OriginalPictureBehaviour::Exit() {
  if (_animator) _animator->SetTrigger("Exit");
}

void OriginalPictureBehaviour::ChangeSprite(bool isReal) {
  const auto& sprite = isReal ? _realSprite : _fakeSprite;
  auto materials = _meshRenderer ? _meshRenderer->materials() : std::vector<engine::Material*>{};
  // PictureSlot is 2, so three materials are needed; an unset renderer gives an empty list and
  // ends here too.
  if (materials.size() <= PictureSlot || !materials[PictureSlot]) {
    engine::Debug::LogError("BrokenVase content: the original picture has no third material");
    return;
  }
  // An unset sprite clears the texture instead of leaving the previous picture on show.
  materials[PictureSlot]->SetMainTexture(sprite ? sprite->texture : nullptr);
}

}  // namespace MiniGames::BrokenVase_Minigame::BrokenVaseScripts
