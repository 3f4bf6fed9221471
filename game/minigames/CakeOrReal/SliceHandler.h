#pragma once
// The knife's cutter: cuts an object's part by the plane through CutPlane (its position a
// point of the plane, its right vector the normal). The lower piece becomes the part that the
// knife cuts next; the upper piece of a second cut is presented (back 1, up 3, turned 60°),
// then the count starts again and OnSliceShown is raised.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Transform.h"

namespace MiniGames::CakeOrReal_Minigame::CakeOrRealScripts {
class CakeOrRealObjectBehaviour;
}

class SliceHandler : public engine::Behaviour {
 public:
  static constexpr const char* SliceableTag = "Sliceable";
  static constexpr const char* CutOffTag = "Finish";
  static constexpr float PresentBackBy = 1, PresentBackSeconds = 0.3f;
  static constexpr float PresentUpBy = 3, PresentUpSeconds = 0.5f;
  static constexpr float PresentTurnDegrees = 60, PresentTurnSeconds = 0.2f;

  SliceHandler() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<SliceHandler> OnSliceShown;
  std::shared_ptr<engine::Material> CrossMaterial;
  engine::Ref<engine::Transform> CutPlane;

  // Cuts the part of the object; nothing when the plane misses it or it has no mesh.
  void Slice(engine::GameObject* part, MiniGames::CakeOrReal_Minigame::CakeOrRealScripts::CakeOrRealObjectBehaviour* object);
  void ResetCounter() { _cutCount = 0; }
  int CutCount() const { return _cutCount; }

 private:
  // The piece as a child of the part's parent, placed where it is, local Euler 0 and scale 1.
  static void AddHullComponents(engine::GameObject* piece, engine::Transform* parent);
  static void AddCollider(engine::GameObject* piece, const char* tag);
  void Present(engine::GameObject* upper);

  int _cutCount = 0;
};
