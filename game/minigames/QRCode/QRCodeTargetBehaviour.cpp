/*
 * Wobbles a product's code from Init until the first Interaction, which turns it back to the
 * angles it had when the wobble began.
 */
#include "game/minigames/QRCode/QRCodeTargetBehaviour.h"

#include "platform/engine/tween/Tween.h"

namespace MiniGames::QRCode_Minigame::QRCodeScripts {

void QRCodeTargetBehaviour::Init(int id) {
  _product.SetID(id);
  StartRotateAnim();
}

void QRCodeTargetBehaviour::StartRotateAnim() {
  _startRot = transform()->eulerAngles();
  engine::Tween::RotateAround(gameObject(), engine::Vectors::Forward, WobbleDegrees, WobbleSeconds)
      .SetEase(engine::Ease::Shake)
      .SetLoopPingPong();
}

void QRCodeTargetBehaviour::StopAnim() {
  // The endless wobble has to go first, or it would keep turning the object against the tween
  // back.
  engine::Tween::Cancel(gameObject());
  engine::Tween::Rotate(gameObject(), _startRot, StopSeconds);
}

void QRCodeTargetBehaviour::Interaction() {
  if (!_isFirstInteraction) return;
  _isFirstInteraction = false;
  StopAnim();
}

}  // namespace MiniGames::QRCode_Minigame::QRCodeScripts
