#pragma once
// Input controller for screen elements: the tracked finger's select, drag and release, and
// the pointer entering and leaving the object; multi-touch is always on.
#include "game/framework/input/PlayerInputBase.h"

namespace MiniGameSystem::Input {

class EasyInputManager : public PlayerInputBase,
                         public engine::IPointerEnterHandler,
                         public engine::IPointerExitHandler {
 public:
  engine::OwnedEvent<EasyInputManager, const PointerData&> Selected;
  engine::OwnedEvent<EasyInputManager, const PointerData&> Dragged;
  engine::OwnedEvent<EasyInputManager, const PointerData&> Released;
  engine::OwnedEvent<EasyInputManager, const PointerData&> Entered;
  engine::OwnedEvent<EasyInputManager, const PointerData&> Exited;

  void OnPointerEnter(const PointerData& data) override { Entered.Raise(data); }
  void OnPointerExit(const PointerData& data) override { Exited.Raise(data); }

 protected:
  void OnMultitouchOtherFingersDragged(const PointerData&) override {}
  void OnObjectDragged(const PointerData& data) override { Dragged.Raise(data); }
  void OnObjectSelected(const PointerData& data) override { Selected.Raise(data); }
  void OnObjectReleased(const PointerData& data) override { Released.Raise(data); }
  void OnFingerChanged(const PointerData&, int) override {}
  void InitOnActivate() override { MultiTouchSupport = true; }
};

}  // namespace MiniGameSystem::Input
