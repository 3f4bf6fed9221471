/*
 * Replaces an object with two physical halves, or leaves it untouched when no cut comes out. Slice
 * gets the hull from SliceObject, builds both pieces, places them, and destroys the object only at
 * the end; AddBody gives each piece its collider, body and push.
 */
#include "game/minigames/FakeKatana/FakeKatana_Slicer.h"

#include "platform/engine/Collider.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeKatana {

using engine::GameObject;
using engine::Vector3;

std::optional<engine::SliceResult> FakeKatana_Slicer::SliceObject(GameObject* object, const std::shared_ptr<engine::Material>& material) const {
  if (!object || !CutPlane) return std::nullopt;
  auto* filter = object->GetComponent<engine::MeshFilter>();
  if (!filter || !filter->sharedMesh) return std::nullopt;
  return engine::MeshSlicer::Slice(object, CutPlane->position(), -CutPlane->up(), material);
}

bool FakeKatana_Slicer::Slice(GameObject* object) {
  const auto hull = SliceObject(object, CrossMaterial);
  if (!hull) return false;
  GameObject* lower = hull->CreateLower(object, CrossMaterial);
  GameObject* upper = hull->CreateUpper(object, CrossMaterial);
  // Both halves or neither: a lone half is destroyed again and the object stays in play.
  if (!lower || !upper) {
    if (lower) engine::Destroy(lower);
    if (upper) engine::Destroy(upper);
    return false;
  }
  engine::Transform* parent = object->transform()->parent();
  const Vector3 angles = object->transform()->localEulerAngles();
  for (auto* piece : {lower, upper}) {
    // The parent comes first, because the angles and scale set next are local to it.
    piece->transform()->SetParent(parent, true);
    piece->transform()->SetLocalEulerAngles(angles);
    piece->transform()->SetLocalScale(Vector3(1.0f));
  }
  AddHullComponents(upper);
  AddCollider(lower);
  engine::Destroy(object);
  return true;
}

void FakeKatana_Slicer::AddBody(GameObject* piece, const Vector3& push) const {
  auto* collider = piece->AddComponent<engine::MeshCollider>();
  collider->convex = true;
  collider->sharedMaterial = _hullSurface;
  auto* body = piece->AddComponent<engine::Rigidbody>();
  body->isKinematic = false;
  body->useGravity = true;
  body->AddForce(push, engine::ForceMode::Acceleration);
  // The delayed call may outlive the piece, so it holds a checked reference. The tag is set late
  // because the detector cuts whatever carries it, and the blade is still among the fresh pieces
  // at this moment.
  engine::Ref<GameObject> self(piece);
  engine::Tween::DelayedCall(piece, SliceableAgainAfter, [self] {
    if (self) self->tag = SliceableTag;
  });
}

void FakeKatana_Slicer::AddHullComponents(GameObject* piece) const { AddBody(piece, Vector3(1, 0, 0) * UpperPush); }

void FakeKatana_Slicer::AddCollider(GameObject* piece) const { AddBody(piece, Vector3(-1, 0, 0) * LowerPush); }

}  // namespace MiniGames::FakeKatana
