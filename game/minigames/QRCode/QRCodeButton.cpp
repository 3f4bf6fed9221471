/*
 * Tweens the button's scale to one or zero over 0.15 s, overshooting at the end when opening and
 * pulling back first when closing.
 */
#include "game/minigames/QRCode/QRCodeButton.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::QRCode_Minigame::QRCodeScripts {

void QRCodeButton::Open() {
  engine::Tween::Scale(gameObject(), engine::Vectors::One, ScaleSeconds).SetEase(engine::Ease::OutBack);
}

void QRCodeButton::Close() {
  engine::Tween::Scale(gameObject(), engine::Vectors::Zero, ScaleSeconds).SetEase(engine::Ease::InBack);
}

}  // namespace MiniGames::QRCode_Minigame::QRCodeScripts
