#pragma once
// A bone under the finger: taken, it turns toward its ghost's rotation and follows the finger
// on the plane just before the ghost; at its place it locks when its supporters are placed, or
// drops and can be taken again 0.4 s later; released, it falls.
#include "game/framework/input/PlayerInputBase.h"
#include "game/framework/tween/TweenWrapper.h"
#include "game/minigames/SkeletonExpert/SkeletonExpertPieceBehaviour.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Event.h"
#include "platform/engine/Rigidbody.h"

namespace MiniGames::SkeletonExpert_Minigame::SkeletonExpertScripts {

using MiniGameSystem::Input::PointerData;

class SkeletonExpertPieceController : public MiniGameSystem::Input::PlayerInputBase {
 public:
  static constexpr float TurnSeconds = 0.5f, PickSeconds = 0.15f;
  static constexpr float SnapTurnSeconds = 0.1f, SnapSeconds = 0.15f;
  static constexpr float WobbleDegrees = 2, WobbleSeconds = 0.1f;
  static constexpr float ResetDelay = 0.4f;

  SkeletonExpertPieceController() { SetFrameCallbacks(engine::CallbackUpdate); }

  engine::OwnedEvent<SkeletonExpertPieceController> PiecePlaced;

  engine::Ref<engine::Rigidbody> _rigidbody;
  engine::Ref<SkeletonExpertPieceBehaviour> _pieceBehaviour;
  float _offsetZ = 0, _dragSpeed = 0, _xMinClamp = 0, _xMaxClamp = 0, _yMinClamp = 0, _yMaxClamp = 0;

  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  engine::Camera* Cam() const;
  bool IsDragged() const { return _isDragged; }
  bool IsLocked() const { return _isLocked; }
  bool IsSelected() const { return _isSelected; }
  const engine::Vector3& TargetPosition() const { return _targetPosition; }
  float TargetZ() const { return _targetZ; }

 protected:
  void OnMultitouchOtherFingersDragged(const PointerData&) override {}
  void OnObjectDragged(const PointerData& data) override;
  void OnObjectSelected(const PointerData& data) override;
  void OnObjectReleased(const PointerData& data) override;
  void OnFingerChanged(const PointerData&, int) override {}
  void InitOnActivate() override;

 private:
  void CalculatePosition(const PointerData& data);
  void CheckIfOnTarget();
  void SetPosition();
  void PieceOnTarget(bool supported);
  void Reset();

  engine::Vector3 _selectedRotation{0.0f};
  float _targetZ = 0;
  engine::Vector3 _targetPosition{0.0f};
  MiniGameSystem::TweenWrapper _moveTween;
  bool _isDragged = false;
  bool _isLocked = false;
  bool _isSelected = false;
};

}  // namespace MiniGames::SkeletonExpert_Minigame::SkeletonExpertScripts
