/*
 * Compares the player's tap with the truth given to Init and reports the result to the gameplay.
 * FinishGame calls back into Finish, so the panel's closing trigger is set during the tap itself.
 */
#include "game/minigames/FakeJewel/FakeJewel_RealOrFakeState.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/FakeJewel/FakeJewel_Gameplay.h"

namespace MiniGames::FakeJewel {

using MiniGameSystem::Managers::VibrationManager;

void FakeJewel_RealOrFakeState::Init(FakeJewel_Gameplay* gameplay, bool isReal) {
  _gameplay = gameplay;
  _isReal = isReal;
  // A repeated Init refreshes the gameplay and the truth but adds no second listeners, which would
  // handle each tap twice.
  if (_listening) return;
  _listening = true;
  if (_real) _real->onClick.AddListener<&FakeJewel_RealOrFakeState::TapReal>(this);
  if (_fake) _fake->onClick.AddListener<&FakeJewel_RealOrFakeState::TapFake>(this);
}

void FakeJewel_RealOrFakeState::Finish() {
  if (_anim) _anim->SetTrigger("Gone");
}

void FakeJewel_RealOrFakeState::TapReal() { Tap("RealTap", _isReal); }
// Success is inverted here: for a fake jewel _isReal is false, so this tap wins.
void FakeJewel_RealOrFakeState::TapFake() { Tap("FakeTap", !_isReal); }

void FakeJewel_RealOrFakeState::Tap(const char* trigger, bool success) {
  if (completed) return;
  completed = true;
  VibrationManager::Vibrate(VibrationManager::HapticTypes::SoftImpact);
  // Set before FinishGame, so the tap trigger precedes "Gone".
  if (_anim) _anim->SetTrigger(trigger);
  if (_gameplay) _gameplay->FinishGame(success);
}

}  // namespace MiniGames::FakeJewel
