/*
 * Scales the bar's object in and out over _barAnimTime seconds and sets how much of its image is
 * filled. SetActive decides whether FillBar has any effect: showing empties the image and accepts
 * fills, hiding refuses them at once, before the shrink has ended.
 */
#include "game/minigames/FakeSunglasses/FakeSunglassesInspectBar.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeSunglasses_Minigame::FakeSunglassesScripts {

void FakeSunglassesInspectBar::SetActive(bool active) {
  if (active) {
    if (_fillImage) _fillImage->SetFillAmount(0);
    _isDisabled = false;
    engine::Tween::Scale(gameObject(), engine::Vectors::One, _barAnimTime).SetEase(engine::Ease::OutBack);
  } else {
    _isDisabled = true;
    engine::Tween::Scale(gameObject(), engine::Vectors::Zero, _barAnimTime).SetEase(engine::Ease::InBack);
  }
}

void FakeSunglassesInspectBar::FillBar(float value, float total) {
  if (_isDisabled || total <= 0 || !_fillImage) return;
  _fillImage->SetFillAmount(value / total);
}

}  // namespace MiniGames::FakeSunglasses_Minigame::FakeSunglassesScripts
