/*
 * Keeps the tree of transforms and converts between local and world space. Only local position,
 * rotation and scale are stored; world getters recurse up through the parents, and world setters
 * convert their input through the parent's inverse before storing it. Transforms without a parent
 * are ordered in the scene's root list when an engine exists. Changes to placement or parent end
 * in Touch, so that cached world values can be seen to be stale.
 */
#include "platform/engine/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace engine {

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == _parent) return;
  // IsChildOf is true for the transform itself, so parenting to itself is refused too. A cycle
  // would make the walks up the parents endless.
  if (newParent && newParent->IsChildOf(this)) {
    Debug::LogError("Cannot make '" + name() + "' a child of its own descendant '" + newParent->name() + "'");
    return;
  }
  GameObject* go = gameObject();
  // Activity and world placement are read before relinking, while they still come from the old
  // parent.
  bool wasActive = go->activeInHierarchy();
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();

  Scene* scene = Engine::Exists() ? &Engine::Instance().scene() : nullptr;
  if (_parent) {
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  } else if (scene) {
    scene->DetachFromRoots(this);
  }
  _parent = newParent;
  if (_parent) {
    _parent->_children.push_back(this);
  } else if (scene) {
    scene->AttachToRoots(this);
  }
  if (worldPositionStays) {
    // The parent is already the new one, so these setters work out the local values that keep the
    // old world placement.
    SetPosition(worldPos);
    SetRotation(worldRot);
    // Solved per axis: a world scale of 6 under a parent scale of 2 becomes a local 3.
    Vector3 ps = _parent ? _parent->lossyScale() : Vector3(1.0f);
    _localScale = {Mathf::SafeDivide(worldScale.x, ps.x, worldScale.x),
                   Mathf::SafeDivide(worldScale.y, ps.y, worldScale.y),
                   Mathf::SafeDivide(worldScale.z, ps.z, worldScale.z)};
  }
  // Needed even when the local values are kept, since a new parent moves the transform in the
  // world.
  Touch();
  // Comes after relinking, so the scene can compare the earlier activity with the one under the
  // new parent.
  if (scene) scene->OnHierarchyActivationChanged(go, wasActive);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->_parent) t = t->_parent;
  return t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return _children[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  const std::vector<Transform*>* list = nullptr;
  if (_parent) list = &_parent->_children;
  else if (Engine::Exists()) list = &Engine::Instance().scene().roots();
  if (!list) return 0;
  auto it = std::find(list->begin(), list->end(), this);
  // A transform that is not in the list also reports 0.
  return it == list->end() ? 0 : static_cast<int>(it - list->begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!_parent) {
    if (!Engine::Exists()) return;
    auto& scene = Engine::Instance().scene();
    scene.DetachFromRoots(this);
    scene.AttachToRoots(this, index);
    return;
  }
  auto& list = _parent->_children;
  // Removed before the index is clamped, so the index is the final position: in A, B, C, moving A
  // to 2 gives B, C, A.
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

// Far above any real child count, so the clamp in SetSiblingIndex puts a child at the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Empty parts are skipped, so "/a//b" finds the same child as "a/b".
    if (part.empty()) continue;
    const Transform* next = nullptr;
    for (Transform* c : current->_children)
      if (c->gameObject()->name == part) {
        // The first match is final: if two children are called "a", only the first one is searched
        // for the rest of the path.
        next = c;
        break;
      }
    if (!next) return nullptr;
    current = next;
  }
  // A path with no names in it gives null, not this transform.
  return current == this ? nullptr : const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->_parent)
    if (t == ancestor) return true;
  return false;
}

void Transform::SetLocalPosition(const Vector3& p) {
  _localPosition = p;
  Touch();
}
void Transform::SetLocalRotation(const Quaternion& q) {
  // Normalised on each store, so repeated small rotations do not drift away from unit length.
  _localRotation = Quat::Normalize(q);
  Touch();
}
void Transform::SetLocalScale(const Vector3& s) {
  _localScale = s;
  Touch();
}
Vector3 Transform::localEulerAngles() const { return Quat::EulerAngles(_localRotation); }
void Transform::SetLocalEulerAngles(const Vector3& d) { SetLocalRotation(Quat::Euler(d)); }

Vector3 Transform::position() const { return _parent ? _parent->TransformPoint(_localPosition) : _localPosition; }

void Transform::SetPosition(const Vector3& p) {
  _localPosition = _parent ? _parent->InverseTransformPoint(p) : p;
  Touch();
}

Quaternion Transform::rotation() const {
  return _parent ? Quat::Normalize(_parent->rotation() * _localRotation) : _localRotation;
}

void Transform::SetRotation(const Quaternion& q) {
  // The parent's inverse goes on the left, so that parent rotation times local rotation gives q
  // back.
  _localRotation = _parent ? Quat::Normalize(Quat::Inverse(_parent->rotation()) * q) : Quat::Normalize(q);
  Touch();
}

Vector3 Transform::eulerAngles() const { return Quat::EulerAngles(rotation()); }
void Transform::SetEulerAngles(const Vector3& d) { SetRotation(Quat::Euler(d)); }

// A plain product per axis, so it cannot express the skew of a rotated child under an unevenly
// scaled parent.
Vector3 Transform::lossyScale() const { return _parent ? _parent->lossyScale() * _localScale : _localScale; }

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  SetPosition(p);
  SetRotation(q);
}

Matrix4x4 Transform::localToWorldMatrix() const {
  // Read right to left: scale, then rotate, then move, the same order as TransformPoint.
  Matrix4x4 local = glm::translate(Matrix4x4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                    glm::scale(Matrix4x4(1.0f), _localScale);
  return _parent ? _parent->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
  Matrix4x4 m = localToWorldMatrix();
  // A zero scale on any axis leaves the matrix without an inverse, so identity is returned.
  if (glm::determinant(m) == 0.0f) return Matrix4x4(1.0f);
  return glm::inverse(m);
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
  // With scale 2, no rotation and position (1, 0, 0), the point (3, 0, 0) becomes (7, 0, 0) in the
  // parent's space.
  Vector3 v = _localPosition + _localRotation * (_localScale * p);
  return _parent ? _parent->TransformPoint(v) : v;
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  // Ancestors are undone first, from the root down; then this level's move, rotation and scale, in
  // reverse order.
  Vector3 local = _parent ? _parent->InverseTransformPoint(p) : p;
  Vector3 v = Quat::Inverse(_localRotation) * (local - _localPosition);
  return {Mathf::SafeDivide(v.x, _localScale.x), Mathf::SafeDivide(v.y, _localScale.y),
          Mathf::SafeDivide(v.z, _localScale.z)};
}

Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return Quat::Inverse(rotation()) * d; }

Vector3 Transform::TransformVector(const Vector3& v) const {
  // Leaves out the position, so moving the transform does not change the result, but scaling it
  // does.
  Vector3 r = _localRotation * (_localScale * v);
  return _parent ? _parent->TransformVector(r) : r;
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
  Vector3 local = _parent ? _parent->InverseTransformVector(v) : v;
  Vector3 r = Quat::Inverse(_localRotation) * local;
  return {Mathf::SafeDivide(r.x, _localScale.x), Mathf::SafeDivide(r.y, _localScale.y),
          Mathf::SafeDivide(r.z, _localScale.z)};
}

void Transform::Translate(const Vector3& delta, Space space) {
  if (space == Space::World) SetPosition(position() + delta);
  else SetPosition(position() + TransformDirection(delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
  Quaternion q = Quat::Euler(eulerDegrees);
  // Multiplying on the right turns about the transform's own axes, on the left about the world's.
  if (space == Space::Self) SetLocalRotation(_localRotation * q);
  else SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
  if (space == Space::Self) SetLocalRotation(_localRotation * Quat::AngleAxis(degrees, axis));
  else SetRotation(Quat::AngleAxis(degrees, axis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  Quaternion q = Quat::AngleAxis(degrees, axis);
  // The offset from the pivot is turned and added back; the next line turns the transform by the
  // same amount.
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
  Vector3 d = worldPoint - position();
  // Closer than about 1e-6 units there is no usable direction, so the rotation is kept.
  if (Vec::SqrMagnitude(d) < 1e-12f) return;
  SetRotation(Quat::LookRotation(d, worldUp));
}

}  // namespace engine
