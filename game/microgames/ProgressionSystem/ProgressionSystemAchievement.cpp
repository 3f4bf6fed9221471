/*
 * Shows the badge's picture, runs its opening animation and passes on the animation's end as
 * AnimClosingFinished.
 */
#include "game/microgames/ProgressionSystem/ProgressionSystemAchievement.h"

#include "game/microgames/ProgressionSystem/ProgressionSystemProgressionPoint.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

void ProgressionSystemAchievement::Initialize(const std::shared_ptr<engine::Sprite>& sprite) {
  if (_image) _image->sprite = sprite;
}

void ProgressionSystemAchievement::PlayAnimation() {
  // Dropping the earlier subscription first means a repeated call still hears each event once.
  _animEvents.DisconnectAll();
  if (_animEventTriggerDetector)
    _animEvents += _animEventTriggerDetector->AnimEventOccured.Subscribe<&ProgressionSystemAchievement::OnAnimEventOccured>(this);
  if (_animator) _animator->SetTrigger(OpenTriggerId);
}

void ProgressionSystemAchievement::SpeedUpForForceClose() {
  // The factor multiplies the current speed, so two calls from speed 1 give 9, not 3.
  if (_animator) _animator->speed *= ProgressionSystemProgressionPoint::ForcedCloseSpeed;
}

void ProgressionSystemAchievement::OnAnimEventOccured(const std::string& name) {
  if (name != ClosedEvent) return;
  // Disconnected before raising, so a further "Closed" reports nothing until PlayAnimation runs
  // again.
  _animEvents.DisconnectAll();
  AnimClosingFinished.Raise();
}

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
