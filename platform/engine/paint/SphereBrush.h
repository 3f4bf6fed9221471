#pragma once
// A painter shaped as a sphere at its object's position: where the sphere meets a paintable
// (its nearest surface point at distance d within the radius r) it stamps a disc of radius
// sqrt(r^2 - d^2) there. Moved since the last step, it stamps along its path every step of
// the spacing (at most kMaxStampsPerFrame a frame); standing still, it stamps nothing more.
#include "platform/engine/paint/Painter.h"

namespace engine {

class SphereBrush : public Painter {
 protected:
  void Paint(const std::vector<PaintableTexture*>& paintables) override;
  void EndStroke() override { _stroking = false; }

 private:
  void StampAt(const Vector3& centre, const std::vector<Target>& targets) const;

  bool _stroking = false;
  Vector3 _last{0.0f};
};

}  // namespace engine
