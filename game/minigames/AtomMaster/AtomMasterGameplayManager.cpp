/*
 * Counts injections against the atom list to open the decision, then compares the answer with the
 * big atom's Fake flag. Start subscribes to the atoms and buttons, and _connections holds those
 * links. The mini-game is looked up through Instance at the moment of use, so the calls are
 * skipped when it is gone.
 */
#include "game/minigames/AtomMaster/AtomMasterGameplayManager.h"

#include "game/minigames/AtomMaster/AtomMasterMinigameManager.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::AtomMaster_Minigame::AtomMasterScripts {

void AtomMasterGameplayManager::Start() {
  for (const auto& atom : _atoms)
    if (atom) _connections += atom->OnInjected.Subscribe<&AtomMasterGameplayManager::OnAtomInjected>(this);
  for (auto* button : {_realButton.Get(), _fakeButton.Get()})
    if (button) _connections += button->OnClick.Subscribe<&AtomMasterGameplayManager::OnClick>(this);
}

void AtomMasterGameplayManager::ForBothButtons(void (AtomMasterDecisionButton::*operation)()) {
  for (auto* button : {_realButton.Get(), _fakeButton.Get()})
    if (button) (button->*operation)();
}

void AtomMasterGameplayManager::OnAtomInjected() {
  ++_injectAmount;
  // Null entries never report but still count in size(), so every entry must be set: four entries
  // with one null would stop at 3.
  if (_injectAmount != static_cast<int>(_atoms.size())) return;
  if (_injector) engine::Tween::Scale(_injector.Get(), engine::Vectors::Zero, InjectorOutSeconds).SetEase(engine::Ease::InBack);
  if (auto* input = _injectorController ? _injectorController->InputManager() : nullptr) input->gameObject()->SetActive(false);
  if (_pictureBehaviour) _pictureBehaviour->Enter();
  if (_bigAtom) _bigAtom->ShowElementName();
  ForBothButtons(&AtomMasterDecisionButton::Activate);
}

void AtomMasterGameplayManager::OnClick(Originality answer) {
  // One answer: the other button must not answer again while both shrink.
  ForBothButtons(&AtomMasterDecisionButton::Unregister);
  ForBothButtons(&AtomMasterDecisionButton::Deactivate);
  if (_pictureBehaviour) _pictureBehaviour->Exit();
  // A missing big atom counts as real.
  const bool fake = _bigAtom && _bigAtom->Fake;
  if (fake) Explosion();
  // Right when both sides agree: Fake on a fake atom, or Real on a real one. Real on a fake atom
  // gives false == true and leads to the popup.
  if ((answer == Originality::Fake) == fake) {
    if (auto* game = AtomMasterMinigameManager::Instance.Get()) game->FinishMiniGame(true, FinishDelay);
  } else {
    OpenPopupLater();
  }
}

void AtomMasterGameplayManager::Explosion() {
  if (_bigAtom) _bigAtom->Explode();
  for (const auto& atom : _atoms)
    if (atom) atom->Explode();
}

void AtomMasterGameplayManager::OpenPopupLater() {
  engine::Tween::DelayedCall(gameObject(), PopupDelay, [] {
    if (auto* game = AtomMasterMinigameManager::Instance.Get()) game->OpenRewardedPopup();
  });
}

}  // namespace MiniGames::AtomMaster_Minigame::AtomMasterScripts
