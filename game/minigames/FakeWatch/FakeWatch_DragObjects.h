#pragma once
// A watch part dragged on the plane z = -3.5 (x within [-1.5, 1.5], y within [1, 6]). Released
// closer than _distanceToAccept to its place, it settles there (local 0 in 0.75 s, then the
// success haptic); otherwise it returns to its start with the refusal haptic.
#include "game/framework/input/PlayerInputBase.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace MiniGames::FakeWatch {

using MiniGameSystem::Input::PointerData;

// A part's place on the watch. Its ghost operations do nothing.
class FakeWatch_ObjectPlace : public engine::Behaviour {
 public:
  FakeWatch_ObjectPlace() { SetFrameCallbacks(engine::CallbackNone); }
  engine::Ref<engine::Transform> correctPoint;
  void ShowGhost() {}
  void HideGhost() {}
  void Place() {}
};

class FakeWatch_DragObjects : public MiniGameSystem::Input::PlayerInputBase {
 public:
  static constexpr float PlaneZ = -3.5f;
  static constexpr float MinX = -1.5f, MaxX = 1.5f, MinY = 1.0f, MaxY = 6.0f;
  static constexpr float SettleSeconds = 0.75f;
  static constexpr float RotationFactor = 7;

  FakeWatch_DragObjects() { SetFrameCallbacks(engine::CallbackUpdate); }

  engine::Ref<FakeWatch_ObjectPlace> _place;
  engine::Ref<engine::Collider> _touchArea;
  float _distanceToAccept = 0.35f;
  float _smoothDampTime = 0.15f;
  bool enableInput = false;

  engine::Event<> PlacedCorrectly;

  void Init();
  // Enables the part's touch area.
  void EnableControl();
  void Update() override;

  float DistanceToPlace() const { return _distanceToPlace; }
  const engine::Vector3& TargetPosition() const { return _targetMovementPosition; }

 protected:
  void OnMultitouchOtherFingersDragged(const PointerData&) override {}
  void OnObjectDragged(const PointerData& data) override;
  void OnObjectSelected(const PointerData& data) override;
  void OnObjectReleased(const PointerData& data) override;
  void OnFingerChanged(const PointerData&, int) override {}
  void InitOnActivate() override {}

 private:
  void ComputeTarget(const engine::Vector2& screenPoint);

  engine::Vector3 _selectRotation{0.0f}, _initialRotation{0.0f}, _targetRotation{0.0f};
  engine::Vector3 _initialPosition{0.0f}, _targetMovementPosition{0.0f}, _calculatedPosition{0.0f};
  engine::Vector3 _velocity{0.0f};
  float _distanceToPlace = 0;
};

}  // namespace MiniGames::FakeWatch
