/*
 * Keeps two paired devices in step: handlers on one device's entries change the enabled state on
 * both, reaching the partner through OtherDevice(), which may be null. SetEnabled() is the one
 * gate for that state.
 */
#include "game/minigames/PassportsPlease/PassportsPleaseDevice.h"

#include "platform/engine/Log.h"

namespace MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts {

PassportsPleaseInteractableHint* PassportsPleaseDevice::HintOf(PassportsPleaseScripts::HintType type) const {
  for (const auto& hint : Hints())
    if (hint && hint->HintType == type) return hint.Get();
  engine::Debug::LogError(std::string("PassportsPlease content: ") + name() + " has no " + ToString(type) + " entry");
  return nullptr;
}

void PassportsPleaseDevice::SetEnabled(Hint* hint, bool on) {
  // A frozen device turns every enable into a disable, so a late hide event cannot free its
  // entries.
  if (hint) hint->_isEnabled = on && !_frozen;
}

void PassportsPleaseDevice::EnableAll() {
  for (const auto& hint : Hints()) SetEnabled(hint.Get(), true);
}

void PassportsPleaseDevice::SetFrozen(bool frozen) {
  for (PassportsPleaseDevice* device : {this, OtherDevice()}) {
    if (!device) continue;
    // Set before the loop because SetEnabled() reads it; on a thaw the old value would keep the
    // entries disabled.
    device->_frozen = frozen;
    for (const auto& hint : device->Hints()) device->SetEnabled(hint.Get(), !frozen);
  }
}

void PassportsPleaseDevice::ListenToHints(engine::Animator* tutorial) {
  _tutorialAnimation = tutorial;
  // Drops earlier subscriptions so that a second call does not handle each connection twice.
  _connections.DisconnectAll();
  for (const auto& hint : Hints())
    if (hint) _connections += hint->OnConnectionMade.Subscribe<&PassportsPleaseDevice::OnConnection>(this);
  ListenForLocking();
}

void PassportsPleaseDevice::ListenForLocking() {
  // Makes repeated calls harmless: handlers are added only after the previous set was dropped.
  if (_locking.Count() > 0) return;
  for (const auto& hint : Hints()) {
    if (!hint) continue;
    _locking += hint->OnHintSelect.Subscribe<&PassportsPleaseDevice::OnHintClicked>(this);
    _locking += hint->OnHintHidden.Subscribe<&PassportsPleaseDevice::OnHintHidden>(this);
  }
}

void PassportsPleaseDevice::OnHintClicked(PassportsPleaseScripts::HintType type) {
  for (PassportsPleaseDevice* device : {this, OtherDevice()})
    if (device)
      for (const auto& hint : device->Hints())
        if (hint && hint->HintType != type) device->SetEnabled(hint.Get(), false);
}

void PassportsPleaseDevice::OnHintHidden() {
  for (PassportsPleaseDevice* device : {this, OtherDevice()})
    if (device) device->EnableAll();
}

void PassportsPleaseDevice::OnConnection() {
  PassportsPleaseDevice* other = OtherDevice();
  // Either device's flag is enough to skip the step, and both are set, so the trigger fires once
  // for the pair.
  if (!IsTutorialDone && !(other && other->IsTutorialDone)) {
    IsTutorialDone = true;
    if (other) other->IsTutorialDone = true;
    SetTutorialTrigger("Stage3");
  }
  // Raised for every connection, on this device only, so listeners must subscribe to each device
  // they care about.
  ShowStamps.Raise();
}

void PassportsPleaseDevice::SetTutorialTrigger(const char* trigger) {
  if (_tutorialAnimation) _tutorialAnimation->SetTrigger(trigger);
}

}  // namespace MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts
