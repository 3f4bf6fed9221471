#pragma once
// The tape's pointer input: the tracked finger's press, drags and release; multi-touch is
// always on, other fingers and finger changes are ignored.
#include "game/framework/input/PlayerInputBase.h"
#include "platform/engine/Event.h"

namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts {

class Measure_InputController : public MiniGameSystem::Input::PlayerInputBase {
 public:
  using PointerData = MiniGameSystem::Input::PointerData;

  engine::OwnedEvent<Measure_InputController, const PointerData&> OnSelected;
  engine::OwnedEvent<Measure_InputController, const PointerData&> OnDragging;
  engine::OwnedEvent<Measure_InputController> OnRelease;

 protected:
  void OnMultitouchOtherFingersDragged(const PointerData&) override {}
  void OnObjectDragged(const PointerData& data) override { OnDragging.Raise(data); }
  void OnObjectSelected(const PointerData& data) override { OnSelected.Raise(data); }
  void OnObjectReleased(const PointerData&) override { OnRelease.Raise(); }
  void OnFingerChanged(const PointerData&, int) override {}
  void InitOnActivate() override { MultiTouchSupport = true; }
};

}  // namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts
