/*
 * Keeps a copy of the marked place chosen by SetStage, and uses it both to pick the clips and to
 * test the match. SetStage must therefore run before a press or a test counts for the current
 * paper.
 */
#include "game/minigames/FakeNews/FakeNewsTemplateBehaviour.h"

#include <cmath>
#include <string>

#include "game/minigames/FakeNews/FakeNewsPaperBehaviour.h"
#include "platform/engine/Log.h"

namespace MiniGames::FakeNews_Minigame::FakeNewsScripts {

void FakeNewsTemplateBehaviour::SetStage(Stage stage) {
  const std::size_t entry = stage == Stage::One ? 0 : 1;
  // A missing entry leaves the earlier active place in force.
  if (entry >= _letterPlace.size()) {
    engine::Debug::LogError("FakeNews content: the template has no place entry " + std::to_string(entry));
    return;
  }
  _active = _letterPlace[entry];
}

void FakeNewsTemplateBehaviour::Trigger(const char* trigger) {
  if (!_animator) return;
  // StopAnimator may have switched the animator off for the drag, so it is switched on again
  // before the trigger.
  _animator->SetEnabled(true);
  _animator->SetTrigger(trigger);
}

void FakeNewsTemplateBehaviour::OnSelected() { Trigger(_active.stage == Stage::Two ? "RealOpen" : "Open"); }

void FakeNewsTemplateBehaviour::OnReleased() { Trigger(_active.stage == Stage::Two ? "RealClose" : "Close"); }

void FakeNewsTemplateBehaviour::StopAnimator() {
  if (_animator) _animator->SetEnabled(false);
}

void FakeNewsTemplateBehaviour::SetIdleAnim() {
  if (_animator) _animator->SetTrigger("Idle");
}

void FakeNewsTemplateBehaviour::CheckIfMatch(const LetterPlace& target, float distance, FakeNewsPaperBehaviour* paper) {
  if (target.stage != _active.stage) return;
  if (!target.trs || !_active.trs) return;
  const engine::Vector3 mine = _active.trs->position();
  const engine::Vector3 theirs = target.trs->position();
  // Each axis is tested alone and z is ignored, because the template stands in front of the
  // papers. With a distance of 0.15, offsets of 0.14 on both axes match.
  const bool match = std::abs(mine.x - theirs.x) <= distance && std::abs(mine.y - theirs.y) <= distance;
  OnLetterMatch.Raise(match);
  if (!paper) return;
  if (match)
    paper->ShakeLetters();
  else
    paper->StopShake();
}

}  // namespace MiniGames::FakeNews_Minigame::FakeNewsScripts
