#pragma once
// Cuts a mesh by a plane into an upper piece (the side the normal points to) and a lower
// piece. Triangles that cross the plane are split, positions, normals and UVs interpolated,
// winding and sub-mesh kept; the cut is capped on each piece with triangles facing out of it,
// in the cross-section's sub-mesh. The original mesh is never changed.
#include <memory>
#include <optional>

#include "platform/engine/Math.h"

namespace engine {

class GameObject;
class Material;
class Mesh;

class SliceResult {
 public:
  // The pieces' meshes, in the frame of the mesh that was cut.
  std::shared_ptr<Mesh> upperMesh;
  std::shared_ptr<Mesh> lowerMesh;
  // The sub-mesh (and material slot) of the caps.
  int crossSubMesh = 0;

  // A new active root object "<name> (upper)" (or "(lower)") at the original's world
  // position, rotation and scale, on its layer, untagged, with the piece's mesh and a mesh
  // renderer holding the original's materials with the cross material in the caps' slot.
  // No collider or body. Null, with a logged error, without an original.
  GameObject* CreateUpper(GameObject* original, std::shared_ptr<Material> crossMaterial) const;
  GameObject* CreateLower(GameObject* original, std::shared_ptr<Material> crossMaterial) const;
};

class MeshSlicer {
 public:
  // Cuts the mesh of the object's mesh filter by a world plane. The caps take the cross
  // material's slot when the object's renderer already has it (a piece cut again), else the
  // slot after its materials and sub-meshes. Nothing when the filter has no mesh, the mesh is
  // empty, or the plane leaves every vertex on one side (or within a tolerance of the plane,
  // so a plane through a face only touches it); a zero normal is also logged.
  static std::optional<SliceResult> Slice(GameObject* object, const Vector3& planePoint, const Vector3& planeNormal,
                                          const std::shared_ptr<Material>& crossMaterial);
  // The same on a mesh alone, the plane in the mesh's frame.
  static std::optional<SliceResult> Slice(const Mesh& mesh, const Vector3& planePoint, const Vector3& planeNormal,
                                          int crossSubMesh);
};

}  // namespace engine
