/*
 * Animates one attribute bar in one or two tweens and raises FillCompleted once at the end of the
 * whole fill. Initialize must come first, since StartFill adds its increment to the percentage
 * stored there. A fill from 85 by 30 runs from 85 to 100, raises the level label, then runs from 0
 * to 15.
 */
#include "game/ui/popups/LevelEndWithAnimationBar.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGameSystem::UI::Popups {

namespace {
// Stream output drops trailing zeros, so 40 gives "40%" and 42.5 gives "42.5%"; std::to_string
// would print six decimals.
std::string PercentText(float value) {
  std::ostringstream out;
  out << value;
  return out.str() + "%";
}
}  // namespace

void LevelEndWithAnimationBar::SetLevelTexts(int level) {
  if (_leftText) _leftText->text = "Level " + std::to_string(level);
  // The goal is the next multiple of ten above the level: 7 shows "7/10", while 10 already shows
  // "10/20".
  if (_rightText) _rightText->text = std::to_string(level) + "/" + std::to_string((level / 10) * 10 + 10);
}

void LevelEndWithAnimationBar::Initialize(int level, float percentage) {
  _animator = gameObject()->GetComponent<engine::Animator>();
  _fromPercentage = percentage;
  if (_image) _image->SetFillAmount(percentage / 100.0f);
  _fromLevel = _toLevel = level;
  SetLevelTexts(level);
  if (_percentText) _percentText->text = PercentText(percentage);
}

void LevelEndWithAnimationBar::OnValue(float value) {
  if (_percentText) _percentText->text = std::to_string(static_cast<int>(value)) + "%";
  if (_image) _image->SetFillAmount(value / 100.0f);
  Managers::VibrationManager::Vibrate();
}

void LevelEndWithAnimationBar::StartTween(float from, float to, bool first) {
  // The callbacks hold a Ref and test it before use, so a tween that ends after the bar is gone
  // does nothing.
  engine::Ref<LevelEndWithAnimationBar> self(this);
  auto tween = engine::Tween::Value(gameObject(), from, to, _tweenTime, [self](float value) {
    if (self) self->OnValue(value);
  });
  tween.SetIgnoreTimeScale(true).SetOnComplete([self, first] {
    if (!self) return;
    if (first)
      self->OnFirstTweenEnd();
    else
      self->FillCompleted.Raise();
  });
  _fillTween = LTweenExtension::GetWrapped(tween, gameObject());
}

void LevelEndWithAnimationBar::StartFill(float increment) {
  _toPercentage = _fromPercentage + increment;
  const float firstEnd = std::min(_toPercentage, 100.0f);
  // Exactly 100 raises the level but needs no second tween, so the bar rests full; only a total
  // above 100 goes over.
  if (_toPercentage > 100) _goOver = true;
  if (_toPercentage >= 100) {
    _changeText = true;
    _toLevel += 1;
  }
  _hardTweenTime = _tweenTime = _goOver ? 0.5f : 1.0f;
  _fillTween.Cancel(false);
  StartTween(_fromPercentage, firstEnd, true);
}

void LevelEndWithAnimationBar::OnFirstTweenEnd() {
  if (_changeText) {
    SetLevelTexts(_toLevel);
    Managers::VibrationManager::Vibrate(engine::HapticTypes::Success);
    if (_animator) _animator->SetTrigger("ScaleUp");
  }
  if (!_goOver) {
    FillCompleted.Raise();
    return;
  }
  _fromPercentage = 0;
  // The remainder becomes the second tween's end, for example 115 gives 15.
  _toPercentage = std::fmod(_toPercentage, 100.0f);
  StartTween(0, _toPercentage, false);
}

void LevelEndWithAnimationBar::StopFill() {
  // Taken from the full duration and not the current one, so repeated taps do not shorten it
  // further: 0.5 s becomes 0.05 s each time. A second tween started later uses the shortened time
  // too.
  _tweenTime = _hardTweenTime / 10.0f;
  _fillTween.SetTimer(_tweenTime);
}

}  // namespace MiniGameSystem::UI::Popups
