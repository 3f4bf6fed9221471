/*
 * Runs a wheel's showing, hiding and turning with tweens on unscaled time. RotateWheel draws the
 * result and picks the slice first, and StartTurn then animates to the matching angle, so the
 * motion does not decide the prize. When the turn stops, the slice plays its selection, and only
 * after that is rotateStarted cleared and OnTurnComplete raised. A wheel keeps one scale tween and
 * one rotate tween, and starting a new one cancels the one before.
 */
#include "game/microgames/Spinner/Wheel.h"

#include <cmath>

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames::Spinner {

using engine::Tween;
using Managers::VibrationManager;

// ---- show and hide ----

void Wheel::Initialize(Action done) {
  // A hide still running must be stopped here, or its end would switch the object off again.
  _scaleTween.Cancel(false);
  gameObject()->SetActive(true);
  engine::Ref<Wheel> self(this);
  _scaleTween = LTweenExtension::GetWrapped(Tween::Scale(gameObject(), engine::Vector3(1), ShowSeconds)
                                                .SetIgnoreTimeScale(true)
                                                .SetOnComplete([self, done] {
                                                  if (self && done) done();
                                                }),
                                            gameObject());
}

void Wheel::Deactivate(Action done) {
  _scaleTween.Cancel(false);
  engine::Ref<Wheel> self(this);
  _scaleTween = LTweenExtension::GetWrapped(Tween::Scale(gameObject(), engine::Vector3(0), ShowSeconds)
                                                .SetIgnoreTimeScale(true)
                                                .SetOnComplete([self, done] {
                                                  if (!self) return;
                                                  self->gameObject()->SetActive(false);
                                                  if (done) done();
                                                }),
                                            gameObject());
}

// The object goes off when the 0.01 s tween ends, not within this call; calling Initialize before
// then cancels it.
void Wheel::StartDeactivated() {
  _scaleTween.Cancel(false);
  engine::Ref<Wheel> self(this);
  _scaleTween = LTweenExtension::GetWrapped(Tween::Scale(gameObject(), engine::Vector3(0), 0.01f)
                                                .SetIgnoreTimeScale(true)
                                                .SetOnComplete([self] {
                                                  if (self) self->gameObject()->SetActive(false);
                                                }),
                                            gameObject());
}

// ---- turns ----

void Wheel::RotateWheel() {
  if (rotateStarted) return;
  const int r = engine::Random::Range(0, SliceCount);
  const int turns = engine::Random::Range(2, 5);
  if (static_cast<std::size_t>(SliceIndexFor(r)) < Slices.size()) _selectedSlice = Slices[SliceIndexFor(r)];
  StartTurn(r, turns);
}

void RewardedWheel::RotateWheel() {
  if (rotateStarted) return;
  if (_animator) {
    _animator->SetFloat(DirectionParameter, 0);
    _animator->Play(ShineState, 0, 0);
  }
  int r = engine::Random::Range(0, SliceCount);
  const int turns = engine::Random::Range(2, 5);
  // A placed item overrides the draw: r = 0 brings slice 0, the main slice, under the pointer
  // whatever was drawn.
  if (_notPickedYet && _mainSlice) {
    r = 0;
    _selectedSlice = _mainSlice.Get();
  } else if (static_cast<std::size_t>(SliceIndexFor(r)) < Slices.size()) {
    _selectedSlice = Slices[SliceIndexFor(r)];
  }
  StartTurn(r, turns);
}

void Wheel::StartTurn(int r, int turns) {
  rotateStarted = true;
  _lastRotZ = RestAngle;
  _rotateTween.Cancel(false);
  // A slice reaches 30 degrees to either side, so 22.5 keeps the stop at least 7.5 degrees from an
  // edge.
  const float u = engine::Random::Range(-22.5f, 22.5f);
  // For r = 2, turns = 3 and u = 10 the target is -30 - (10 + 1080 + 120) = -1240, the same as 200
  // degrees: slice 4, placed at -120, stops at 80, 10 degrees off the top.
  _lastTurn = {r, turns, u, TargetAngle(r, turns, u)};
  auto* rotating = WheelObject ? WheelObject.Get() : gameObject();
  float from = rotating->transform()->localEulerAngles().z;
  // The rest angle reads as 330; -30 is the same position but on the scale the target uses.
  // Starting from 330 would add a whole extra circle.
  if (from > 0) from -= 360;
  engine::Ref<Wheel> self(this);
  engine::Ref<engine::GameObject> part(rotating);
  _rotateTween = LTweenExtension::GetWrapped(
      Tween::Value(gameObject(), from, _lastTurn.target, TurnSeconds,
                   [self, part](float angle) {
                     if (!self || !part) return;
                     part->transform()->SetLocalEulerAngles({0, 0, angle});
                     self->TickHaptics(part->transform()->eulerAngles().z);
                   })
          .SetEase(engine::Ease::OutExpo)
          .SetIgnoreTimeScale(true)
          .SetOnComplete([self] {
            if (!self) return;
            if (self->Particles) self->Particles->SetActive(true);
            auto* slice = self->_selectedSlice.Get();
            auto finished = [self] {
              if (!self) return;
              self->rotateStarted = false;
              self->CallRotateComplete();
            };
            if (slice)
              slice->OnSelected(finished);
            else
              finished();
          }),
      gameObject());
}

void Wheel::CallRotateComplete() { OnTurnComplete.Raise(IsRewardedWheel()); }

// From 330 to 305 is 25 degrees: two ticks, and counting goes on from 305. A step under 10 degrees
// leaves _lastRotZ alone, so small steps add up. An angle above the last one is read as having
// passed zero, so from 5 to 350 is 15 degrees; the angle must therefore only fall during a turn.
int Wheel::TickHaptics(float worldZ) {
  float a = worldZ;
  if (a > _lastRotZ) a -= 360;
  const float turned = _lastRotZ - a;
  const int n = static_cast<int>(std::trunc(turned / TickDegrees));
  for (int i = 0; i < n; ++i) VibrationManager::Vibrate(engine::HapticTypes::MediumImpact);
  if (turned >= TickDegrees) {
    _lastRotZ = a;
    if (_lastRotZ <= 0) _lastRotZ += 360;
  }
  return n;
}

// ---- the item on the main slice ----

void RewardedWheel::SetRewObject(engine::GameObject* objectTemplate) {
  if (_mainSlice) _mainSlice->SetRewObject(objectTemplate);
}

void RewardedWheel::SetRewObject(std::shared_ptr<engine::Sprite> picture) {
  if (_mainSlice) _mainSlice->SetRewObject(std::move(picture));
}

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames::Spinner
