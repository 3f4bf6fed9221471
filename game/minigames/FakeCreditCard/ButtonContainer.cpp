/*
 * Relays taps on the two decision buttons to OnClicked and plays their animations. The tokens are
 * both the on/off state and the keys for removal, so copies do not take them: a copied token would
 * let one copy remove another's forwarders.
 */
#include "game/minigames/FakeCreditCard/ButtonContainer.h"

namespace MiniGames::FakeCreditCard_Minigame::FakeCreditCardScripts {

ButtonContainer::ButtonContainer(const ButtonContainer& other)
    : _animator(other._animator), realButton(other.realButton), fakeButton(other.fakeButton) {}

ButtonContainer& ButtonContainer::operator=(const ButtonContainer& other) {
  if (this == &other) return *this;
  // The forwarders must come off while realButton and fakeButton still name the buttons they were
  // added to.
  DeActivateInputs();
  OnClicked.Clear();
  _animator = other._animator;
  realButton = other.realButton;
  fakeButton = other.fakeButton;
  return *this;
}

void ButtonContainer::SetTrigger(const char* trigger) {
  if (_animator) _animator->SetTrigger(trigger);
}

void ButtonContainer::Open(const engine::Object* owner) {
  ActivateInputs(owner);
  SetTrigger("Enter");
}

void ButtonContainer::ActivateInputs(const engine::Object* owner) {
  if (InputsActive()) return;
  // The forwarder captures this, so it must not outlive the container; the destructor removes it
  // through DeActivateInputs.
  auto forward = [this](Falsity answer) { OnClicked.Raise(answer); };
  if (realButton) _realToken = realButton->OnButtonClicked.Subscribe(forward, owner);
  if (fakeButton) _fakeToken = fakeButton->OnButtonClicked.Subscribe(forward, owner);
}

void ButtonContainer::DeActivateInputs() {
  if (_realToken && realButton) realButton->OnButtonClicked.Unsubscribe(_realToken);
  if (_fakeToken && fakeButton) fakeButton->OnButtonClicked.Unsubscribe(_fakeToken);
  _realToken = _fakeToken = 0;
}

void ButtonContainer::ClickAnim(Falsity falsity) {
  DeActivateInputs();
  SetTrigger(falsity == Falsity::Fake ? "FakeTap" : "RealTap");
}

}  // namespace MiniGames::FakeCreditCard_Minigame::FakeCreditCardScripts
