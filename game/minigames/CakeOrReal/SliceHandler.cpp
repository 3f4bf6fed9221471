/*
 * Cuts a mesh part in two, puts both pieces in its place and keeps count of the cuts. The lower
 * piece takes over as the object's part, so the next call can cut it again. From the second cut
 * on, the upper piece goes through a chain of tweens that ends by clearing the count and raising
 * OnSliceShown.
 */
#include "game/minigames/CakeOrReal/SliceHandler.h"

#include "game/minigames/CakeOrReal/CakeOrRealObjectBehaviour.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/slice/MeshSlicer.h"
#include "platform/engine/tween/Tween.h"

using engine::GameObject;
using engine::Vector3;

void SliceHandler::Slice(GameObject* part, MiniGames::CakeOrReal_Minigame::CakeOrRealScripts::CakeOrRealObjectBehaviour* object) {
  if (!part || !CutPlane) return;
  const auto slice = engine::MeshSlicer::Slice(part, CutPlane->position(), CutPlane->right(), CrossMaterial);
  if (!slice) return;
  // Counted only after the plane has really divided the mesh, so a miss doesn't bring the
  // presentation closer.
  ++_cutCount;
  engine::Transform* parent = part->transform()->parent();
  GameObject* lower = slice->CreateLower(part, CrossMaterial);
  GameObject* upper = slice->CreateUpper(part, CrossMaterial);
  if (!lower || !upper) return;
  AddHullComponents(lower, parent);
  AddHullComponents(upper, parent);
  AddCollider(upper, CutOffTag);
  if (_cutCount > 1) Present(upper);
  AddCollider(lower, SliceableTag);
  // Repointed before the old part is destroyed, so the object keeps a live part for the next cut.
  if (object) object->Obj = lower->transform();
  engine::Destroy(part);
}

void SliceHandler::AddHullComponents(GameObject* piece, engine::Transform* parent) {
  // Keeps the world position while changing the parent; the rotation and scale are then reset, so
  // the part's size must be in its mesh.
  piece->transform()->SetParent(parent, true);
  piece->transform()->SetLocalEulerAngles(Vector3(0.0f));
  piece->transform()->SetLocalScale(Vector3(1.0f));
}

void SliceHandler::AddCollider(GameObject* piece, const char* tag) {
  piece->tag = tag;
  auto* collider = piece->AddComponent<engine::MeshCollider>();
  collider->convex = true;
}

void SliceHandler::Present(GameObject* upper) {
  engine::Ref<SliceHandler> self(this);
  engine::Ref<GameObject> piece(upper);
  const Vector3 at = upper->transform()->position();
  // Each tween starts when the one before it ends. If the piece is destroyed on the way the chain
  // stops there, and OnSliceShown is not raised.
  engine::Tween::MoveZ(upper, at.z - PresentBackBy, PresentBackSeconds).SetOnComplete([self, piece, at] {
    if (!piece) return;
    engine::Tween::MoveY(piece.Get(), at.y + PresentUpBy, PresentUpSeconds).SetOnComplete([self, piece] {
      if (!piece) return;
      engine::Tween::RotateAroundWorld(piece.Get(), Vector3(0, 1, 0), PresentTurnDegrees, PresentTurnSeconds)
          .SetOnComplete([self] {
            if (!self) return;
            self->_cutCount = 0;
            self->OnSliceShown.Raise();
          });
    });
  });
}
