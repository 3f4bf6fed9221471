#pragma once
// Colliders: box, sphere, capsule and mesh (the mesh's bounding box, oriented with its
// object). A collider takes part in physics while it is enabled and its object is active;
// its layer is its object's. Contacts are delivered at fixed steps through the Behaviour
// contact hooks of its object's components (and of its attached body's object).
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/PhysicsShapes.h"

namespace engine {

class Mesh;
class Rigidbody;
class GameObject;
struct RaycastHit;

class Collider : public Behaviour {
 public:
  ~Collider() override;

  bool isTrigger = false;

  // The nearest enabled body on this object or an ancestor; null when there is none.
  Rigidbody* attachedRigidbody() const;
  // World axis-aligned bounds.
  Bounds bounds() const;
  // The point of this collider nearest to a world point (the point itself when inside).
  Vector3 ClosestPoint(const Vector3& point) const;
  // This collider alone; none when the ray starts inside it or misses.
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;

  // The world shape, recomputed when a transform above it or one of its fields changed.
  const shapes::Shape& WorldShape() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Collider();

  // What the world shape depends on besides the transforms.
  struct ShapeKey {
    float values[8] = {};
    const void* mesh = nullptr;
    std::uint64_t meshVersion = 0;
    bool operator==(const ShapeKey&) const = default;
  };
  virtual ShapeKey Key() const = 0;
  virtual shapes::Shape Compute(const Matrix4x4& localToWorld) const = 0;

 private:
  friend class PhysicsWorld;
  mutable shapes::Shape _shape;
  mutable ShapeKey _key;
  mutable std::uint64_t _stamp = ~0ull;
  mutable std::uint64_t _chain = 0;
  mutable bool _shapeValid = false;
  mutable Rigidbody* _body = nullptr;
  mutable std::uint64_t _bodyChain = 0;
  mutable std::uint64_t _bodyEpoch = ~0ull;
  int _worldIndex = -1;  // slot in the world's collider list while registered
};

class BoxCollider : public Collider {
 public:
  Vector3 center{0.0f};
  Vector3 size{1.0f};

 protected:
  ShapeKey Key() const override;
  shapes::Shape Compute(const Matrix4x4& localToWorld) const override;
};

class SphereCollider : public Collider {
 public:
  Vector3 center{0.0f};
  float radius = 0.5f;

 protected:
  ShapeKey Key() const override;
  shapes::Shape Compute(const Matrix4x4& localToWorld) const override;
};

class CapsuleCollider : public Collider {
 public:
  Vector3 center{0.0f};
  float radius = 0.5f;
  float height = 2.0f;  // end to end, the two half spheres included
  int direction = 1;    // the axis along the height: 0 x, 1 y, 2 z

 protected:
  ShapeKey Key() const override;
  shapes::Shape Compute(const Matrix4x4& localToWorld) const override;
};

// The bounding box of its mesh (sharedMesh, else the object's MeshFilter mesh), oriented
// with its object; without a mesh it has no extent.
class MeshCollider : public Collider {
 public:
  std::shared_ptr<Mesh> sharedMesh;
  bool convex = false;

 protected:
  ShapeKey Key() const override;
  shapes::Shape Compute(const Matrix4x4& localToWorld) const override;

 private:
  const Mesh* CurrentMesh() const;
};

// A contact between a dynamic body and another collider, as seen by one side.
struct Collision {
  Collider* collider = nullptr;    // the other collider
  Rigidbody* rigidbody = nullptr;  // the other collider's body, if any
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;
  Vector3 relativeVelocity{0.0f};  // the other side's velocity minus this side's
  Vector3 point{0.0f};             // the other collider's point nearest to this collider's centre
};

}  // namespace engine
