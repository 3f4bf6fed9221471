/*
 * Turns the first tap on either button into one answer for the level. The level clears completed
 * each time it reopens the panel; Tap sets it again, locks the katana through AnswerTaken at once
 * and delivers DecisionMade later.
 */
#include "game/minigames/FakeKatana/FakeKatana_FakeOrReal.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/FakeKatana/FakeKatana_Level.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeKatana {

using MiniGameSystem::Managers::VibrationManager;

void FakeKatana_FakeOrReal::Init(FakeKatana_Level* level) {
  _level = level;
  // A second Init only replaces the level; subscribing again would call the tap handlers twice.
  if (_listening) return;
  _listening = true;
  if (_real) _real->onClick.AddListener<&FakeKatana_FakeOrReal::TapReal>(this);
  if (_fake) _fake->onClick.AddListener<&FakeKatana_FakeOrReal::TapFake>(this);
}

void FakeKatana_FakeOrReal::Tap(const char* trigger, bool real) {
  if (completed) return;
  completed = true;
  VibrationManager::Vibrate(VibrationManager::HapticTypes::SoftImpact);
  if (_anim) _anim->SetTrigger(trigger);
  // One answer per katana: the katana in play takes no more input and the strikes' pending
  // reopenings of the panel are dropped.
  if (_level) _level->AnswerTaken();
  engine::Ref<FakeKatana_Level> level(_level.Get());
  engine::Tween::DelayedCall(gameObject(), DecisionDelay, [level, real] {
    if (level) level->DecisionMade(real);
  });
  Finish();
}

void FakeKatana_FakeOrReal::Finish() {
  engine::Ref<engine::Animator> anim(_anim.Get());
  // Fires 0.25 s before the level receives the answer, so the panel is already leaving by then.
  engine::Tween::DelayedCall(gameObject(), GoneDelay, [anim] {
    if (anim) anim->SetTrigger("Gone");
  });
}

}  // namespace MiniGames::FakeKatana
