/*
 * Drives one point's animator by triggers and turns its closing event into PointClosed. Initialize
 * must run before that event can be heard.
 */
#include "game/microgames/ProgressionSystem/ProgressionSystemProgressionPoint.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

// The picture is ignored here; only the end point's override uses it.
void ProgressionSystemProgressionPoint::Initialize(const std::shared_ptr<engine::Sprite>&) {
  _animEvents.DisconnectAll();
  if (_animEventTriggerDetector)
    _animEvents +=
        _animEventTriggerDetector->AnimEventOccured.Subscribe<&ProgressionSystemProgressionPoint::OnAnimEventOccured>(this);
}

void ProgressionSystemProgressionPoint::StartOpened() {
  if (_animator) _animator->SetTrigger(StartOpenedTrigger);
}

void ProgressionSystemProgressionPoint::Open() {
  if (_animator) _animator->SetTrigger(OpenTrigger);
}

void ProgressionSystemProgressionPoint::SpeedUpForForceClose() {
  if (_animator) _animator->speed *= ForcedCloseSpeed;
}

void ProgressionSystemProgressionPoint::OnAnimEventOccured(const std::string& name) {
  // The subscription stays after this, so each further "Closed" is reported too, until Dispose.
  if (name == ClosedEvent) PointClosed.Raise(this);
}

void ProgressionSystemBarEndPoint::Initialize(const std::shared_ptr<engine::Sprite>& endPointSprite) {
  // The base call makes the event subscription; without it the end point's closing would go
  // unreported.
  ProgressionSystemProgressionPoint::Initialize(endPointSprite);
  if (_image) _image->sprite = endPointSprite;
}

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
