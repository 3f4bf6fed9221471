#pragma once
// A painter driven by the fingers: under every finger down, the ray through it from the
// camera meets the nearest paintable on the layer mask (nothing else occludes) and stamps a
// disc of the radius there. A finger that moved strokes from its last point to its current
// one every step of the spacing, measured on the surface (at most kMaxStampsPerFrame a
// frame); a finger just down, or one the painter was not following, makes one stamp.
#include <map>
#include <optional>

#include "platform/engine/Camera.h"
#include "platform/engine/Object.h"
#include "platform/engine/paint/Painter.h"

namespace engine {

class ScreenHitPainter : public Painter {
 public:
  // The camera whose view the fingers paint through; none set (or gone): the main camera.
  void SetCamera(Camera* camera) { _camera = camera; }
  Camera* camera() const;

 protected:
  void Paint(const std::vector<PaintableTexture*>& paintables) override;
  void EndStroke() override { _fingers.clear(); }

 private:
  struct Hit;
  std::optional<Hit> Nearest(const Camera& camera, const Vector2& screenPoint, const std::vector<Target>& targets) const;
  void Stroke(const Camera& camera, const Vector2& from, const Vector2& to, const std::vector<Target>& targets) const;

  Ref<Camera> _camera;
  std::map<int, Vector2> _fingers;  // finger id -> its point at the last step
};

}  // namespace engine
