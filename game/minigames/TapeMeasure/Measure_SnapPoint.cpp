/*
 * Switches a point's trigger and marker together, and raises its snap event with whatever wait
 * flag the last SetCircle call stored.
 */
#include "game/minigames/TapeMeasure/Measure_SnapPoint.h"

namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts {

void Measure_SnapPoint::SetCircle(bool enabled, bool waitForDoneValue) {
  if (_collider) _collider->SetEnabled(enabled);
  if (_circle) _circle->SetActive(enabled);
  waitForDone = waitForDoneValue;
}

void Measure_SnapPoint::SnapTape() {
  snappedBefore = true;
  TapeSnapped.Raise(waitForDone, this);
}

}  // namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts
