#pragma once
// Moves its object in x and y with the finger that holds its selectable, on the plane of
// constant world z through the object, seen through its camera. Each frame, right after
// pointer routing, it adds the finger's movement on that plane since the frame before, from
// the first pixel on (no drag threshold): the move is relative, so a tween of one axis, or the
// game moving z, keeps that axis. Disabled, it leaves the object where it is while the
// selection goes on.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class Camera;
class FingerSelectable;

class FingerDrag : public Behaviour {
 public:
  FingerDrag();
  ~FingerDrag() override;

  Ref<FingerSelectable> selectable;  // none: the one on this object, else the nearest above it
  Ref<Camera> camera;                // none: the camera of the selecting press, else the main camera

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class TouchSelectionSystem;
  FingerSelectable* FollowedSelectable();
  Camera* ViewCamera(const FingerSelectable& held) const;
  // One frame of following: the finger's current screen position.
  void Follow(const FingerSelectable& held, const Vector2& finger);

  Ref<FingerSelectable> _found;  // the default selectable, once looked up
  std::uint64_t _following = 0;  // the selection followed, 0 none
  Vector2 _last{0.0f};           // the finger's screen position at the previous frame
  bool _reportedNoSelectable = false;
  std::uint64_t _reportedNoCamera = 0;  // the selection for which it was reported
};

}  // namespace engine
