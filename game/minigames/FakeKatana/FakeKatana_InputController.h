#pragma once
// The katana's pointer input, with multi-touch support: a press and a release as they come,
// and each drag as a directional ratio along the upper half of the unit circle, x being the
// finger's horizontal distance from the screen centre over a third of the screen width.
#include "game/framework/input/PlayerInputBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

namespace MiniGames::FakeKatana {

using MiniGameSystem::Input::PointerData;

enum class SwipeMode { Normal = 0, Swipe = 1 };

class FakeKatana_InputController : public MiniGameSystem::Input::PlayerInputBase {
 public:
  // The radius is a third of the screen width.
  FakeKatana_InputController();

  engine::OwnedEvent<FakeKatana_InputController, const engine::Vector2&, SwipeMode> OnDragging;
  engine::OwnedEvent<FakeKatana_InputController> OnRelease;
  engine::OwnedEvent<FakeKatana_InputController> OnSelected;

  void Start() override;

  // The ratio of a pointer x: x = clamp((x - centre) / radius, -1, 1), y = sqrt(1 - x^2).
  engine::Vector2 Ratio(float pointerX) const;
  const engine::Vector2& DpadCenter() const { return _dpadCenter; }
  float DpadRadius() const { return _dpadRadius; }

 protected:
  void OnMultitouchOtherFingersDragged(const PointerData&) override {}
  void OnObjectDragged(const PointerData& data) override;
  void OnObjectSelected(const PointerData& data) override;
  void OnObjectReleased(const PointerData&) override { OnRelease.Raise(); }
  void OnFingerChanged(const PointerData&, int) override {}
  void InitOnActivate() override { MultiTouchSupport = true; }

 private:
  engine::Vector2 _dpadCenter{0.0f};
  float _dpadRadius = 0;
  engine::Vector2 _pressPosition{0.0f};
};

}  // namespace MiniGames::FakeKatana
