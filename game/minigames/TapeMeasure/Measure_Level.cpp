/*
 * Runs the measuring of one object through its points' snap events. A near point lights its
 * counterpart and hooks the tape; a far point completes a dimension, after which the level either
 * offers the remaining points or ends the measuring. The claims printed on the clipboard are
 * stored by EnterMeasurement, called from the display before the far point snaps.
 */
#include "game/minigames/TapeMeasure/Measure_Level.h"

#include "game/minigames/TapeMeasure/Measure_Gameplay.h"
#include "game/minigames/TapeMeasure/Measure_Minigame.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts {

void Measure_Level::InitLevel() {
  // Drops earlier subscriptions, so a second init does not make each snap count twice.
  _connections.DisconnectAll();
  for (const auto& point : _points) {
    if (!point) {
      engine::Debug::LogError("TapeMeasure content: level " + name() + " lists a missing point");
      continue;
    }
    point->SetCircle(true, false);
    _connections += point->TapeSnapped.Subscribe<&Measure_Level::PointSnapped>(this);
  }
}

void Measure_Level::PointSnapped(bool measurementDone, Measure_SnapPoint* point) {
  // Every circle is cleared first, leaving the counterpart as the only one lit while the tape is
  // hooked.
  for (const auto& p : _points)
    if (p) p->SetCircle(false, false);
  if (measurementDone) {
    OneDimensionDone();
    return;
  }
  if (!point) return;
  if (point->_counterCouple)
    point->_counterCouple->SetCircle(true, true);
  else
    engine::Debug::LogError("TapeMeasure content: point " + point->name() + " has no counterpart");
  if (_gameplay && _gameplay->Tape()) _gameplay->Tape()->Snap(true, point->_tapeSnapTransform.Get());
}

void Measure_Level::EnterMeasurement(Dimension dim, float value) {
  // A fake claim is always larger than the measured value: 60 becomes something from 61.5 to 63.
  // The offset is drawn separately for each dimension.
  const float claimed = isReal ? value : value + engine::Random::Range(FakeMin, FakeMax);
  (dim == Dimension::Width ? _levelWidth : _levelHeight) = claimed;
}

void Measure_Level::OneDimensionDone() {
  // A dimension uses two points. With four listed, the first brings the count to 2 and play goes
  // on; the second brings it to 4 and ends the measuring.
  _currentSnappedPointCount += 2;
  if (_currentSnappedPointCount >= static_cast<int>(_points.size())) {
    if (_gameplay) _gameplay->MeasurementDone(true);
    // The delayed call holds a reference it can test, so nothing is shown if the level has gone by
    // then.
    engine::Ref<Measure_Level> self(this);
    engine::Tween::DelayedCall(gameObject(), ClipBoardDelay, [self] {
      if (self && self->_clipBoard) self->_clipBoard->Show(self->_levelWidth, self->_levelHeight);
    });
    return;
  }
  if (auto* game = Measure_Minigame::Instance.Get()) game->StageCompleted(true);
  if (_gameplay) _gameplay->MeasurementDone(false);
  // Points already snapped stay dark, so a finished dimension is not offered again.
  for (const auto& p : _points)
    if (p && !p->snappedBefore) p->SetCircle(true, false);
}

}  // namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts
