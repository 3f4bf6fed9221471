#pragma once
// A triangle mesh: vertices, triangles (three indices each, clockwise seen from the front)
// in one or more sub-meshes, normals, UVs, bounds and blend shapes. Meshes are assets held by
// shared_ptr; primitives are made in code.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Geometry.h"

namespace engine {

class TriangleTree;

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

class Mesh {
 public:
  std::string name;

  const std::vector<Vector3>& vertices() const { return _vertices; }
  const std::vector<Vector3>& normals() const { return _normals; }
  const std::vector<Vector2>& uv() const { return _uv; }
  // Every sub-mesh's triangles, sub-mesh 0 first.
  const std::vector<int>& triangles() const { return _triangles; }
  int vertexCount() const { return static_cast<int>(_vertices.size()); }

  // Setting the vertices recalculates the bounds, as the engine does.
  void SetVertices(std::vector<Vector3> vertices);
  void SetNormals(std::vector<Vector3> normals);
  void SetUVs(std::vector<Vector2> uv);
  // Indices outside the vertices are refused with a logged error (the triangles stay).
  // The whole mesh becomes one sub-mesh.
  bool SetTriangles(std::vector<int> triangles);

  // Sub-meshes: consecutive groups of the triangles; a renderer's material slot i draws
  // sub-mesh i. A mesh has at least one.
  int subMeshCount() const { return static_cast<int>(_subMeshStarts.size()); }
  // New sub-meshes are empty; dropped ones take their triangles with them.
  void SetSubMeshCount(int count);
  // Replaces one sub-mesh's triangles; refused with a logged error for a sub-mesh the mesh
  // does not have or indices as above.
  bool SetTriangles(std::vector<int> triangles, int subMesh);
  // Empty, with a logged error, for a sub-mesh the mesh does not have.
  std::vector<int> GetTriangles(int subMesh) const;
  void Clear();
  void RecalculateBounds();
  void RecalculateNormals();
  const Bounds& bounds() const { return _bounds; }
  void SetBounds(const Bounds& b);

  // Blend shapes: named frames of vertex offsets.
  int blendShapeCount() const { return static_cast<int>(_blendShapes.size()); }
  void AddBlendShapeFrame(std::string shapeName, float frameWeight, std::vector<Vector3> deltaVertices);
  std::string GetBlendShapeName(int index) const;  // empty when out of range
  int GetBlendShapeIndex(const std::string& shapeName) const;  // -1 when missing

  // Bumped by every change; colliders and renderers use it to refresh what they derive.
  std::uint64_t version() const { return _version; }

  // The bounding-volume hierarchy over the triangles for ray and nearest-point queries,
  // built on first use after each change.
  std::shared_ptr<const TriangleTree> triangleTree() const;

  // Primitive meshes: cube 1 x 1 x 1, sphere of diameter 1, cylinder of height 2 and
  // diameter 1, capsule of height 2 and diameter 1 (all centred), quad 1 x 1 in the xy plane
  // facing -z, plane 10 x 10 in the xz plane facing +y.
  static std::shared_ptr<Mesh> CreatePrimitive(PrimitiveType type);

 private:
  bool CheckIndices(const std::vector<int>& triangles) const;
  // [first, end) of a sub-mesh's indices in _triangles.
  std::pair<std::size_t, std::size_t> SubMeshRange(std::size_t subMesh) const;
  struct BlendShape {
    std::string name;
    std::vector<std::pair<float, std::vector<Vector3>>> frames;
  };
  std::vector<Vector3> _vertices, _normals;
  std::vector<Vector2> _uv;
  std::vector<int> _triangles;
  std::vector<std::size_t> _subMeshStarts{0};  // first index of each sub-mesh in _triangles
  std::vector<BlendShape> _blendShapes;
  Bounds _bounds;
  std::uint64_t _version = 0;
  mutable std::shared_ptr<const TriangleTree> _tree;  // immutable, so copies of the mesh share it
  mutable std::uint64_t _treeVersion = 0;
};

}  // namespace engine
