/*
 * Runs the bar that fills while a match holds: a value tween on the bar's object sets the image,
 * times the haptics and calls back when full, and StopFill cancels it and shrinks the bar away.
 * _isFilling stays set from the start of a fill until that shrinking ends, even after the bar is
 * full, so each fill needs a StopFill before the next can start.
 */
#include "game/minigames/FakeNews/Countdown.h"

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeNews_Minigame::FakeNewsScripts {

using MiniGameSystem::Managers::VibrationManager;

// The tweens are the bar object's: they die with it, and with it this record's game.
void Countdown::StartFill(float fillTime, std::function<void()> onComplete) {
  if (_isFilling || !_parent) return;
  _isFilling = true;
  _fillTween.Cancel(false);
  SetActive(true, nullptr);
  engine::Ref<engine::GameObject> parent = _parent;
  auto tween = engine::Tween::Value(_parent.Get(), 0.0f, 1.0f, fillTime, [this, parent](float value) {
    if (!parent) return;
    if (_image) _image->SetFillAmount(value);
    // StopFill does not clear this time, so a remainder carries into the next fill. An interval of
    // 0 gives a haptic on each step of the tween.
    _vibrateTime += engine::Time::deltaTime();
    if (_vibrateTime >= _vibrateInterval) {
      _vibrateTime = 0;
      VibrationManager::Vibrate(VibrationManager::HapticTypes::LightImpact);
    }
  });
  tween.SetOnComplete([parent, onComplete = std::move(onComplete)] {
    if (parent && onComplete) onComplete();
  });
  _fillTween = MiniGameSystem::LTweenExtension::GetWrapped(tween, _parent.Get());
}

void Countdown::StopFill() {
  if (_fillTween.HasActiveTween()) _fillTween.Cancel(false);
  engine::Ref<engine::GameObject> parent = _parent;
  // The image is emptied only after the 0.15 s scale, so the bar keeps its level while it shrinks.
  SetActive(false, [this, parent] {
    if (!parent) return;
    _isFilling = false;
    if (_image) _image->SetFillAmount(0);
  });
}

void Countdown::SetActive(bool shown, std::function<void()> onComplete) {
  if (!_parent) return;
  engine::Ref<engine::GameObject> parent = _parent;
  engine::Tween::Scale(_parent.Get(), shown ? engine::Vector3(1.0f) : engine::Vectors::Zero, ShowSeconds)
      .SetEase(engine::Ease::OutBack)
      .SetOnComplete([parent, onComplete = std::move(onComplete)] {
        if (parent && onComplete) onComplete();
      });
}

}  // namespace MiniGames::FakeNews_Minigame::FakeNewsScripts
