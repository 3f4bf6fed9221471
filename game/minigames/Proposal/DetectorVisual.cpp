/*
 * Holds the lamp state that DetectorTrigger sets and the count that FixedUpdate advances while
 * _timeIndicatorIsOn is set. A full count resets this object, then the detector, and only then
 * asks the live controller for the next point, so that point starts from zero.
 */
#include "game/minigames/Proposal/DetectorVisual.h"

#include <string>

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/Proposal/Controller.h"
#include "platform/engine/Log.h"

namespace MiniGames::Proposal_Minigame::ProposalScripts {

using MiniGameSystem::Managers::VibrationManager;

void DetectorVisual::DetectLightSet_Green() {
  if (_detectLightType == DetectLightType::Green || _detectLightType == DetectLightType::Closed) return;
  Show(_checkingLight, true);
  Show(_detectLightGreen, true);
  Show(_detectLightRed, false);
  _detectLightType = DetectLightType::Green;
}

void DetectorVisual::DetectLightSet_Red() {
  if (_detectLightType == DetectLightType::Red || _detectLightType == DetectLightType::Closed) return;
  Show(_checkingLight, false);
  Show(_detectLightGreen, false);
  Show(_detectLightRed, true);
  _detectLightType = DetectLightType::Red;
}

void DetectorVisual::DetectLightSet_Gray() {
  // The state starts as Gray, so a first call changes nothing and relies on the lamps being
  // authored hidden.
  if (_detectLightType == DetectLightType::Gray || _detectLightType == DetectLightType::Closed) return;
  Show(_checkingLight, false);
  Show(_detectLightGreen, false);
  Show(_detectLightRed, false);
  _detectLightType = DetectLightType::Gray;
}

void DetectorVisual::OpenText_Fake() { Show(_fakeTextLight, true); }
void DetectorVisual::OpenText_Real() { Show(_realTextLight, true); }

void DetectorVisual::ResetComplete() {
  _timeIndicatorFrameCounter = 0;
  // The index names the last lit light, so -1 means none and the next fill lights index 0.
  _filledTimeIndicatorCounter = -1;
  _timeIndicatorIsOn = false;
  for (const auto& light : _timeFilledLights) Show(light, false);
}

void DetectorVisual::FixedUpdate() {
  if (!_timeIndicatorIsOn) return;
  // With a fill count of 10 and five lights, steps 10 to 40 light indexes 0 to 3, and step 50
  // lights index 4 and completes the point. Leaving the point in between pauses the count without
  // clearing it.
  if (++_timeIndicatorFrameCounter < _timeIndicatorFillFrameCount) return;
  _timeIndicatorFrameCounter = 0;
  ++_filledTimeIndicatorCounter;
  const auto lit = static_cast<std::size_t>(_filledTimeIndicatorCounter);
  if (lit < _timeFilledLights.size())
    Show(_timeFilledLights[lit], true);
  else
    engine::Debug::LogError("Proposal content: the detector has no time light " + std::to_string(lit));
  // The size is cast before the subtraction, so an empty list gives -1: the first fill then logs
  // the error and still completes the point.
  if (_filledTimeIndicatorCounter < static_cast<int>(_timeFilledLights.size()) - 1) {
    VibrationManager::Vibrate(VibrationManager::HapticTypes::MediumImpact);
    return;
  }
  ResetComplete();
  if (auto* controller = Controller::Instance.Get()) {
    if (controller->_detector) controller->_detector->OnReset();
    controller->ActivateNextControlPointTrigger();
  }
}

}  // namespace MiniGames::Proposal_Minigame::ProposalScripts
