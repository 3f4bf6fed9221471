/*
 * Sends a piece off with three tweens started together and reports it gone when the longest, the
 * shrink, ends.
 */
#include "game/minigames/FootprintDetector/FootprintDetectorRockPieceBehaviour.h"

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts {

using MiniGameSystem::Managers::VibrationManager;

void FootprintDetectorRockPieceBehaviour::FlyAway() {
  if (!IsEnable) return;
  // Cleared before the tweens start, so further contact during the 0.2 s flight is ignored and the
  // rock's count rises once per piece.
  IsEnable = false;
  VibrationManager::TransientVibration(1, engine::Random::Range(0.3f, 1.0f));
  const engine::Vector3 offset(engine::Random::Range(_minXExplode, _maxXExplode), engine::Random::Range(_minYExplode, _maxYExplode),
                               engine::Random::Range(_minZExplode, _maxZExplode));
  engine::Tween::RotateAround(gameObject(), engine::Vector3(0, 1, 0), engine::Random::Range(-180.0f, 180.0f), TurnSeconds);
  engine::Tween::Move(gameObject(), transform()->position() + offset, JumpSeconds);
  engine::Ref<FootprintDetectorRockPieceBehaviour> self(this);
  // The event waits for the piece to be out of sight, so the last one ends the drilling stage only
  // after vanishing.
  engine::Tween::Scale(gameObject(), engine::Vector3(0.0f), ShrinkSeconds).SetEase(engine::Ease::InBack).SetOnComplete([self] {
    if (self) self->OnFlyAway.Raise();
  });
}

}  // namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts
