#pragma once
// What the painters share: the stamp's radius and strength, the mode, the layer mask of the
// paintables they reach, the spacing of a stroke's stamps and the preview switch. A painter
// paints at the frame's paint step while it is active and enabled; one that was not painting
// at the previous step, or a finger just down, starts a new stroke with a single stamp.
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Math.h"
#include "platform/engine/Texture.h"

namespace engine {

class PaintableTexture;
class TriangleTree;
struct MeshHit;

// Headless, every mode raises coverage alike.
enum class PaintMode { Color, Erase, Replace };

class Painter : public Behaviour {
 public:
  static constexpr int kMaxStampsPerFrame = 256;

  float radius = 0.1f;    // world units; zero paints nothing
  float strength = 1.0f;  // coverage one stamp adds, 0..1
  PaintMode mode = PaintMode::Color;
  LayerMask layerMask = LayerMask::Everything;  // paintables whose object is on one of these layers
  float spacing = 0.25f;  // between a stroke's stamps, as a fraction of the radius
  bool preview = false;   // stamps raise OnChanged(true) and change nothing

  // The texture the replace mode lays down.
  void SetBlendTexture(std::shared_ptr<Texture> texture) { _blendTexture = std::move(texture); }
  const std::shared_ptr<Texture>& blendTexture() const { return _blendTexture; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Painter();

  // The paint step: this frame's stamps on the paintables that are ready to be painted.
  virtual void Paint(const std::vector<PaintableTexture*>& paintables) = 0;
  // Forgets the stroke, so the next step starts a new one.
  virtual void EndStroke() = 0;

  // Radius and strength allow stamps now (a bad radius is logged once).
  bool CanStamp();
  // Path length between two stamps of a stroke.
  float StrokeStep() const;
  // A paintable on the layer mask, with its tree and placement for this step.
  struct Target {
    PaintableTexture* paintable;
    const TriangleTree* tree;
    Matrix4x4 localToWorld;
  };
  std::vector<Target> Targets(const std::vector<PaintableTexture*>& paintables) const;
  void Stamp(const Target& target, const MeshHit& hit, float discRadius) const;

 private:
  friend class PaintSystem;
  std::shared_ptr<Texture> _blendTexture;
  bool _radiusLogged = false;
};

}  // namespace engine
