#pragma once
// The two touch sources of the watch inspection, both with multi-touch support: a finger
// that takes over from a lifted one drives on, with no select of its own.
//   FakeWatch_InputController: the scrub area; raises each drag's movement in pixels.
//   FakeWatch_RatioInputController: a virtual joystick whose centre sits where the last ratio
//   left it; raises the finger's offset from the centre over the radius, per axis.
#include "game/framework/input/DragRelayInput.h"
#include "game/framework/input/PlayerInputBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

namespace MiniGames::FakeWatch {

using MiniGameSystem::Input::PointerData;

class FakeWatch_InputController : public MiniGameSystem::Input::DragRelayInput<FakeWatch_InputController> {};

class FakeWatch_RatioInputController : public MiniGameSystem::Input::PlayerInputBase {
 public:
  // The radius is a quarter of the screen width.
  FakeWatch_RatioInputController();

  engine::Event<const engine::Vector2&> OnDragging;  // declared, never raised
  engine::Event<const engine::Vector2&> DragRotate;
  engine::Event<> OnRelease;
  engine::Event<> OnSelected;

  engine::Vector2 currentDeltaRatio{0.0f};
  engine::Vector2 lastDeltaRatio{0.0f};

  void SetInitialRatio(const engine::Vector2& ratio) { lastDeltaRatio = ratio; }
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
  engine::Vector2 _dpadCenter{0.0f};
  float _dpadRadius = 0;
  engine::Vector2 _currentClickPosition{0.0f};
  float _currentDistance = 0;
};

}  // namespace MiniGames::FakeWatch
