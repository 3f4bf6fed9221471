#pragma once
// A card under the finger. Picked up it rises to the finger's point on a horizontal plane and
// follows it within the drag bounds, so it can be held over the reading zone; brought into the
// slot-entry zone it snaps into the slot, where vertical finger movement swipes it along the
// slot and a leftward move of _changeOutDelta takes it out again. Released, it goes home.
#include <functional>

#include "game/framework/input/PlayerInputBase.h"
#include "game/framework/tween/TweenWrapper.h"
#include "game/minigames/FakeCreditCard/FakeCCardBehaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace MiniGames::FakeCreditCard_Minigame::FakeCreditCardScripts {

class FakeCCardController : public MiniGameSystem::Input::PlayerInputBase {
 public:
  using PointerData = MiniGameSystem::Input::PointerData;

  static constexpr float MAXVibrationValue = 0.7f;
  static constexpr float SnapSeconds = 0.15f;
  static constexpr float OutTurnSeconds = 0.1f;
  static constexpr float HapticSeconds = 99;

  FakeCCardController() { SetFrameCallbacks(engine::CallbackUpdate); }

  engine::Event<> OnReleased;
  engine::Event<> OnSlidePay;
  engine::Event<const PointerData&> OnSwipe;
  engine::Ref<FakeCCardBehaviour> _cardBehaviour;
  engine::Vector3 _triggerChangePosition{0.0f};
  engine::Ref<engine::Transform> _changeSwipePosition;
  engine::Ref<engine::Transform> _outSwipePosition;
  float _changeOutDelta = 120;
  float _changeDistanceX = 0.5f;
  float _changeDistanceZ = 0.5f;
  float _stepValue = 0.01f;
  float _dragSpeed = 12;
  float _offsetY = 0.3f;
  float _xMinClamp = -3, _xMaxClamp = 3, _zMinClamp = -4, _zMaxClamp = 4;
  float _slideMinClamp = 0, _slideMaxClamp = 1;

  bool IsDisabled = false;
  FakeCCardBehaviour* CardBehaviour() const { return _cardBehaviour.Get(); }

  void Update() override;

  // Haptics stopped, the card moves and turns back to its rest placement (then the action).
  void Released(std::function<void()> onComplete);
  void CalculatePosition(const PointerData& data);
  void CheckContinuousHaptic();
  void OnSwipePosition(const PointerData& data);
  void StopController(std::function<void()> onComplete);
  void Reset();

  bool IsOnSwipe() const { return _isOnSwipe; }
  bool IsOnOut() const { return _isOnOut; }
  bool IsSelected() const { return _isSelected; }
  bool CanSlide() const { return _canSlide; }
  const engine::Vector3& TargetPosition() const { return _targetPosition; }
  const engine::Vector3& SwipeTargetPosition() const { return _swipeTargetPos; }
  const engine::Vector3& StartPosition() const { return _startPosition; }
  const engine::Vector2& FirstSwipePosition() const { return _firstSwipePosition; }

 protected:
  void OnMultitouchOtherFingersDragged(const PointerData&) override {}
  void OnObjectDragged(const PointerData& data) override;
  void OnObjectSelected(const PointerData& data) override;
  void OnObjectReleased(const PointerData& data) override;
  void OnFingerChanged(const PointerData&, int) override {}
  void InitOnActivate() override;

 private:
  bool InSlotEntryZone() const;
  void EnterSlot();
  void LeaveSlot();
  void Swipe(const PointerData& data);

  engine::Vector3 _targetPosition{0.0f};
  engine::Vector3 _swipeTargetPos{0.0f};
  engine::Vector3 _startPosition{0.0f};
  engine::Vector3 _startRotation{0.0f};
  engine::Vector3 _refVel{0.0f};
  engine::Vector2 _firstSwipePosition{0.0f};
  bool _isOnSwipe = false;
  bool _isOnOut = true;
  bool _isSelected = false;
  bool _isContinuousHaptic = false;
  bool _canSlide = false;
  MiniGameSystem::TweenWrapper _moveTween;
};

}  // namespace MiniGames::FakeCreditCard_Minigame::FakeCreditCardScripts
