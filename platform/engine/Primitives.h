#pragma once
// Objects made from primitive meshes, as the engine makes them: a mesh filter with the
// primitive mesh, a mesh renderer with a default material, and a fitting collider (box for
// the cube, sphere for the sphere, capsule for the capsule and the cylinder, mesh for the
// plane and the quad).
#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/Mesh.h"

namespace engine {

class Material;

class Primitives {
 public:
  static GameObject* Create(PrimitiveType type, Transform* parent = nullptr);
  // One default material shared by every primitive of the run's renderers.
  static std::shared_ptr<Material> DefaultMaterial();
};

}  // namespace engine
