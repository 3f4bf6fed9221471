#pragma once
// A loose part of the jewel, dragged on the plane z = -2 (x within [-2.6, 2.6], y within
// [1.6, 6]). Released nearer than _distanceToAccept to its place it settles there (local 0
// in 0.75 s, then the success haptic and PlacedCorrectly); otherwise it goes back to where it
// started with a transient haptic.
#include "game/framework/input/PlayerInputBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace MiniGames::FakeJewel {

using MiniGameSystem::Input::PointerData;

// A part's place: its ghost previews it while a part is held.
class FakeJewel_ObjectPlace : public engine::Behaviour {
 public:
  FakeJewel_ObjectPlace() { SetFrameCallbacks(engine::CallbackNone); }
  engine::Ref<engine::GameObject> _ghost;
  engine::Ref<engine::Transform> correctTransform;
};

class FakeJewel_DragObject : public MiniGameSystem::Input::PlayerInputBase {
 public:
  static constexpr float _leftClamp = -2.6f, _rightClamp = 2.6f;
  static constexpr float _downClamp = 1.6f, _upClamp = 6.0f;
  static constexpr float _targetZ = -2.0f;
  static constexpr float SelectTilt = 45;
  static constexpr float SettleSeconds = 0.75f;
  static constexpr float RotationFactor = 10;
  static constexpr float RefusalIntensity = 0.8f, RefusalSharpness = 0.2f;

  FakeJewel_DragObject() { SetFrameCallbacks(engine::CallbackUpdate); }

  engine::Ref<FakeJewel_ObjectPlace> _place;
  float _distanceToAccept = 0;
  bool enableInput = false;
  float _smoothDampTime = 0.075f;

  engine::OwnedEvent<FakeJewel_DragObject> PlacedCorrectly;

  void Init();
  void Update() override;

  float DistanceToPlace() const { return _distanceToPlace; }
  const engine::Vector3& TargetMovementPosition() const { return _targetMovementPosition; }
  const engine::Vector3& InitialPosition() const { return _initialPosition; }

 protected:
  void OnMultitouchOtherFingersDragged(const PointerData&) override {}
  void OnObjectDragged(const PointerData& data) override;
  void OnObjectSelected(const PointerData& data) override;
  void OnObjectReleased(const PointerData& data) override;
  void OnFingerChanged(const PointerData&, int) override {}
  void InitOnActivate() override {}

 private:
  void ComputeDragPoint(const engine::Vector2& screenPoint);
  void ShowGhost(bool shown);

  engine::Vector3 _selectRotation{0.0f}, _initialRotation{0.0f}, _targetRotation{0.0f};
  engine::Vector3 _calculatedPosition{0.0f}, _targetMovementPosition{0.0f}, _initialPosition{0.0f};
  float _distanceToPlace = 0;
};

}  // namespace MiniGames::FakeJewel
