/*
 * Derives world-space shapes from collider fields and transforms, and caches both the shape and
 * the attached body. Bounds, closest-point and ray queries all go through WorldShape, which calls
 * the subclass's Compute only when a setter, the source mesh or a transform in the parent chain
 * has changed. Enabling and disabling a collider adds it to and removes it from the PhysicsWorld.
 */
#include "platform/engine/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Physics.h"
#include "platform/engine/PhysicsWorld.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Rigidbody.h"

namespace engine {
namespace {

// A stamp of the placement of a transform and its ancestors: versions only grow, so their
// sum changes whenever one of them moves; the hash of the chain changes with the parents.
void ChainStamp(const Transform* t, std::uint64_t& sum, std::uint64_t& chain) {
  sum = 0;
  chain = 1469598103934665603ull;
  for (; t; t = t->parent()) {
    sum += t->version();
    // Multiplying after each xor makes the hash depend on the order of the ancestors as well as on
    // which they are.
    chain = (chain ^ reinterpret_cast<std::uintptr_t>(t)) * 1099511628211ull;
  }
}

struct Axes {
  glm::mat3 unit{1.0f};
  Vector3 scale{1.0f};
};

Axes AxesOf(const Matrix4x4& m) {
  Axes a;
  for (int i = 0; i < 3; ++i) {
    Vector3 col(m[i]);
    float len = Vec::Magnitude(col);
    a.scale[i] = len;
    // A column of almost zero length has no direction, so the identity axis stays in place and
    // only the scale records the collapse.
    if (len > 1e-12f) a.unit[i] = col / len;
  }
  return a;
}

Vector3 PointOf(const Matrix4x4& m, const Vector3& p) { return Vector3(m * Vector4(p, 1.0f)); }

shapes::Shape BoxShape(const Matrix4x4& m, const Vector3& center, const Vector3& size) {
  Axes a = AxesOf(m);
  // Half extents: a size of 2 under a scale of 3 gives 3. The absolute value lets a negative size
  // act like a positive one.
  return shapes::Shape::MakeBox(PointOf(m, center), a.unit, glm::abs(size) * 0.5f * a.scale);
}

}  // namespace

Collider::Collider() { SetFrameCallbacks(CallbackNone); }

Collider::~Collider() {
  // A slot index of 0 or more means the world still lists this collider, which must be taken out
  // before its memory goes.
  if (_worldIndex >= 0)
    if (auto* world = PhysicsWorld::IfExists()) world->Remove(this);
}

void Collider::OnEnable() { PhysicsWorld::Current().Add(this); }

void Collider::OnDisable() {
  if (auto* world = PhysicsWorld::IfExists()) world->Remove(this);
}

const shapes::Shape& Collider::WorldShape() const {
  std::uint64_t changes = Transform::changeCount();
  // Cheapest test first: if no transform anywhere has changed since the last look, the parent
  // chain need not be walked.
  if (_shapeValid && changes == _seenChanges && !SourceChanged()) return _shape;
  std::uint64_t sum, chain;
  ChainStamp(transform(), sum, chain);
  // Some transform changed, but perhaps not one above this collider; the stamps tell, and an
  // unrelated move keeps the cached shape.
  if (!_shapeValid || sum != _stamp || chain != _chain || SourceChanged()) {
    _shape = Compute(transform()->localToWorldMatrix());
    _stamp = sum;
    _chain = chain;
    _shapeValid = true;
  }
  _seenChanges = changes;
  return _shape;
}

Rigidbody* Collider::attachedRigidbody() const {
  auto* world = PhysicsWorld::IfExists();
  std::uint64_t epoch = world ? world->bodyEpoch() : 0;
  std::uint64_t changes = Transform::changeCount();
  if (changes == _bodySeenChanges && epoch == _bodyEpoch) return _body;
  std::uint64_t sum, chain;
  ChainStamp(transform(), sum, chain);
  // The position sum is ignored on purpose: moving cannot change which body is attached, only a
  // new parent chain or a new body epoch can.
  if (chain != _bodyChain || epoch != _bodyEpoch) {
    _body = nullptr;
    for (const GameObject* o = gameObject(); o && !_body; o = o->parentObject())
      for (Rigidbody* b : o->GetComponents<Rigidbody>())
        if (b->isActiveAndEnabled()) {
          _body = b;
          break;
        }
    _bodyChain = chain;
    _bodyEpoch = epoch;
  }
  _bodySeenChanges = changes;
  return _body;
}

Bounds Collider::bounds() const { return WorldShape().bounds; }

Vector3 Collider::ClosestPoint(const Vector3& point) const { return shapes::ClosestPoint(WorldShape(), point); }

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) const {
  auto hit = shapes::Raycast(WorldShape(), ray, maxDistance);
  if (!hit) return std::nullopt;
  RaycastHit out;
  out.collider = const_cast<Collider*>(this);
  out.rigidbody = attachedRigidbody();
  out.point = hit->point;
  out.normal = hit->normal;
  out.distance = hit->distance;
  return out;
}

shapes::Shape BoxCollider::Compute(const Matrix4x4& m) const { return BoxShape(m, center(), _size); }

shapes::Shape SphereCollider::Compute(const Matrix4x4& m) const {
  Axes a = AxesOf(m);
  float s = std::max({a.scale.x, a.scale.y, a.scale.z});
  return shapes::Shape::MakeSphere(PointOf(m, center()), _radius * s);
}

shapes::Shape CapsuleCollider::Compute(const Matrix4x4& m) const {
  Axes a = AxesOf(m);
  int d = std::clamp(_direction, 0, 2);
  // The radius follows the larger scale of the two axes across the height; for direction 1 these
  // are z and x.
  float r = std::fabs(_radius) * std::max(a.scale[(d + 1) % 3], a.scale[(d + 2) % 3]);
  // Distance from the centre to each half sphere's centre. Height 2 and radius 0.5 at scale 1 give
  // 1 - 0.5 = 0.5; a height below the diameter clamps to 0 and leaves a sphere.
  float half = std::max(std::fabs(_height) * 0.5f * a.scale[d] - r, 0.0f);
  Vector3 c = PointOf(m, center());
  Vector3 axis = a.unit[d];
  return shapes::Shape::MakeCapsule(c - axis * half, c + axis * half, r);
}

const Mesh* MeshCollider::CurrentMesh() const {
  if (sharedMesh) return sharedMesh.get();
  if (auto* filter = GetComponent<MeshFilter>()) return filter->sharedMesh.get();
  return nullptr;
}

bool MeshCollider::SourceChanged() const {
  const Mesh* mesh = CurrentMesh();
  return mesh != _usedMesh || (mesh && mesh->version() != _usedVersion);
}

shapes::Shape MeshCollider::Compute(const Matrix4x4& m) const {
  const Mesh* mesh = CurrentMesh();
  // Remembers what this shape was built from, so that SourceChanged reports false until the mesh
  // is swapped or its version moves.
  _usedMesh = mesh;
  _usedVersion = mesh ? mesh->version() : 0;
  if (!mesh) return BoxShape(m, Vector3(0.0f), Vector3(0.0f));
  return BoxShape(m, mesh->bounds().center, mesh->bounds().size());
}

}  // namespace engine
