#pragma once
// One coin: while it is the coin in play and not locked, a press lifts it towards the finger,
// a drag makes it follow in the plane z = _offsetZ within its bounds, and a release sends it
// back. Once its height is within _distance of the mouth's (whatever the distance to the
// side) it locks, moves to the mouth and reports it is there.
#include <vector>

#include "game/framework/input/PlayerInputBase.h"
#include "game/framework/tween/TweenWrapper.h"
#include "game/minigames/GoldenBite/Falsity.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Event.h"
#include "platform/engine/Transform.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::GoldenBite_Minigame::GoldenBiteScripts {

class GoldenBiteCoinController : public MiniGameSystem::Input::PlayerInputBase {
 public:
  static constexpr float LiftTurnSeconds = 0.15f;
  static constexpr float LiftMoveSeconds = 0.1f;
  static constexpr float ReturnSeconds = 0.15f;
  static constexpr float SnapSeconds = 0.2f;
  static constexpr float SortMoveSeconds = 0.2f;
  static constexpr float SortTurnSeconds = 0.15f;

  // Set when the class is first used and at every coin's activation; the first snap of a run
  // clears it and hides the tutorial hand.
  static inline bool _isTutorialOpen = true;

  GoldenBiteCoinController() { SetFrameCallbacks(engine::CallbackUpdate); }

  engine::Event<GoldenBiteCoinController*> OnBitePosition;
  engine::Ref<engine::Collider> _touchArea;
  engine::Ref<engine::Animator> _animator;  // "Real", "Fake"
  Falsity _falsity = Falsity::Real;
  engine::Ref<engine::Transform> _coin;
  engine::Vector3 _selectedRotation{0.0f};
  engine::Ref<engine::Transform> _bitePosition;
  float _offsetZ = 0;
  float _dragSpeed = 10;
  float _distance = 0.3f;
  float _yMaxClamp = 0;
  float _xMinClamp = 0;
  float _xMaxClamp = 0;
  float _yMinClamp = 0;

  engine::Vector3 _startPosition{0.0f};
  engine::Vector3 _startRotation{0.0f};
  float _targetZ = 0;
  engine::Vector3 _targetPosition{0.0f};

  Falsity GetFalsity() const { return _falsity; }
  bool IsLocked() const { return _isLocked; }
  bool IsDragging() const { return _isDragging; }
  engine::Camera* Cam() const;

  void CalculatePosition(const MiniGameSystem::Input::PointerData& data);
  void CheckIfOnTarget();
  void TwistAnim();
  // Sends the coin to the first free slot (removed from the list), then the callback.
  void MoveTargetPosition(std::vector<engine::Ref<engine::Transform>>& slots, std::function<void()> callback);
  void InputsSetActive(bool on);
  void Dispose();

  void Update() override;

 protected:
  void OnMultitouchOtherFingersDragged(const MiniGameSystem::Input::PointerData&) override {}
  void OnObjectDragged(const MiniGameSystem::Input::PointerData& data) override;
  void OnObjectSelected(const MiniGameSystem::Input::PointerData& data) override;
  void OnObjectReleased(const MiniGameSystem::Input::PointerData& data) override;
  void OnFingerChanged(const MiniGameSystem::Input::PointerData&, int) override {}
  void InitOnActivate() override;

 private:
  bool _isDragging = false;
  bool _isLocked = false;
  MiniGameSystem::TweenWrapper _moveTween;
};

}  // namespace MiniGames::GoldenBite_Minigame::GoldenBiteScripts
