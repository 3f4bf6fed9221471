/*
 * Judges the player's one tap and passes the verdict to the gameplay: Init connects the buttons,
 * SetAndShow supplies the truth, and the first tap settles it.
 */
#include "game/minigames/FakeWatch/FakeWatch_RealOrFakeState.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/FakeWatch/FakeWatch_Gameplay.h"

namespace MiniGames::FakeWatch {

using MiniGameSystem::Managers::VibrationManager;

void FakeWatch_RealOrFakeState::Init(FakeWatch_Gameplay* gameplay) {
  _gameplay = gameplay;
  if (_listening) return;
  _listening = true;
  if (_real) _real->onClick.AddListener<&FakeWatch_RealOrFakeState::TapReal>(this);
  if (_fake) _fake->onClick.AddListener<&FakeWatch_RealOrFakeState::TapFake>(this);
}

void FakeWatch_RealOrFakeState::TapReal() { Tap("RealTap", _isReal); }
// With _isReal false this is the right answer, so FinishGame gets true, while TapReal would pass
// false.
void FakeWatch_RealOrFakeState::TapFake() { Tap("FakeTap", !_isReal); }

void FakeWatch_RealOrFakeState::Tap(const char* trigger, bool success) {
  if (completed) return;
  // Set before the calls below, so a second tap on either button stops at the check above.
  completed = true;
  VibrationManager::Vibrate(VibrationManager::HapticTypes::SoftImpact);
  if (_anim) _anim->SetTrigger(trigger);
  if (_gameplay) _gameplay->FinishGame(success);
}

}  // namespace MiniGames::FakeWatch
