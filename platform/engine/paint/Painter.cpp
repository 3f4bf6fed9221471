/*
 * Supplies the steps that a concrete painter's Paint puts together: CanStamp first, then Targets,
 * then Stamp for each hit. StrokeStep relies on CanStamp having passed, because it uses the radius
 * unchecked and callers divide by its result.
 */
#include "platform/engine/paint/Painter.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/TriangleTree.h"
#include "platform/engine/paint/PaintSystem.h"
#include "platform/engine/paint/PaintableTexture.h"

namespace engine {

Painter::Painter() { SetFrameCallbacks(CallbackNone); }

void Painter::OnEnable() {
  // Ended here and on disabling, so no stroke joins the points before and after a pause.
  EndStroke();
  if (auto* s = PaintSystem::Get()) s->Register(this);
}

void Painter::OnDisable() {
  EndStroke();
  if (auto* s = PaintSystem::Get()) s->Unregister(this);
}

bool Painter::CanStamp() {
  if (!std::isfinite(radius) || radius < 0.0f) {
    if (!_radiusLogged)
      Debug::LogError("Painter of '" + name() + "': radius " + std::to_string(radius) + " is not a size; nothing is painted");
    _radiusLogged = true;
    return false;
  }
  // A usable radius rearms the log, so a later bad one is reported again.
  _radiusLogged = false;
  return radius > 0.0f && strength > 0.0f;  // false for a NaN strength too
}

float Painter::StrokeStep() const {
  float fraction = std::isfinite(spacing) && spacing > 0.0f ? spacing : 0.25f;
  return fraction * radius;
}

std::vector<Painter::Target> Painter::Targets(const std::vector<PaintableTexture*>& paintables) const {
  std::vector<Target> out;
  // The tree pointers are borrowed from the paintables, so the list is good for this step only.
  for (PaintableTexture* p : paintables)
    if (p->_tree && layerMask.Contains(p->gameObject()->layer))
      out.push_back({p, p->_tree.get(), p->transform()->localToWorldMatrix()});
  return out;
}

void Painter::Stamp(const Target& target, const MeshHit& hit, float discRadius) const {
  target.paintable->Stamp(hit, target.localToWorld, discRadius, std::min(strength, 1.0f), preview);
}

}  // namespace engine
