#pragma once
// The countdown bar on the canvas, a plain record inside the manager: a fill from 0 to 1 over
// the fill time with a light haptic every interval, stopped and hidden on any frame that is
// not a match.
#include <functional>

#include "game/framework/tween/TweenWrapper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Image.h"

namespace MiniGames::FakeNews_Minigame::FakeNewsScripts {

struct Countdown {
  static constexpr float ShowSeconds = 0.15f;

  engine::Ref<engine::Image> _image;
  engine::Ref<engine::GameObject> _parent;
  float _vibrateInterval = 0;

  // Ignored while a fill runs (or its reset is pending).
  void StartFill(float fillTime, std::function<void()> onComplete);
  void StopFill();
  void SetActive(bool shown, std::function<void()> onComplete);

  bool IsFilling() const { return _isFilling; }
  float FillAmount() const { return _image ? _image->fillAmount() : 0.0f; }

 private:
  MiniGameSystem::TweenWrapper _fillTween;
  bool _isFilling = false;
  float _vibrateTime = 0;
};

}  // namespace MiniGames::FakeNews_Minigame::FakeNewsScripts
