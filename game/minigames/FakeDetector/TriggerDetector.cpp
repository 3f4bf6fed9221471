/*
 * Fills a clue while its collider stays in the trigger, and reports it when the fill completes.
 * The tween on this object doubles as the busy flag: while it runs, further stay calls return
 * early. A clue already found starts no fill and gets OnFoundOBJTrigger instead, true on stay and
 * false on exit.
 */
#include "game/minigames/FakeDetector/TriggerDetector.h"

#include "game/minigames/FakeDetector/FakeDetectorClueBehaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts {

FakeDetectorClueBehaviour* TriggerDetector::ClueOf(engine::Collider* other) const {
  if (!other) return nullptr;
  auto* clue = other->gameObject()->GetComponent<FakeDetectorClueBehaviour>();
  // A clue meant for another tool counts as no clue, so both trigger callbacks ignore it.
  return clue && clue->ToolType == ToolType ? clue : nullptr;
}

void TriggerDetector::OnTriggerStay(engine::Collider* other) {
  auto* clue = ClueOf(other);
  if (!clue || engine::Tween::IsTweening(gameObject())) return;
  if (!clue->IsFound) {
    clue->OpenFiller();
    engine::Ref<FakeDetectorClueBehaviour> target(clue);
    engine::Ref<TriggerDetector> self(this);
    engine::Tween::Value(gameObject(), 0.0f, 1.0f, _delayTimeToDetect,
                         [target](float value) {
                           if (target) target->FillClue(value);
                         })
        .SetOnComplete([target, self] {
          // The clue or this detector may be gone by the time the fill ends, or the clue already
          // found.
          if (!target || !self || target->IsFound) return;
          target->ClueFound();
          self->OnFound.Raise(target->ToolType, target->IsFake);
        });
    return;
  }
  if (!clue->IsFillBarAnimated) clue->OnFoundOBJTrigger(true);
}

void TriggerDetector::OnTriggerExit(engine::Collider* other) {
  auto* clue = ClueOf(other);
  if (!clue) return;
  if (clue->IsFound) {
    if (!clue->IsFillBarAnimated) clue->OnFoundOBJTrigger(false);
    return;
  }
  // Leaving early loses the progress: the next stay starts a new tween from 0.
  if (engine::Tween::IsTweening(gameObject())) {
    clue->CloseFiller();
    engine::Tween::Cancel(gameObject());
  }
}

}  // namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts
