/*
 * Turns the sensor's collider events into light and counting state on DetectorVisual, which does
 * the counting itself.
 */
#include "game/minigames/Proposal/DetectorTrigger.h"

#include "game/minigames/Proposal/DetectorTargetTrigger.h"
#include "game/minigames/Proposal/DetectorVisual.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::Proposal_Minigame::ProposalScripts {

namespace {
// Colliders without a DetectorTargetTrigger are ignored, so other volumes can't start or stop a
// count.
bool IsPoint(engine::Collider* other) { return other && other->gameObject()->GetComponent<DetectorTargetTrigger>(); }
}  // namespace

void DetectorTrigger::OnTriggerEnter(engine::Collider* other) {
  if (!_detectorVisual || !IsPoint(other)) return;
  _detectorVisual->DetectLightSet_Green();
  _detectorVisual->_timeIndicatorIsOn = true;
}

void DetectorTrigger::OnTriggerExit(engine::Collider* other) {
  if (!_detectorVisual || !IsPoint(other)) return;
  _detectorVisual->DetectLightSet_Red();
  _detectorVisual->_timeIndicatorIsOn = false;
}

// The counting flag is left alone here: Detector::OnRelease and OnReset clear it before they
// switch the sensor off.
void DetectorTrigger::OnDisable() {
  if (_detectorVisual) _detectorVisual->DetectLightSet_Gray();
}

}  // namespace MiniGames::Proposal_Minigame::ProposalScripts
