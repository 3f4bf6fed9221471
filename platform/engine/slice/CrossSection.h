#pragma once
// The caps of a cut: the segments where a plane met a mesh are welded into closed loops; a
// loop inside another is a hole (even-odd), and each outer loop with its holes, concave or
// not, is triangulated without new points, so the cap's edges are the cut's own. Chains that
// do not close (an open mesh) give no cap.
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

// Cap triangles facing along the plane normal, with UVs planar over each cap's extent.
struct CapMesh {
  std::vector<Vector3> positions;
  std::vector<Vector2> uv;
  std::vector<int> triangles;
};

class CrossSection {
 public:
  // Points closer than weldTolerance are one point.
  CrossSection(const Vector3& planeNormal, float weldTolerance);

  // A segment of the cut, directed as the boundary of the piece on the normal's side runs.
  void AddSegment(const Vector3& from, const Vector3& to);
  CapMesh Build() const;

 private:
  struct Segment {
    Vector3 from, to;
  };
  Vector3 _normal, _u, _v;  // _u and _v span the plane
  float _tolerance;
  std::vector<Segment> _segments;
};

}  // namespace engine
