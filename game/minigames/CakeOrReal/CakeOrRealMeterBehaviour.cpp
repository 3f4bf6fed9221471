/*
 * Shows a weight with three movements started together by WeightIsON: needle, counter and tray.
 * The end of the counter alone reports back to the caller; the needle's tremble and the tray's
 * bounces may run on after it. Initialize has to come first, as it stores the needle rotation that
 * Dispose restores. Dispose stops the tweens and clears the counts, so that the next object is
 * weighed from zero.
 */
#include "game/minigames/CakeOrReal/CakeOrRealMeterBehaviour.h"

#include <string>

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::CakeOrReal_Minigame::CakeOrRealScripts {

using MiniGameSystem::Managers::VibrationManager;
using engine::Vector3;

void CakeOrRealMeterBehaviour::Initialize() {
  if (_meterArrow) _initArrowRot = _meterArrow->localEulerAngles();
  if (_text) _textAnimator = _text->GetComponent<engine::Animator>();
}

void CakeOrRealMeterBehaviour::RotateToResult(float degrees) {
  if (!_meterArrow) return;
  engine::Ref<engine::Transform> arrow(_meterArrow);
  // The tremble is added to the angle the needle has reached, so it can start only when the first
  // turn is over.
  engine::Tween::RotateAround(arrow->gameObject(), Vector3(0, 0, 1), degrees, WeighSeconds).SetOnComplete([arrow] {
    if (arrow)
      engine::Tween::RotateAround(arrow->gameObject(), Vector3(0, 0, 1), TrembleDegrees, TrembleSeconds)
          .SetLoopPingPong(TrembleLoops);
  });
}

void CakeOrRealMeterBehaviour::WeightIsON(float percentage, std::function<void()> onWeightShown) {
  // At a percentage of 0.5 the needle turns 80 degrees and the counter runs to 49.5, shown as 49
  // because the cast drops the fraction.
  RotateToResult(engine::Mathf::Lerp(0, FullWeightDegrees, percentage));
  VibrationManager::ContinuousHaptic(0.22f, 0.15f, WeighSeconds, this, true);
  engine::Ref<CakeOrRealMeterBehaviour> self(this);
  engine::Tween::Value(gameObject(), 0.0f, engine::Mathf::Lerp(0, FullWeightCount, percentage), WeighSeconds,
                       [self](float value) {
                         if (self && self->_text) self->_text->text = std::to_string(static_cast<int>(value));
                       })
      .SetOnComplete([self, onWeightShown = std::move(onWeightShown)] {
        if (!self) return;
        if (self->_textAnimator) self->_textAnimator->SetEnabled(true);
        VibrationManager::StopContinuousHaptic();
        if (onWeightShown) onWeightShown();
      });
  MakeWeighterBounce(0);
}

void CakeOrRealMeterBehaviour::MakeWeighterBounce(float addedValue) {
  if (!_tepsiParent) return;
  ++_bounceCount;
  // _timer adds up over the calls: the first gives 0.25, and each later one adds 0.25 + 0.05, so
  // the second bounce takes 0.55 s each way.
  _timer = _timer + FirstBounceSeconds + addedValue;
  engine::GameObject* tray = _tepsiParent->gameObject();
  // The fifth call only ends the chain, which leaves four full bounces.
  if (_bounceCount == BouncesPlusOne) {
    engine::Tween::Cancel(tray);
    return;
  }
  engine::Ref<CakeOrRealMeterBehaviour> self(this);
  engine::Ref<engine::GameObject> trayRef(tray);
  // Height and duration are copied for the way back up, so the tray returns to where this bounce
  // began, at the same pace.
  const float y = _tepsiParent->position().y;
  const float seconds = _timer;
  engine::Tween::MoveY(tray, y - BounceDepth, seconds).SetOnComplete([self, trayRef, y, seconds] {
    if (!self || !trayRef) return;
    engine::Tween::MoveY(trayRef.Get(), y, seconds).SetOnComplete([self] {
      if (self) self->MakeWeighterBounce(BounceSlowdown);
    });
  });
}

void CakeOrRealMeterBehaviour::Dispose() {
  if (_meterArrow) engine::Tween::Cancel(_meterArrow->gameObject());
  // Ends the counter before the text is reset, or its next step would write over the "0". Its
  // callback goes too, so a weighing cut short doesn't open the prompt.
  engine::Tween::Cancel(gameObject());
  if (_tepsiParent) engine::Tween::Cancel(_tepsiParent->gameObject());
  if (_textAnimator) _textAnimator->SetEnabled(false);
  if (_text) _text->text = "0";
  _bounceCount = 0;
  _timer = 0;
  if (_meterArrow) _meterArrow->SetLocalEulerAngles(_initArrowRot);
}

}  // namespace MiniGames::CakeOrReal_Minigame::CakeOrRealScripts
