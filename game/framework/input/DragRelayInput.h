#pragma once
// A touch source that relays its object's drags (the pointer's movement in pixels), selects and
// releases, with multi-touch support: a finger that takes over from a lifted one drives on,
// with no select of its own. Self is the game's own source type, one per game.
#include "game/framework/input/PlayerInputBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

namespace MiniGameSystem::Input {

template <class Self>
class DragRelayInput : public PlayerInputBase {
 public:
  engine::OwnedEvent<DragRelayInput, const engine::Vector2&> OnDragging;  // pointer delta
  engine::OwnedEvent<DragRelayInput> OnRelease;
  engine::OwnedEvent<DragRelayInput> OnSelected;

 protected:
  void OnMultitouchOtherFingersDragged(const PointerData&) override {}
  void OnObjectDragged(const PointerData& data) override { OnDragging.Raise(data.delta); }
  void OnObjectSelected(const PointerData&) override { OnSelected.Raise(); }
  void OnObjectReleased(const PointerData&) override { OnRelease.Raise(); }
  void OnFingerChanged(const PointerData&, int) override {}
  void InitOnActivate() override { MultiTouchSupport = true; }
};

}  // namespace MiniGameSystem::Input
