/*
 * Passes trigger contacts on to the ChainLink that entered or left, asking the link itself whether
 * that step has already happened, so the trigger keeps no state.
 */
#include "game/minigames/AcidNecklace/AcidBehaviour.h"

#include "game/minigames/AcidNecklace/ChainLink.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::AcidNecklace_Minigame::AcidNecklaceScripts {

namespace {

// Null for a missing collider or one whose object has no ChainLink.
ChainLink* LinkOf(engine::Collider* other) { return other ? other->gameObject()->GetComponent<ChainLink>() : nullptr; }

}  // namespace

void AcidBehaviour::OnTriggerEnter(engine::Collider* other) {
  if (auto* link = LinkOf(other); link && !link->TouchedAcid()) link->OnTouchedToAcid();
}

void AcidBehaviour::OnTriggerExit(engine::Collider* other) {
  if (auto* link = LinkOf(other); link && !link->LeftAcid()) link->OnOutOfAcid();
}

}  // namespace MiniGames::AcidNecklace_Minigame::AcidNecklaceScripts
