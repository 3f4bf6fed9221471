/*
 * Moves a person with tweens and sets animator triggers as the walk starts and ends. Leaving sets
 * the accept or reject trigger at once, then turns and walks the person together after the delay.
 */
#include "game/minigames/FakeID/FakeIDPassersBehaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeID_Minigame::FakeIDScripts {

const int FakeIDPassersBehaviour::Accept = engine::Animator::StringToHash("Accept");
const int FakeIDPassersBehaviour::Reject = engine::Animator::StringToHash("Reject");
const int FakeIDPassersBehaviour::Walk = engine::Animator::StringToHash("Walk");
const int FakeIDPassersBehaviour::Idle = engine::Animator::StringToHash("Idle");

void FakeIDPassersBehaviour::SetTrigger(int trigger) {
  if (_animator) _animator->SetTrigger(trigger);
}

void FakeIDPassersBehaviour::Move(engine::Transform* target, float time, std::function<void()> onComplete, float delay) {
  // Without a target no tween starts and onComplete isn't called, so a caller must not count on
  // it.
  if (!target) return;
  engine::Ref<FakeIDPassersBehaviour> self(this);
  engine::Tween::Move(gameObject(), target->position(), time)
      .SetDelay(delay)
      .SetOnStart([self] {
        // Walk is set from the start callback and not on the call, so that it goes with the
        // movement.
        if (self) self->SetTrigger(Walk);
      })
      .SetOnComplete([self, onComplete = std::move(onComplete)] {
        if (!self) return;
        // Idle comes before the callback, so a trigger that the callback sets is the later one.
        self->SetTrigger(Idle);
        if (onComplete) onComplete();
      });
}

void FakeIDPassersBehaviour::TriggerOutAnimation(Falsity answer, engine::Transform* outPos, float outTime,
                                                 std::function<void()> onCharOut, float delay) {
  const bool accepted = answer == Falsity::Real;
  SetTrigger(accepted ? Accept : Reject);
  if (!outPos) return;
  // Turn and walk share the delay: with 0.5 seconds, an accepted person faces the exit at 0.6 and
  // a rejected one at 0.7.
  engine::Tween::RotateTo(gameObject(), outPos->rotation(), accepted ? AcceptTurnSeconds : RejectTurnSeconds).SetDelay(delay);
  Move(outPos, outTime, std::move(onCharOut), delay);
}

}  // namespace MiniGames::FakeID_Minigame::FakeIDScripts
