#pragma once
// A bounding-volume hierarchy over a mesh's triangles, in the mesh's frame, answering at an
// object's placement: the nearest triangle a ray meets, and the surface point nearest a
// point. Built from a snapshot of the mesh (Mesh::triangleTree keeps one per mesh version);
// immutable once built. Triangles are hit from either side.
#include <cstddef>
#include <limits>
#include <optional>
#include <vector>

#include "platform/engine/Geometry.h"

namespace engine {

class Mesh;

// A point on a mesh's surface, in world values.
struct MeshHit {
  Vector3 point{0.0f};
  Vector3 normal{0.0f};       // of the triangle's front side (clockwise seen from it)
  Vector2 uv{0.0f};           // interpolated; zero when the mesh has no UVs
  Vector3 barycentric{0.0f};  // weights of the triangle's three corners
  int triangle = -1;          // index into the mesh's triangles() / 3
  float distance = 0;         // along the ray, or from the query point
};

class TriangleTree {
 public:
  explicit TriangleTree(const Mesh& mesh);

  // The nearest triangle along a world ray within maxDistance, the mesh placed by
  // localToWorld; none for a degenerate ray or a miss.
  std::optional<MeshHit> Raycast(const Ray& worldRay, const Matrix4x4& localToWorld,
                                 float maxDistance = std::numeric_limits<float>::infinity()) const;
  // The surface point nearest a world point, if it lies within maxDistance (inclusive).
  std::optional<MeshHit> ClosestPoint(const Vector3& worldPoint, const Matrix4x4& localToWorld,
                                      float maxDistance = std::numeric_limits<float>::infinity()) const;

  int triangleCount() const { return static_cast<int>(_triangleIds.size()); }
  bool hasUVs() const { return !_uv.empty(); }
  // Bytes held by the tree and its snapshot of the mesh.
  std::size_t memoryBytes() const;

 private:
  struct Node {
    Vector3 min;
    int first;  // leaf: first triangle (tree order); inner: the first of its two children
    Vector3 max;
    int count;  // triangles of a leaf; 0 for an inner node
  };
  MeshHit Describe(int slot, const Vector3& barycentric, const Matrix4x4& localToWorld) const;
  void Build();

  std::vector<Node> _nodes;
  std::vector<Vector3> _positions;
  std::vector<Vector2> _uv;
  std::vector<int> _indices;      // three per triangle, in tree order
  std::vector<int> _triangleIds;  // the mesh's number of each triangle in tree order
};

}  // namespace engine
