/*
 * Sweeps a sphere from its last position to the current one and stamps each target at its closest
 * surface point. The first step of a stroke has no path, so it stamps once in place.
 */
#include "platform/engine/paint/SphereBrush.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/engine/TriangleTree.h"

namespace engine {

void SphereBrush::Paint(const std::vector<PaintableTexture*>& paintables) {
  Vector3 centre = transform()->position();
  bool fresh = !_stroking;
  Vector3 from = _last;
  // Recorded before the early returns, so a path travelled while painting is impossible isn't
  // painted afterwards.
  _stroking = true;
  _last = centre;
  if (!CanStamp() || (!fresh && centre == from)) return;
  std::vector<Target> targets = Targets(paintables);
  if (targets.empty()) return;
  if (fresh) {
    StampAt(centre, targets);
    return;
  }
  float length = Vec::Distance(from, centre);
  int stamps = static_cast<int>(std::clamp(std::ceil(length / StrokeStep()), 1.0f, static_cast<float>(kMaxStampsPerFrame)));
  for (int i = 1; i <= stamps; ++i)
    StampAt(Vec::LerpUnclamped(from, centre, static_cast<float>(i) / static_cast<float>(stamps)), targets);
}

void SphereBrush::StampAt(const Vector3& centre, const std::vector<Target>& targets) const {
  for (const Target& t : targets) {
    auto hit = t.tree->ClosestPoint(centre, t.localToWorld, radius);
    if (!hit) continue;
    // A radius of 5 at distance 3 cuts a disc of radius 4. The max keeps rounding at the rim from
    // giving the root of a negative number.
    Stamp(t, *hit, std::sqrt(std::max(0.0f, radius * radius - hit->distance * hit->distance)));
  }
}

}  // namespace engine
