/*
 * Turns a touch of the blade's trigger volume into a cut, but only for objects carrying the
 * slicer's tag.
 */
#include "game/minigames/FakeKatana/FakeKatana_SliceDetector.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/FakeKatana/FakeKatana_Slicer.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::FakeKatana {

using MiniGameSystem::Managers::VibrationManager;

void FakeKatana_SliceDetector::OnTriggerEnter(engine::Collider* other) {
  if (!other || other->gameObject()->tag != FakeKatana_Slicer::SliceableTag) return;
  if (_slicer) _slicer->Slice(other->gameObject());
  // Particles and haptic answer the touch itself: Slice's result is not read.
  if (_particle) _particle->Play();
  VibrationManager::ContinuousHaptic(HapticIntensity, HapticSharpness, HapticSeconds, this, false);
}

}  // namespace MiniGames::FakeKatana
