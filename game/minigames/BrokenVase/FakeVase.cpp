/*
 * Breaking switches the whole vase's renderers off and makes its shards dynamic, with empty
 * references in either list skipped.
 */
#include "game/minigames/BrokenVase/FakeVase.h"

namespace MiniGames::BrokenVase_Minigame::BrokenVaseScripts {

void FakeVase::Break() {
  for (const auto& mesh : _meshRenderersToClose)
    if (mesh) mesh->SetEnabled(false);
  for (const auto& shard : _pieces)
    if (shard) shard->isKinematic = false;
}

}  // namespace MiniGames::BrokenVase_Minigame::BrokenVaseScripts
