/*
 * Judges the player's calls in the earpod trial. A fit opens a round: OnEarpodFit readies the
 * buttons, moves the camera in, remembers the earpod and picks the sound from a running count.
 * OnClick closes the round by restoring the view and the selection, then compares the answer with
 * the remembered sound. The two methods share _currentEarpod and _currentEarpodType, so a click
 * has meaning only after a fit.
 */
#include "game/minigames/EarpodTester/EarpodTesterGameplayManager.h"

#include "game/minigames/EarpodTester/EarpodTesterMinigameManager.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::EarpodTester_Minigame::EarpodTesterScripts {

void EarpodTesterGameplayManager::Start() {
  if (_realButton) _connections += _realButton->OnClick.Subscribe<&EarpodTesterGameplayManager::OnClick>(this);
  if (_fakeButton) _connections += _fakeButton->OnClick.Subscribe<&EarpodTesterGameplayManager::OnClick>(this);
  for (const auto& earpod : _earpods)
    if (earpod) _connections += earpod->OnFit.Subscribe<&EarpodTesterGameplayManager::OnEarpodFit>(this);
}

void EarpodTesterGameplayManager::ForBothButtons(void (EarpodTesterButton::*operation)()) {
  for (auto* button : {_realButton.Get(), _fakeButton.Get()})
    if (button) (button->*operation)();
}

void EarpodTesterGameplayManager::MoveCameraFromWhereItIs() {
  // A call inside the 0.75 s move in would otherwise leave that move running past the move
  // back, and the view stuck before the customer.
  if (_camera) engine::Tween::Cancel(_camera.Get());
}

void EarpodTesterGameplayManager::SetTouch(bool enabled) {
  if (_touchSelection) _touchSelection->SetEnabled(enabled);
}

void EarpodTesterGameplayManager::OnEarpodFit(EarpodsController* earpod, EarpodType) {
  ForBothButtons(&EarpodTesterButton::Activate);
  ForBothButtons(&EarpodTesterButton::Register);
  if (_camera) {
    MoveCameraFromWhereItIs();
    engine::Tween::Move(_camera.Get(), CameraIn, CameraInSeconds);
    engine::Tween::RotateY(_camera.Get(), CameraInYaw, CameraTurnSeconds);
  }
  // Selection stays off while a call is awaited, so no second earpod can be picked up; OnClick
  // switches it on again.
  SetTouch(false);
  if (_customer) _customer->DisableAllSound();
  _currentEarpod = earpod;
  // The sound heard does not depend on the earpod: the first fit of a run sounds fake.
  _currentEarpodType = _index <= 0 ? EarpodType::Fake : EarpodType::Real;
  if (_customer) {
    if (_currentEarpodType == EarpodType::Fake) {
      _customer->OnFakeSound();
      _customer->PlayFakeSound();
    } else {
      _customer->OnRealSound();
      _customer->PlayRealSound();
    }
  }
  // Raised after the sound is chosen: the first fit reads 0 and sounds fake, the second reads 1
  // and sounds real.
  ++_index;
}

void EarpodTesterGameplayManager::OnClick(Originality originality) {
  // One call per fit: the other button must not judge again while it shrinks.
  ForBothButtons(&EarpodTesterButton::Unregister);
  SetTouch(true);
  if (_customer) _customer->DisableAllSound();
  if (_camera) {
    MoveCameraFromWhereItIs();
    engine::Tween::Move(_camera.Get(), CameraOut, CameraOutSeconds);
    engine::Tween::RotateY(_camera.Get(), 0, CameraTurnSeconds);
  }
  ForBothButtons(&EarpodTesterButton::Deactivate);
  if (_customer) _customer->Idle();

  auto* game = EarpodTesterMinigameManager::Instance.Get();
  const bool soundedReal = _currentEarpodType == EarpodType::Real;
  if (originality == Originality::Real && soundedReal) {
    if (game) game->GainScore(RightCallScore, {});
    // Both worn earpods shrink together. The 0.1 s delay and 0.15 s of shrinking add up to 0.25 s,
    // which is WinDelay, so the box's animator starts as they reach zero.
    for (auto* vanishing : {_customer ? _customer->EarpodLeft.Get() : nullptr, _currentEarpod ? _currentEarpod->gameObject() : nullptr})
      if (vanishing) engine::Tween::Scale(vanishing, engine::Vectors::Zero, VanishSeconds).SetDelay(VanishDelay);
    engine::Ref<engine::Animator> box(_earpodBox.Get());
    // The box and the running game are checked when the delay ends, as either may have gone in the
    // meantime.
    engine::Tween::DelayedCall(gameObject(), WinDelay, [box] {
      if (box) box->SetEnabled(true);
      if (auto* live = EarpodTesterMinigameManager::Instance.Get()) live->FinishMiniGame(true, FinishDelay);
    });
  } else if (originality == Originality::Fake && !soundedReal) {
    if (_currentEarpod) _currentEarpod->MoveOut();
  } else if (originality == Originality::Real) {
    // Real called on a fake sound: the earpod leaves as it does after a right Fake call, but the
    // popup opens as well.
    if (_currentEarpod) _currentEarpod->MoveOut();
    if (game) game->OpenRewardedPopup();
  } else {
    // Fake called on a real sound: the earpod is not sent away.
    if (game) game->OpenRewardedPopup();
  }
}

}  // namespace MiniGames::EarpodTester_Minigame::EarpodTesterScripts
