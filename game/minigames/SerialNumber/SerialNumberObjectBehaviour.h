#pragma once
// The customer's object (a shoe) with its printed serial: it grows in, turns under the
// finger's drags (a torque only on physics steps that follow a fresh drag of 2 pixels or
// more, still as soon as the finger rests), rises for the decision, and is thrown back at the
// customer or taken away. Its loose parts are held by fixed joints and stay kinematic except
// while it is handled.
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/input/PointerHandlers.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGames::SerialNumber_Minigame::SerialNumberScripts {

class SerialNumberObjectBehaviour : public engine::Behaviour,
                                    public engine::IPointerDownHandler,
                                    public engine::IDragHandler,
                                    public engine::IEndDragHandler {
 public:
  static constexpr float OpenSeconds = 0.2f;
  static constexpr float RiseY = 7.55f;
  static constexpr float RiseSeconds = 0.2f;
  static constexpr float TakeDistance = 10;
  static constexpr float TakeSeconds = 0.4f;
  static constexpr float FreshDragPixels = 2;

  SerialNumberObjectBehaviour() { SetFrameCallbacks(engine::CallbackFixedUpdate); }

  // Raised at the first drag of the run.
  engine::OwnedEvent<SerialNumberObjectBehaviour> OnDragged;

  engine::Ref<engine::Rigidbody> _rigidbody;
  float _rotateSpeed = 0;
  float _forceAmount = 0;
  engine::Ref<engine::TextLabel3D> _serialNumber;
  engine::Ref<engine::Transform> _targetTransform;
  std::vector<engine::Ref<engine::Rigidbody>> _joints;
  bool IsFake = false;
  bool _finished = false;  // no code reads or writes it

  void PreInit(const std::string& serial);
  void OpenObject(std::function<void()> onOpened);
  void ThrowToCustomer();
  void TakeShoe();
  void Dispose(std::function<void()> onRised);

  bool IsEnabled() const { return _isEnabled; }
  bool IsDragging() const { return _isDragging; }

  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override;
  void OnEndDrag(const engine::PointerEventData& data) override;
  void FixedUpdate() override;

 private:
  void SetJointsKinematic(bool kinematic);

  bool _isEnabled = false;
  bool _isTutorialEnded = false;
  bool _isDragging = false;
  engine::Vector3 _initScale{1.0f};
  float _lastDeltaX = 0, _lastDeltaY = 0, _deltaX = 0, _deltaY = 0;
};

}  // namespace MiniGames::SerialNumber_Minigame::SerialNumberScripts
