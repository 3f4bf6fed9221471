/*
 * Declares a tree node whose world values are worked out on request by walking up the parents, so
 * none of them is stored. Setters store local values and call Touch, which raises this node's
 * counter and the shared one but not those of its children. A cache of a world value must
 * therefore check changeCount, or the version of the node and of each ancestor.
 */
#pragma once
// Parent, children in order, and the local placement; world values are derived.
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
 public:
  // Hierarchy
  Transform* parent() const { return _parent; }
  // With worldPositionStays false the local values are kept, so the transform moves to the same
  // offset under the new parent. A null parent makes it a root.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root();
  int childCount() const { return static_cast<int>(_children.size()); }
  // Null when the index is out of range.
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return _children; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Child by name, or by a path of names separated by '/'; inactive children included.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* ancestor) const;  // true for itself

  // Local placement
  const Vector3& localPosition() const { return _localPosition; }
  void SetLocalPosition(const Vector3& p);
  const Quaternion& localRotation() const { return _localRotation; }
  void SetLocalRotation(const Quaternion& q);
  const Vector3& localScale() const { return _localScale; }
  void SetLocalScale(const Vector3& s);
  Vector3 localEulerAngles() const;
  void SetLocalEulerAngles(const Vector3& degrees);

  // World placement
  Vector3 position() const;
  void SetPosition(const Vector3& p);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& q);
  Vector3 eulerAngles() const;
  void SetEulerAngles(const Vector3& degrees);
  Vector3 lossyScale() const;
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

  // The local axes turned into world space: z is forward, x right and y up.
  Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
  Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
  Vector3 up() const { return rotation() * Vector3(0, 1, 0); }

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;
  // Points take position, rotation and scale; directions take rotation only, so they keep their
  // length; vectors take rotation and scale.
  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const;
  Vector3 InverseTransformDirection(const Vector3& d) const;
  Vector3 TransformVector(const Vector3& v) const;
  Vector3 InverseTransformVector(const Vector3& v) const;

  void Translate(const Vector3& delta, Space space = Space::Self);
  void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
  void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
  void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vectors::Up);

  // Bumped whenever this transform's placement or parent changes.
  std::uint64_t version() const { return _version; }
  // Bumped whenever any transform's placement or parent changes (caches of world values
  // check it first).
  static std::uint64_t changeCount() { return _changes; }

 private:
  friend class GameObject;
  friend class Scene;
  // Call after every change of placement or parent. One operation may call it several times
  // (SetParent up to three), so compare counters for equality and do not count changes by them.
  void Touch() {
    ++_version;
    ++_changes;
  }

  Transform* _parent = nullptr;
  // Mirrors the children's _parent pointers; change both together. The order is the sibling order.
  std::vector<Transform*> _children;
  Vector3 _localPosition{0.0f};
  // The w part comes first, so this is the identity rotation.
  Quaternion _localRotation{1, 0, 0, 0};
  Vector3 _localScale{1.0f};
  std::uint64_t _version = 0;
  inline static std::uint64_t _changes = 0;
};

}  // namespace engine
