#pragma once
// Follows a target at an offset at the end of every frame: at once (Rigid), by a share of the
// way a frame (Lerp) or along a spherical path (Slerp). Without a target it logs
// "TargetToFollow is null" once and stays where it is.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace MiniGames::FakeMoney_Minigame::FakeMoneyScripts {

class FakeMoneyCameraFollower : public engine::Behaviour {
 public:
  enum class FollowType : int { Rigid = 0, Lerp = 1, Slerp = 2 };

  FakeMoneyCameraFollower() { SetFrameCallbacks(engine::CallbackLateUpdate); }

  engine::Ref<engine::Transform> TargetToFollow;
  engine::Vector3 FollowOffset{0, 0, -10};
  float FollowSpeed = 5;
  FollowType FollowMethod = FollowType::Lerp;
  bool Enabled = false;

  void ChangeFollowMethod(FollowType type);
  void SetOffset(const engine::Vector3& offset) { FollowOffset = offset; }

  void OnEnable() override;
  void LateUpdate() override;

 private:
  engine::Vector3 Rigid() const;
  engine::Vector3 Lerp() const;
  engine::Vector3 Slerp() const;

  engine::Ref<engine::Transform> _cameraTransform;
  engine::Vector3 (FakeMoneyCameraFollower::*_followTypeMethod)() const = &FakeMoneyCameraFollower::Lerp;
  bool _started = false;
};

}  // namespace MiniGames::FakeMoney_Minigame::FakeMoneyScripts
