/*
 * Times transitions with engine tweens that ignore the time scale: one closes its particle screen,
 * one fades an image in or out, and a delayed call switches an object off. Tween callbacks capture
 * Refs and test them, since the object may be gone when they fire.
 */
#include "game/ui/transitions/TransitionParticleUI.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGameSystem::UI::Transitions {

void TransitionParticleUI::OnAfterOpen(const std::any&) {
  engine::Ref<TransitionParticleUI> self(this);
  // The tweened value is ignored; the tween serves as a timer that closes the screen after
  // MaxParticleLifeTime() seconds.
  auto tween = engine::Tween::Value(gameObject(), 0.0f, 1.0f, MaxParticleLifeTime(), [](float) {});
  tween.SetIgnoreTimeScale(true).SetOnComplete([self] {
    if (self) self->Close();
  });
  _tweenWrapper = LTweenExtension::GetWrapped(tween, gameObject());
}

float MinigameTransitionParticleUI::MaxParticleLifeTime() const {
  if (!_particleSystem) return 0;
  const auto& main = _particleSystem->main;
  // A particle born at the very end may live longest: duration 2 and lifetime 1.5 give 3.5 s.
  return main.duration + main.startLifetime.constantMax;
}

void AlphaTweenTransitionUI::Fade(float from, float to, bool closeAtEnd) {
  // Cancels the earlier fade so that two tweens don't write the alpha at once.
  _alphaTween.Cancel(false);
  engine::Ref<AlphaTweenTransitionUI> self(this);
  engine::Ref<engine::Image> image = _image;
  auto tween = engine::Tween::Value(gameObject(), from, to, FadeSeconds, [image](float alpha) {
    if (!image) return;
    auto color = image->color;
    color.a = alpha;
    image->color = color;
  });
  tween.SetIgnoreTimeScale(true).SetOnComplete([self, closeAtEnd] {
    if (!self) return;
    if (closeAtEnd)
      self->Close();
    else
      self->ImageShown.Raise();
  });
  _alphaTween = LTweenExtension::GetWrapped(tween, gameObject());
}

void AlphaTweenTransitionUI::OnAfterOpen(const std::any&) { Fade(0.0f, ShownAlpha, false); }

// Starts from ShownAlpha whatever the current alpha is; Close follows when the fade ends.
void AlphaTweenTransitionUI::CloseYourself() { Fade(ShownAlpha, 0.0f, true); }

void Particles::OnEnable() {
  // Enabling again restarts the full delay instead of leaving an older call to fire early.
  _delayTween.Cancel(false);
  engine::Ref<engine::GameObject> owner(gameObject());
  auto call = engine::Tween::DelayedCall(gameObject(), LifeSeconds, [owner] {
    if (owner) owner->SetActive(false);
  });
  call.SetIgnoreTimeScale(true);
  _delayTween = LTweenExtension::GetWrapped(call, gameObject());
}

}  // namespace MiniGameSystem::UI::Transitions
