#pragma once
// The row of key slots: the first KeyCount slots show their key; a won key flies from the
// bubble (or a screen point) into its slot in 0.5 s on unscaled time and lights the slot on
// arrival. Slot indexes and the keys shown are clamped to the slots there are.
#include <functional>
#include <vector>

#include "game/framework/tween/TweenWrapper.h"
#include "game/ui/overlays/Rect3DOverlayUI.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

class KeySlot : public engine::Behaviour {
 public:
  KeySlot() { SetFrameCallbacks(engine::CallbackNone); }
  // Authored: the key picture of a filled slot.
  engine::Ref<engine::GameObject> _activeKey;
  void ActivateKey();
  void DeActivateKey();
  bool IsKeyShown() const { return _activeKey && _activeKey->activeSelf(); }
};

class KeySlotRect3DOverlayUIElement : public UI::Overlays::Rect3DOverlayUIElement {
 public:
  using Action = std::function<void()>;
  static constexpr float FlightSeconds = 0.5f;
  static constexpr float ForcedFlightSeconds = 0.1f;

  void ActivateKey();
  void DeActivateKey();
  // Ends a running move (with its completion), then moves the key here; on arrival the
  // completion, then the slot's key picture.
  void PlaceKey(engine::GameObject* key, Action onComplete);
  // The running move ends 0.1 s from now.
  void SpeedUpForForceClose();
  void CancelMove() { _moveTween.Cancel(false); }
  KeySlot* Slot();
  const TweenWrapper& MoveTween() const { return _moveTween; }

 private:
  engine::Ref<KeySlot> _keySlot;
  TweenWrapper _moveTween;
};

class KeySlotsRect3DOverlayUI : public UI::Overlays::Rect3DOverlayUI {
 public:
  using Action = std::function<void()>;

  // Authored: the key that flies into a slot.
  engine::Ref<engine::Transform> _movingKey;

  // The slot index clamped to the slots; -1 when there is none.
  int ClampedSlot(int slotIndex) const;
  void PlaceKey(int slotIndex, engine::GameObject* keyObject, Action onComplete);
  void PlaceKey(int slotIndex, const engine::Vector3& screenPosition, const engine::Quaternion& rotation, Action onComplete);
  void SpeedUpForForceClose(int slotIndex);
  // Drops the flying keys without their completions.
  void CancelFlights();
  const std::vector<engine::Ref<KeySlotRect3DOverlayUIElement>>& Slots() const { return _keySlots; }

 protected:
  void OnBeforeOpen(const std::any& parameters) override;

 private:
  void CollectSlots();
  void FlyFrom(int slotIndex, const engine::Vector3& worldPosition, Action onComplete);

  std::vector<engine::Ref<KeySlotRect3DOverlayUIElement>> _keySlots;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
