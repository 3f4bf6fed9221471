/*
 * Moves its own transform after a target once a frame. ChangeFollowMethod turns the chosen mode
 * into a member function pointer, and LateUpdate goes wherever that function says. OnEnable has to
 * run once first, since it supplies the transform.
 */
#include "game/minigames/FakeMoney/FakeMoneyCameraFollower.h"

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace MiniGames::FakeMoney_Minigame::FakeMoneyScripts {

void FakeMoneyCameraFollower::OnEnable() {
  // The setup runs once, so enabling the component again keeps an Enabled value or mode changed in
  // the meantime.
  if (_started) return;
  _started = true;
  if (!TargetToFollow) engine::Debug::LogError("TargetToFollow is null");
  _cameraTransform = transform();
  ChangeFollowMethod(FollowMethod);
  Enabled = true;
}

void FakeMoneyCameraFollower::ChangeFollowMethod(FollowType type) {
  // After the setup, writing FollowMethod directly changes nothing; only this call also swaps the
  // function.
  FollowMethod = type;
  switch (type) {
    case FollowType::Rigid: _followTypeMethod = &FakeMoneyCameraFollower::Rigid; break;
    case FollowType::Slerp: _followTypeMethod = &FakeMoneyCameraFollower::Slerp; break;
    case FollowType::Lerp:
    default: _followTypeMethod = &FakeMoneyCameraFollower::Lerp; break;
  }
}

void FakeMoneyCameraFollower::LateUpdate() {
  if (!Enabled || !_cameraTransform) return;
  _cameraTransform->SetPosition((this->*_followTypeMethod)());
}

engine::Vector3 FakeMoneyCameraFollower::Rigid() const {
  if (!TargetToFollow) return _cameraTransform->position();
  return TargetToFollow->position() + FollowOffset;
}

engine::Vector3 FakeMoneyCameraFollower::Lerp() const {
  const engine::Vector3 current = _cameraTransform->position();
  if (!TargetToFollow) return current;
  const engine::Vector3 to = TargetToFollow->position() + FollowOffset;
  // At 60 frames a second and speed 5 the share is 5/60, about 8% of the remaining way. A frame
  // longer than 0.2 s is clamped to 1 and lands on the goal instead of passing it.
  return current + (to - current) * engine::Mathf::Clamp01(engine::Time::deltaTime() * FollowSpeed);
}

engine::Vector3 FakeMoneyCameraFollower::Slerp() const {
  const engine::Vector3 current = _cameraTransform->position();
  if (!TargetToFollow) return current;
  return engine::Vec::Slerp(current, TargetToFollow->position() + FollowOffset, engine::Time::deltaTime() * FollowSpeed);
}

}  // namespace MiniGames::FakeMoney_Minigame::FakeMoneyScripts
