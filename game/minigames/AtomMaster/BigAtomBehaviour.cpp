/*
 * Shows the atom's label with a growing tween and, on Explode, trades mesh and label for
 * particles; parts that are not set are skipped.
 */
#include "game/minigames/AtomMaster/BigAtomBehaviour.h"

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::AtomMaster_Minigame::AtomMasterScripts {

using MiniGameSystem::Managers::VibrationManager;

void BigAtomBehaviour::ShowElementName() {
  if (_elementName)
    engine::Tween::Scale(_elementName.Get(), engine::Vector3(LabelScale), LabelSeconds).SetEase(engine::Ease::OutBack);
}

void BigAtomBehaviour::Explode() {
  VibrationManager::TransientVibration(1.0f, 1.0f);
  // Only the renderer goes off: the particles are a child and need the object active.
  if (_mesh) _mesh->SetEnabled(false);
  if (_elementName) _elementName->SetActive(false);
  if (_explode) _explode->Play();
}

}  // namespace MiniGames::AtomMaster_Minigame::AtomMasterScripts
