/*
 * Turns touches on an entry into open and closed states, and an open pair into a filled line, a
 * verdict and a fade. The entry touched second finds its sibling open and starts the fill on both,
 * so each side runs its own chain: ShowConnection, ShowVerdict, Hide. The tweens run on the
 * entry's own game object, which lets IsTweening tell whether a fill or fade is under way. PreInit
 * must come before touches count, and Initialize sets the pair for each customer.
 */
#include "game/minigames/PassportsPlease/PassportsPleaseInteractableHint.h"

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/Material.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts {

using MiniGameSystem::Managers::VibrationManager;

void PassportsPleaseInteractableHint::PreInit() {
  if (!_inputHandler) _inputHandler = GetComponent<MiniGameSystem::Input::GenericInputHandler>();
  // A second call must not subscribe again: two subscriptions would toggle the entry twice per
  // touch and leave it as it was.
  if (!_inputHandler || _connections.Count() > 0) return;
  _connections += _inputHandler->OnSelect.Subscribe<&PassportsPleaseInteractableHint::OnSelect>(this);
}

void PassportsPleaseInteractableHint::Initialize(PassportsPleaseInteractableHint* sibling) {
  if (IsHavingCheckBox) {
    if (_tickParent) _tickParent->SetActive(false);
    if (_crossParent) _crossParent->SetActive(false);
  }
  _siblingHint = sibling;
  SetFill(0);
  if (_highLight) _highLight->SetActive(false);
}

void PassportsPleaseInteractableHint::OnSelect(const MiniGameSystem::Input::PointerData&) {
  if (!_isEnabled) {
    VibrationManager::TransientVibration(RefusalIntensity, RefusalSharpness);
    return;
  }
  VibrationManager::Vibrate(VibrationManager::HapticTypes::LightImpact);
  _isOpen = !_isOpen;
  if (_highLight) _highLight->SetActive(_isOpen);
  if (_isOpen) {
    OnHintSelect.Raise(HintType);
  } else {
    // Closing by touch empties the line at once; only Hide fades it.
    SetFill(0);
    OnHintHidden.Raise();
  }
  // The first entry of a pair stops here because its sibling is still closed; the second goes on.
  // Without a sibling an entry just opens and closes.
  if (!_isOpen || !_siblingHint || !_siblingHint->_isOpen) return;
  engine::Ref<PassportsPleaseInteractableHint> sibling = _siblingHint;
  engine::Ref<PassportsPleaseInteractableHint> self(this);
  sibling->ShowConnection([sibling] {
    if (sibling) sibling->Hide();
  });
  ShowConnection([self] {
    if (self) self->Hide();
  });
  // Raised as the fill starts, not when the verdict shows.
  OnConnectionMade.Raise();
}

void PassportsPleaseInteractableHint::ShowConnection(std::function<void()> callback) {
  if (engine::Tween::IsTweening(gameObject())) return;
  if (_dashedLine) _dashedLine->gameObject()->SetActive(true);
  engine::Ref<PassportsPleaseInteractableHint> self(this);
  engine::Tween::Value(gameObject(), 0.0f, 1.0f, FillSeconds, [self](float v) {
    if (self) self->SetFill(v);
  }).SetOnComplete([self, callback = std::move(callback)] {
    if (!self) return;
    // The verdict comes before the callback, since the callback starts the fade through Hide.
    self->ShowVerdict();
    if (callback) callback();
  });
}

void PassportsPleaseInteractableHint::ShowVerdict() {
  if (IsHavingCheckBox) {
    if (auto* shown = (IsFake ? _crossParent : _tickParent).Get()) shown->SetActive(true);
  }
  if (IsHavingParticle) {
    VibrationManager::Vibrate(IsFake ? VibrationManager::HapticTypes::Warning : VibrationManager::HapticTypes::Success);
    if (auto* effect = (IsFake ? _fakeParticle : _realParticle).Get()) effect->Play();
  }
}

void PassportsPleaseInteractableHint::Hide() {
  // Closed at once, though the line fades for another 0.3 s; a caller that needs the entry at rest
  // must also check for a running tween.
  _isOpen = false;
  engine::Ref<PassportsPleaseInteractableHint> self(this);
  engine::Tween::Value(gameObject(), 1.0f, 0.0f, HideSeconds, [self](float v) {
    if (self) self->SetFill(v);
  }).SetOnComplete([self] {
    if (!self) return;
    if (self->_highLight) self->_highLight->SetActive(false);
    self->OnHintHidden.Raise();
  });
}

void PassportsPleaseInteractableHint::SetHighlight(bool on) {
  if (_highLight) _highLight->SetActive(on);
}

void PassportsPleaseInteractableHint::SetFill(float value) {
  if (auto* material = _dashedLine ? _dashedLine->material() : nullptr) material->SetFloat(FillProperty, value);
}

float PassportsPleaseInteractableHint::Fill() const {
  auto* line = _dashedLine.Get();
  auto* material = line ? line->material() : nullptr;
  return material ? material->GetFloat(FillProperty) : 0.0f;
}

}  // namespace MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts
