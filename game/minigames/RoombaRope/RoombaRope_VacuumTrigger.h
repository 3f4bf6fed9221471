#pragma once
// The robot's suction volume, switched off until the robot is closed again: a real robot sucks
// in each dirt spot it touches, once; a fake one blows the spot around at every contact.
#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/ParticleSystem.h"

namespace MiniGames::RoombaRope_Minigame::RoombaRopeScripts {

class RoombaRopeRobotController;

class RoombaRope_VacuumTrigger : public engine::Behaviour {
 public:
  RoombaRope_VacuumTrigger() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<RoombaRopeRobotController> _robotController;
  engine::Ref<engine::ParticleSystem> _fakeParticle;
  engine::Ref<engine::ParticleSystem> _realParticle;
  engine::Ref<engine::Collider> _trigger;

  void SetSuction(bool on);
  void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace MiniGames::RoombaRope_Minigame::RoombaRopeScripts
