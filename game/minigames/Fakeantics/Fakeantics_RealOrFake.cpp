/*
 * Each button hands Tap its trigger and whether it was the right choice. Tap passes the verdict to
 * the gameplay, which calls Finish back on its first result, so the button's own trigger is set
 * before "Gone".
 */
#include "game/minigames/Fakeantics/Fakeantics_RealOrFake.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/Fakeantics/Fakeantics_Gameplay.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::Fakeantics {

using MiniGameSystem::Managers::VibrationManager;

void Fakeantics_RealOrFake::Init(Fakeantics_Gameplay* gameplay, bool isReal) {
  _gameplay = gameplay;
  _isReal = isReal;
  _anim = GetComponent<engine::Animator>();
  // A repeated Init still refreshes the gameplay, the truth and the animator above, but must not
  // add the button listeners twice, and it does not reopen a completed answer.
  if (_listening) return;
  _listening = true;
  if (_real) _real->onClick.AddListener<&Fakeantics_RealOrFake::TapReal>(this);
  if (_fake) _fake->onClick.AddListener<&Fakeantics_RealOrFake::TapFake>(this);
}

void Fakeantics_RealOrFake::TapReal() { Tap("RealTap", _isReal); }
// For a fake antique _isReal is false, so this tap passes success as true.
void Fakeantics_RealOrFake::TapFake() { Tap("FakeTap", !_isReal); }

void Fakeantics_RealOrFake::Tap(const char* trigger, bool success) {
  if (completed) return;
  completed = true;
  VibrationManager::Vibrate(VibrationManager::HapticTypes::SoftImpact);
  if (_anim) _anim->SetTrigger(trigger);
  if (_gameplay) _gameplay->FinishGame(success);
}

void Fakeantics_RealOrFake::Finish() {
  if (_anim) _anim->SetTrigger("Gone");
}

}  // namespace MiniGames::Fakeantics
