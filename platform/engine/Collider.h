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
class PhysicsMaterial;
class Rigidbody;
class GameObject;
struct RaycastHit;

class Collider : public Behaviour {
 public:
  ~Collider() override;

  bool isTrigger = false;
  // The surface; none: the ground's own friction applies.
  std::shared_ptr<PhysicsMaterial> sharedMaterial;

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
  // Called by the setters of shape fields.
  void Invalidate() {
    _shapeValid = false;
    ++_invalidations;
  }
  // True when something the shape derives from, besides the transforms and the fields
  // behind Invalidate, changed since the last Compute.
  virtual bool SourceChanged() const { return false; }
  virtual shapes::Shape Compute(const Matrix4x4& localToWorld) const = 0;

 private:
  friend class PhysicsWorld;
  mutable shapes::Shape _shape;
  mutable bool _shapeValid = false;
  mutable std::uint64_t _seenChanges = ~0ull;  // Transform::changeCount() when last checked
  mutable std::uint64_t _stamp = 0;
  mutable std::uint64_t _chain = 0;
  mutable Rigidbody* _body = nullptr;
  mutable std::uint64_t _bodySeenChanges = ~0ull;
  mutable std::uint64_t _bodyChain = 0;
  mutable std::uint64_t _bodyEpoch = ~0ull;
  int _worldIndex = -1;  // slot in the world's collider list while registered
  inline static std::uint64_t _invalidations = 0;  // of any collider
};

// A collider with its own local centre (box, sphere, capsule).
class CenteredCollider : public Collider {
 public:
  const Vector3& center() const { return _center; }
  void SetCenter(const Vector3& c) {
    _center = c;
    Invalidate();
  }

 private:
  Vector3 _center{0.0f};
};

class BoxCollider : public CenteredCollider {
 public:
  const Vector3& size() const { return _size; }
  void SetSize(const Vector3& s) {
    _size = s;
    Invalidate();
  }

 protected:
  shapes::Shape Compute(const Matrix4x4& localToWorld) const override;

 private:
  Vector3 _size{1.0f};
};

class SphereCollider : public CenteredCollider {
 public:
  float radius() const { return _radius; }
  void SetRadius(float r) {
    _radius = r;
    Invalidate();
  }

 protected:
  shapes::Shape Compute(const Matrix4x4& localToWorld) const override;

 private:
  float _radius = 0.5f;
};

class CapsuleCollider : public CenteredCollider {
 public:
  float radius() const { return _radius; }
  void SetRadius(float r) {
    _radius = r;
    Invalidate();
  }
  // End to end, the two half spheres included.
  float height() const { return _height; }
  void SetHeight(float h) {
    _height = h;
    Invalidate();
  }
  // The axis along the height: 0 x, 1 y, 2 z.
  int direction() const { return _direction; }
  void SetDirection(int axis) {
    _direction = axis;
    Invalidate();
  }

 protected:
  shapes::Shape Compute(const Matrix4x4& localToWorld) const override;

 private:
  float _radius = 0.5f;
  float _height = 2.0f;
  int _direction = 1;
};

// The bounding box of its mesh (sharedMesh, else the object's MeshFilter mesh), oriented
// with its object; without a mesh it has no extent.
class MeshCollider : public Collider {
 public:
  std::shared_ptr<Mesh> sharedMesh;
  bool convex = false;

 protected:
  bool SourceChanged() const override;
  shapes::Shape Compute(const Matrix4x4& localToWorld) const override;

 private:
  const Mesh* CurrentMesh() const;
  mutable const Mesh* _usedMesh = nullptr;
  mutable std::uint64_t _usedVersion = 0;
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
