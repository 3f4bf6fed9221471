/*
 * Runs one stamp stroke from touch to lift: the touch disarms both stamps and raises
 * OnStampPressed, the end of the way down raises OnStampHit, and a delayed tween brings the stamp
 * back up.
 */
#include "game/minigames/PassportsPlease/PassportsPleaseStampBehaviour.h"

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts {

using MiniGameSystem::Managers::VibrationManager;

void PassportsPleaseStampBehaviour::PreInit() {
  if (!_inputHandler) _inputHandler = GetComponent<MiniGameSystem::Input::GenericInputHandler>();
  if (!_inputHandler || _connections.Count() > 0) return;
  _connections += _inputHandler->OnSelect.Subscribe<&PassportsPleaseStampBehaviour::OnSelect>(this);
}

void PassportsPleaseStampBehaviour::OnSelect(const MiniGameSystem::Input::PointerData&) {
  if (!_isEnabled) return;
  _isEnabled = false;
  // The other stamp is disarmed before the event, so one round can't start two strokes.
  if (_otherStamp) _otherStamp->_isEnabled = false;
  VibrationManager::Vibrate(VibrationManager::HapticTypes::LightImpact);
  OnStampPressed.Raise(StampType);
  // Read before the move, so the lift ends at the starting height: from 3 down to 2, then back to
  // 3. The lift starts 0.6 s after the touch and ends at 1.2 s.
  const float restY = transform()->localPosition().y;
  engine::Ref<PassportsPleaseStampBehaviour> self(this);
  engine::Tween::MoveLocalY(gameObject(), restY - Travel, DownSeconds).SetOnComplete([self, restY] {
    if (!self) return;
    self->OnStampHit.Raise(self->StampType);
    VibrationManager::TransientVibration(1, 0.15f);
    VibrationManager::Vibrate(VibrationManager::HapticTypes::HeavyImpact);
    engine::Tween::DelayedCall(self->gameObject(), LiftDelay, [self, restY] {
      if (self) engine::Tween::MoveLocalY(self->gameObject(), restY, UpSeconds).SetEase(engine::Ease::InQuad);
    });
  });
}

}  // namespace MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts
