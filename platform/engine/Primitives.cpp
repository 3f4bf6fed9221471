/*
 * Builds a ready-made object for a primitive type. Create names the object, gives it the
 * primitive's mesh and the shared default material, then adds the collider that suits the shape.
 */
#include "platform/engine/Primitives.h"

#include "platform/engine/Collider.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"

namespace engine {
namespace {
const char* NameOf(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Sphere: return "Sphere";
    case PrimitiveType::Capsule: return "Capsule";
    case PrimitiveType::Cylinder: return "Cylinder";
    case PrimitiveType::Cube: return "Cube";
    case PrimitiveType::Plane: return "Plane";
    case PrimitiveType::Quad: return "Quad";
  }
  // Reached by a value that matches no case; Create then adds no collider either.
  return "Primitive";
}
}  // namespace

// Built on the first call and kept until the process ends. A change made to it shows on every
// primitive still using it; Renderer::material() gives one renderer its own copy instead.
std::shared_ptr<Material> Primitives::DefaultMaterial() {
  static std::shared_ptr<Material> m = std::make_shared<Material>("Default-Material", "Standard");
  return m;
}

GameObject* Primitives::Create(PrimitiveType type, Transform* parent) {
  GameObject* go = GameObject::Create(NameOf(type), parent);
  auto mesh = Mesh::CreatePrimitive(type);
  go->AddComponent<MeshFilter>()->sharedMesh = mesh;
  go->AddComponent<MeshRenderer>()->SetSharedMaterial(DefaultMaterial());
  switch (type) {
    case PrimitiveType::Cube: go->AddComponent<BoxCollider>(); break;
    case PrimitiveType::Sphere: go->AddComponent<SphereCollider>(); break;
    case PrimitiveType::Capsule:
    case PrimitiveType::Cylinder: go->AddComponent<CapsuleCollider>(); break;
    case PrimitiveType::Plane:
    case PrimitiveType::Quad: go->AddComponent<MeshCollider>()->sharedMesh = mesh; break;
  }
  return go;
}

}  // namespace engine
