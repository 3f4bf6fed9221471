#pragma once
// The floating d-pad on its own input area: a press sets its centre under the finger; a drag
// reports the finger's offset from the centre as a ratio of the radius (a fifth of the screen
// width), each axis within [-1, 1], the centre following a finger that goes beyond the radius;
// a release re-centres it and reports zero.
#include "game/framework/input/PlayerInputBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

namespace MiniGames::FakeJewel {

using MiniGameSystem::Input::PointerData;

class FakeJewel_InputManager : public MiniGameSystem::Input::PlayerInputBase {
 public:
  FakeJewel_InputManager();

  engine::OwnedEvent<FakeJewel_InputManager, const engine::Vector3&> OnSelected;  // the finger's frame delta
  engine::OwnedEvent<FakeJewel_InputManager, const engine::Vector3&> OnDragging;  // the d-pad ratio
  engine::OwnedEvent<FakeJewel_InputManager> OnRelease;
  engine::Vector2 currentDeltaRatio{0.0f};

  void OnEnable() override;

  const engine::Vector2& Centre() const { return _dpadCenter; }
  float Radius() const { return _dpadRadius; }

 protected:
  void OnMultitouchOtherFingersDragged(const PointerData&) override {}
  void OnObjectDragged(const PointerData& data) override;
  void OnObjectSelected(const PointerData& data) override;
  void OnObjectReleased(const PointerData& data) override;
  void OnFingerChanged(const PointerData&, int) override {}
  void InitOnActivate() override {}

 private:
  engine::Vector2 _dpadCenter{0.0f};
  float _dpadRadius = 0;
  engine::Vector2 _currentClickPosition{0.0f};
  float _currentDistance = 0;
};

}  // namespace MiniGames::FakeJewel
