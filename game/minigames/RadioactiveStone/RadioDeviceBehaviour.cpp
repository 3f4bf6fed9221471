/*
 * Turns holds on the input handler into the analysis of the current stone. Once Register has
 * subscribed, a press starts a delayed call to OnRadioHit, which lifts the stone and runs the
 * bar's weight down to 0; at 0 the result is reported and the device unsubscribes. A release
 * cancels the tweens on this object, so the waiting start and the running fill both stop. The
 * object a tween is bound to thus decides what a release ends, and the light and the delayed reset
 * are bound elsewhere for that reason.
 */
#include "game/minigames/RadioactiveStone/RadioDeviceBehaviour.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/RadioactiveStone/RadioactiveStoneMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::RadioactiveStone_Minigame::RadioactiveStoneScripts {

using MiniGameSystem::Input::PointerData;
using MiniGameSystem::Managers::VibrationManager;

namespace {

constexpr float HoldIntensity = 0.2f;
constexpr float HoldSharpness = 1;
// Far longer than the 0.8 + 3 = 3.8 s of a whole analysis, so in practice StopContinuousHaptic
// ends the vibration.
constexpr float HoldSeconds = 99;

}  // namespace

void RadioDeviceBehaviour::Register() {
  if (!_genericInputHandler) return;
  _genericInputHandler->OnSelect.Subscribe<&RadioDeviceBehaviour::OnSelected>(this);
  _genericInputHandler->OnRelease.Subscribe<&RadioDeviceBehaviour::OnReleased>(this);
  _genericInputHandler->OnSelect.Subscribe<&RadioDeviceBehaviour::OnFirstTouch>(this);
  _registered = true;
}

void RadioDeviceBehaviour::Unregister() {
  if (_genericInputHandler) {
    _genericInputHandler->OnSelect.Unsubscribe<&RadioDeviceBehaviour::OnSelected>(this);
    _genericInputHandler->OnRelease.Unsubscribe<&RadioDeviceBehaviour::OnReleased>(this);
  }
  _registered = false;
}

void RadioDeviceBehaviour::OnFirstTouch(const PointerData&) {
  // Takes itself off, so the tutorial is closed by the first press after Register and not by later
  // ones.
  if (_genericInputHandler) _genericInputHandler->OnSelect.Unsubscribe<&RadioDeviceBehaviour::OnFirstTouch>(this);
  if (auto* game = RadioactiveStoneMinigameManager::Instance.Get()) game->TutorialHandler.Close();
}

void RadioDeviceBehaviour::OnSelected(const PointerData&) {
  VibrationManager::ContinuousHaptic(HoldIntensity, HoldSharpness, HoldSeconds, this, false);
  if (_radioWavesParticle) _radioWavesParticle->Play();
  // Checked when the delay ends, as the device may have been destroyed by then.
  engine::Ref<RadioDeviceBehaviour> self(this);
  engine::Tween::DelayedCall(gameObject(), StartAfter, [self] {
    if (self) self->OnRadioHit();
  });
}

void RadioDeviceBehaviour::OnRadioHit() {
  InspectSpectrum();
  if (RadioactiveStone) {
    RadioactiveStone->LiftUp();
    RadioactiveStone->RotateAround();
  }
  StartFill();
  SetLightColorOff();
}

void RadioDeviceBehaviour::OnReleased(const PointerData&) {
  VibrationManager::StopContinuousHaptic();
  if (_radioWavesParticle) _radioWavesParticle->Stop();
  // Stops a start still waiting, so a tap shorter than 0.8 s begins no analysis, and stops a
  // running fill at its present weight.
  engine::Tween::Cancel(gameObject());
  engine::Ref<RadioDeviceBehaviour> self(this);
  auto* game = RadioactiveStoneMinigameManager::Instance.Get();
  // Bound to the manager's object where there is one, so another release doesn't cancel it. The
  // 0.5 s wait is shorter than StartAfter's 0.8 s: a new hold begun right after this release lifts
  // the stone only after this reset has put it down. Reversing that order would stop the new lift
  // and spin.
  engine::Tween::DelayedCall(game ? game->gameObject() : gameObject(), ResetAfter, [self] {
    if (!self) return;
    self->ResetSpectrum();
    if (self->RadioactiveStone) self->RadioactiveStone->StopInspection();
  });
  SetLightColorOn();
}

// With no bar the weight counts as 100, so each hold then needs the whole 3 s to complete.
float RadioDeviceBehaviour::BarWeight() const { return _loadingBar ? _loadingBar->GetBlendShapeWeight(BarShape) : EmptyBar; }

void RadioDeviceBehaviour::SetBarWeight(float weight) {
  if (_loadingBar) _loadingBar->SetBlendShapeWeight(BarShape, weight);
}

void RadioDeviceBehaviour::StartFill() {
  const float from = BarWeight();
  engine::Ref<RadioDeviceBehaviour> self(this);
  // The bar is full at weight 0. The time shrinks with the weight left, which keeps the pace equal
  // after a break: from 40 it takes 40 / 100 * 3 = 1.2 s.
  engine::Tween::Value(gameObject(), from, 0.0f, from / EmptyBar * FillSeconds, [self](float weight) {
    if (self) self->SetBarWeight(weight);
  }).SetOnComplete([self] {
    if (self) self->OnAnalysisCompleted();
  });
}

void RadioDeviceBehaviour::OnAnalysisCompleted() {
  // Listeners run before the rest of this method, so one that replaced the stone would change the
  // spectrum and the verdict set below.
  OnAnalysisComplete.Raise(RadioactiveStone.Get());
  InspectSpectrum();
  Unregister();
  if (_loadingText) {
    const bool fake = RadioactiveStone && RadioactiveStone->Radioactivity == Radioactivity::False;
    _loadingText->text = fake ? "FAKE" : "REAL";
    _loadingText->SetAlpha(1);
    engine::Tween::Alpha(_loadingText->gameObject(), LabelLowAlpha, LabelBlinkSeconds).SetLoopPingPong();
  }
  // Needed here because, after Unregister, the release that otherwise stops the haptic no longer
  // reaches the device.
  VibrationManager::StopContinuousHaptic();
}

void RadioDeviceBehaviour::InspectSpectrum() {
  if (!_spectrumBehaviour || !RadioactiveStone) return;
  _spectrumBehaviour->SinY = RadioactiveStone->Radioactivity_Y;
  _spectrumBehaviour->SinX = RadioactiveStone->Radioactivity_X;
  _spectrumBehaviour->Noise = RadioactiveStone->Radioactivity_Noise;
  _spectrumBehaviour->SetColor(RadioactiveStone->Color);
}

void RadioDeviceBehaviour::ResetSpectrum() {
  if (_spectrumBehaviour) _spectrumBehaviour->ResetWave();
}

// Readies the display for another stone and empties the bar from 0 back to 100. It doesn't
// subscribe to input; that takes a separate Register.
void RadioDeviceBehaviour::Reset() {
  SetLightColorOn();
  ResetSpectrum();
  if (_radioWavesParticle) _radioWavesParticle->Stop();
  if (_loadingText) _loadingText->text.clear();
  VibrationManager::StopContinuousHaptic();
  engine::Ref<RadioDeviceBehaviour> self(this);
  engine::Tween::Value(gameObject(), 0.0f, EmptyBar, EmptySeconds, [self](float weight) {
    if (self) self->SetBarWeight(weight);
  });
}

void RadioDeviceBehaviour::Dispose() {
  if (_spectrumBehaviour) _spectrumBehaviour->gameObject()->SetActive(false);
}

void RadioDeviceBehaviour::FadeLight(const engine::Color& to) {
  if (!_light) return;
  // Only the newest fade may drive the light. It starts from the colour reached so far, so a fade
  // broken off halfway turns round without a jump.
  engine::Tween::Cancel(_light->gameObject());
  engine::Ref<engine::Light> light(_light);
  engine::Tween::Value(_light->gameObject(), _light->color, to, LightSeconds, [light](engine::Color c) {
    if (light) light->color = c;
  });
}

void RadioDeviceBehaviour::SetLightColorOn() { FadeLight(engine::Color::White()); }
void RadioDeviceBehaviour::SetLightColorOff() { FadeLight(engine::Color::Black()); }

}  // namespace MiniGames::RadioactiveStone_Minigame::RadioactiveStoneScripts
