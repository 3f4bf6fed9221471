#pragma once
// The two touch sources of the antique check, both with multi-touch support (a finger that
// takes over from a lifted one drives on, with no select or release of its own).
//   Fakeantics_InputSimple: the crate's scrub area; raises each drag's movement in pixels.
//   Fakeantics_InputRatio: a virtual stick in screen space whose centre sits where the last
//   deflection left it; raises the finger's offset from the centre over the radius, each axis
//   within -1..1.
#include "game/framework/input/DragRelayInput.h"
#include "game/framework/input/PlayerInputBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

namespace MiniGames::Fakeantics {

using MiniGameSystem::Input::PointerData;

class Fakeantics_InputSimple : public MiniGameSystem::Input::DragRelayInput<Fakeantics_InputSimple> {};

class Fakeantics_InputRatio : public MiniGameSystem::Input::PlayerInputBase {
 public:
  // The radius is a quarter of the screen width.
  Fakeantics_InputRatio();

  engine::OwnedEvent<Fakeantics_InputRatio, const engine::Vector2&> OnDragging;
  engine::OwnedEvent<Fakeantics_InputRatio> OnRelease;
  engine::OwnedEvent<Fakeantics_InputRatio, const engine::Vector2&> OnSelected;

  engine::Vector2 currentDeltaRatio{0.0f};
  engine::Vector2 lastDeltaRatio{0.0f};

  // Unbound: no code calls it.
  void SetInitialRatio(float x, float y) { lastDeltaRatio = engine::Vector2(x, y); }
  const engine::Vector2& DpadCenter() const { return _dpadCenter; }
  float DpadRadius() const { return _dpadRadius; }

 protected:
  void OnMultitouchOtherFingersDragged(const PointerData&) override {}
  void OnObjectDragged(const PointerData& data) override;
  void OnObjectSelected(const PointerData& data) override;
  void OnObjectReleased(const PointerData& data) override;
  void OnFingerChanged(const PointerData&, int) override {}
  void InitOnActivate() override { MultiTouchSupport = true; }

 private:
  engine::Vector2 Deflection(const engine::Vector2& at) const;

  engine::Vector2 _dpadCenter{0.0f};
  float _dpadRadius = 0;
  engine::Vector2 _currentClickPosition{0.0f};
  float _currentDistance = 0;
};

}  // namespace MiniGames::Fakeantics
