#pragma once
// A dirt spot on the platform: shows one of its looks, picked at random; a real robot sucks it
// in once (it flies to the robot's centre and shrinks away), a fake one blows it around at
// every contact.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/Transform.h"

namespace MiniGames::RoombaRope_Minigame::RoombaRopeScripts {

class RoombaRopeDirtBehaviour : public engine::Behaviour {
 public:
  static constexpr float BlowOffset = 250;

  RoombaRopeDirtBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Rigidbody> _rigidbody;
  float _expForce = 0;
  std::vector<engine::Ref<engine::GameObject>> _dirts;

  bool IsVacuumed() const { return _isVacuumed; }
  // The look shown: null before Initialize.
  engine::GameObject* ShownLook() const;

  void Initialize();
  void VacuumIt(engine::Transform* target, float duration);
  void ForceItAround();

 private:
  bool _isVacuumed = false;
};

}  // namespace MiniGames::RoombaRope_Minigame::RoombaRopeScripts
