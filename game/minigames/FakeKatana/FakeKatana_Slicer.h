#pragma once
// The blade's cutter: cuts an object by the plane through CutPlane (its position a point of
// the plane, its negated up direction the normal). The two pieces take the cut object's
// place under its parent (its local angles, scale 1) and fall apart: the upper piece pushed
// along world right, the lower one along world left, each cuttable again 0.5 s later.
#include <memory>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/PhysicsMaterial.h"
#include "platform/engine/Transform.h"
#include "platform/engine/slice/MeshSlicer.h"

namespace MiniGames::FakeKatana {

class FakeKatana_Slicer : public engine::Behaviour {
 public:
  static constexpr const char* SliceableTag = "Sliceable";
  static constexpr float UpperPush = 100, LowerPush = 50;
  static constexpr float SliceableAgainAfter = 0.5f;

  FakeKatana_Slicer() { SetFrameCallbacks(engine::CallbackNone); }

  std::shared_ptr<engine::PhysicsMaterial> _hullSurface;
  std::shared_ptr<engine::Material> CrossMaterial;
  engine::Ref<engine::Transform> CutPlane;

  // Cuts the object; false, changing nothing, when it has no mesh or the plane misses it.
  bool Slice(engine::GameObject* object);
  // The cut itself; nothing for an object without a mesh or a plane that misses it.
  std::optional<engine::SliceResult> SliceObject(engine::GameObject* object, const std::shared_ptr<engine::Material>& material) const;
  void AddHullComponents(engine::GameObject* piece) const;
  void AddCollider(engine::GameObject* piece) const;

 private:
  void AddBody(engine::GameObject* piece, const engine::Vector3& push) const;
};

}  // namespace MiniGames::FakeKatana
