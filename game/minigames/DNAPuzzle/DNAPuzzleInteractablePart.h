#pragma once
// One DNA piece: dragged on the tablet within its bounds, released into the nearest empty slot
// it touches (the first touched on a tie) or sent home. In the slot of its own type it is
// locked at once, a right stage; in another it turns red and pulses, a wrong stage, until it
// is taken again.
#include <vector>

#include "game/framework/input/GenericInputHandler.h"
#include "game/minigames/DNAPuzzle/DNAPuzzleSlotBehaviour.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/ScopedConnections.h"

namespace MiniGames::DNAPuzzle_Minigame::DNAPuzzleScripts {

using MiniGameSystem::Input::PointerData;

class DNAPuzzleInteractablePart : public engine::Behaviour {
 public:
  static constexpr float DragStep = 0.01f;  // local units a pixel
  static constexpr float MoveSeconds = 0.2f;
  static constexpr float StrokeHomeScale = 0.1f, StrokeHomeSeconds = 0.1f;
  static constexpr float PulseFactor = 1.1f, PulseSeconds = 0.4f;
  static constexpr float DisposeSeconds = 0.2f;
  static constexpr float WrongSlotIntensity = 0.88f, WrongSlotSharpness = 0.33f;

  DNAPuzzleInteractablePart() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<DNAPuzzleInteractablePart, bool> OnStageComplete;
  engine::OwnedEvent<DNAPuzzleInteractablePart> OnPlacedCorrectly;

  DNAPuzzleScripts::SlotType SlotType = DNAPuzzleScripts::SlotType::Slot1;
  engine::Ref<engine::SpriteRenderer> _strokeSprite;
  float _lerpMultiplier = 0, _minX = 0, _maxX = 0, _minY = 0, _maxY = 0;
  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _genericInputHandler;

  void Initialize();
  void Enable() { _isEnabled = true; }
  // Off for good with the finished puzzle: no input, a piece not placed shrinks away.
  void Dispose();

  void OnSelect(const PointerData& pointer);
  void OnDrag(const PointerData& pointer);
  void OnRelease(const PointerData& pointer);
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

  bool IsEnabled() const { return _isEnabled; }
  bool IsDragging() const { return _isDragging; }
  bool Placed() const { return _placed; }
  const engine::Vector3& Home() const { return _initPos; }
  DNAPuzzleSlotBehaviour* TargetSlot() const { return _targetSlotToSnap.Get(); }
  const std::vector<engine::Ref<DNAPuzzleSlotBehaviour>>& InteractedSlots() const { return _interactedSlots; }

 private:
  void SnapCheck();
  void GoHome();
  void ClearTouch() {
    _interactedSlots.clear();
    _isDragging = false;
  }
  void CancelTweens();

  bool _isEnabled = false;
  bool _isDragging = false;
  bool _placed = false;
  engine::Vector3 _initPos{0.0f};
  engine::Ref<DNAPuzzleSlotBehaviour> _targetSlotToSnap;
  std::vector<engine::Ref<DNAPuzzleSlotBehaviour>> _interactedSlots;
  engine::ScopedConnections _input;
};

}  // namespace MiniGames::DNAPuzzle_Minigame::DNAPuzzleScripts
