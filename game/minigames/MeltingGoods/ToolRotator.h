#pragma once
// The heating tool's turning part and the zones that turn it: while active it turns toward
// its target rotation, which its own trigger takes from a zone's guide when it enters one.
#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace MiniGames::MeltingGoods_Minigame::MeltingGoodsScripts {

// A zone of the scene: the tool takes its guide's world rotation while in it.
class ToolRotatorTrigger : public engine::Behaviour {
 public:
  ToolRotatorTrigger() { SetFrameCallbacks(engine::CallbackNone); }
  engine::Ref<engine::Transform> _rotateGuideTransform;
};

class ToolRotator : public engine::Behaviour {
 public:
  ToolRotator() { SetFrameCallbacks(engine::CallbackUpdate); }

  engine::Ref<engine::Transform> _targetRotateTransform;
  float _rotateSpeed = 5;
  engine::Quaternion _targetRotation{1, 0, 0, 0};

  // Anchors the target on the current rotation and starts turning.
  void Activate();
  void Deactivate() { _turning = false; }
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;

  bool Turning() const { return _turning; }

 private:
  bool _turning = false;
};

}  // namespace MiniGames::MeltingGoods_Minigame::MeltingGoodsScripts
