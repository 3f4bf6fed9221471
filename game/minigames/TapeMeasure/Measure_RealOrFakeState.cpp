/*
 * Turns the first tap on either button into the game's result. Wire connects the buttons, the
 * gameplay sets _isReal before it shows them, and a tap plays its reactions and passes on whether
 * the answer matched.
 */
#include "game/minigames/TapeMeasure/Measure_RealOrFakeState.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/TapeMeasure/Measure_Gameplay.h"

namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts {

using MiniGameSystem::Managers::VibrationManager;

namespace {

void Trigger(engine::Animator* animator, const char* trigger) {
  if (animator) animator->SetTrigger(trigger);
}

}  // namespace

void Measure_RealOrFakeState::Wire(Measure_Gameplay* gameplay) {
  _gameplay = gameplay;
  // A repeated call may change the gameplay but must not add the listeners again.
  if (_wired) return;
  _wired = true;
  if (_real) _real->onClick.AddListener<&Measure_RealOrFakeState::TapReal>(this);
  if (_fake) _fake->onClick.AddListener<&Measure_RealOrFakeState::TapFake>(this);
}

void Measure_RealOrFakeState::TapReal() {
  if (completed) return;
  // Set before anything else happens, and shared by both handlers, so one answer locks out the
  // other.
  completed = true;
  VibrationManager::Vibrate(engine::HapticTypes::SoftImpact);
  Trigger(_manAnim.Get(), "Positive");
  // Comes before FinishGame, which sets "Gone" on this same animator.
  Trigger(_anim.Get(), "RealTap");
  if (_gameplay) _gameplay->FinishGame(_isReal);
}

void Measure_RealOrFakeState::TapFake() {
  if (completed) return;
  completed = true;
  VibrationManager::Vibrate(engine::HapticTypes::SoftImpact);
  Trigger(_anim.Get(), "FakeTap");
  // Calling it fake is right when the object is not real, hence the negation.
  if (_gameplay) _gameplay->FinishGame(!_isReal);
  Trigger(_manAnim.Get(), "Negative");
}

}  // namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts
