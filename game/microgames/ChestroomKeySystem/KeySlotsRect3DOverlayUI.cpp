/*
 * Shows the held keys in a row of slots and flies one shared moving key into them. Both PlaceKey
 * overloads of the row work out a start point and meet in FlyFrom, which picks the slot and lets
 * it run the tween. On landing the moving key is hidden, then the caller's completion runs, then
 * the slot lights up. The slots are collected in OnBeforeOpen, so before the first opening there
 * is none to fly to.
 */
#include "game/microgames/ChestroomKeySystem/KeySlotsRect3DOverlayUI.h"

#include <algorithm>

#include "game/framework/gamedata/GameDataManager.h"
#include "game/framework/managers/GameManager.h"
#include "game/framework/managers/UIManager.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

using GameData::GameDataManager;

void KeySlot::ActivateKey() {
  if (_activeKey) _activeKey->SetActive(true);
}
void KeySlot::DeActivateKey() {
  if (_activeKey) _activeKey->SetActive(false);
}

// ---- a slot ----

KeySlot* KeySlotRect3DOverlayUIElement::Slot() {
  if (!_keySlot) _keySlot = gameObject()->GetComponentInChildren<KeySlot>(true);
  return _keySlot.Get();
}

void KeySlotRect3DOverlayUIElement::ActivateKey() {
  if (auto* slot = Slot()) slot->ActivateKey();
}
void KeySlotRect3DOverlayUIElement::DeActivateKey() {
  if (auto* slot = Slot()) slot->DeActivateKey();
}

void KeySlotRect3DOverlayUIElement::PlaceKey(engine::GameObject* key, Action onComplete) {
  _moveTween.Cancel(true);
  if (!key) {
    // Without a key there is no flight, but the order is the same as on landing: completion first,
    // then the slot's picture.
    if (onComplete) onComplete();
    ActivateKey();
    return;
  }
  // The slot may be gone when the tween ends, so it is tested before lighting up; the completion
  // runs either way.
  engine::Ref<KeySlotRect3DOverlayUIElement> self(this);
  // The target position is read once, at the start. Unscaled time lets the key land even while the
  // game's time scale is 0.
  auto descr = engine::Tween::Move(key, transform()->position(), FlightSeconds)
                   .SetEase(engine::Ease::InBack)
                   .SetIgnoreTimeScale(true)
                   .SetOnComplete([self, onComplete = std::move(onComplete)] {
                     if (onComplete) onComplete();
                     if (self) self->ActivateKey();
                   });
  _moveTween = LTweenExtension::GetWrapped(descr, key);
}

void KeySlotRect3DOverlayUIElement::SpeedUpForForceClose() {
  if (!_moveTween.HasActiveTween()) return;
  // A flight begun 0.1 s ago has 0.4 s left and is cut to 0.1 s. The check above matters because
  // the id belongs to a running tween.
  engine::Tween::Descr(_moveTween.UniqueId()).SetRemainingTime(ForcedFlightSeconds);
}

// ---- the row ----

void KeySlotsRect3DOverlayUI::CollectSlots() {
  // Rebuilt at each opening. The order in which the children are found becomes the slot index, so
  // it has to match the row's order on screen.
  _keySlots.clear();
  for (auto* slot : gameObject()->GetComponentsInChildren<KeySlotRect3DOverlayUIElement>(true)) _keySlots.emplace_back(slot);
}

void KeySlotsRect3DOverlayUI::OnBeforeOpen(const std::any& parameters) {
  Rect3DOverlayUI::OnBeforeOpen(parameters);
  CollectSlots();
  // With three slots, 2 keys light slots 0 and 1, 5 keys light all three, and a negative count
  // lights none.
  const int shown = std::clamp(GameDataManager::KeyCount(), 0, static_cast<int>(_keySlots.size()));
  for (int i = 0; i < static_cast<int>(_keySlots.size()); ++i) {
    auto* slot = _keySlots[static_cast<std::size_t>(i)].Get();
    if (!slot) continue;
    if (i < shown)
      slot->ActivateKey();
    else
      slot->DeActivateKey();
  }
}

int KeySlotsRect3DOverlayUI::ClampedSlot(int slotIndex) const {
  // std::clamp needs a low bound no greater than the high one, which an empty row would break with
  // 0 and -1. With three slots, index 3 becomes 2 and -1 becomes 0.
  if (_keySlots.empty()) return -1;
  return std::clamp(slotIndex, 0, static_cast<int>(_keySlots.size()) - 1);
}

void KeySlotsRect3DOverlayUI::FlyFrom(int slotIndex, const engine::Vector3& worldPosition, Action onComplete) {
  const int index = ClampedSlot(slotIndex);
  auto* slot = index < 0 ? nullptr : _keySlots[static_cast<std::size_t>(index)].Get();
  auto* moving = _movingKey.Get();
  if (!slot) {
    // No slot to fly to: the key is still won.
    if (onComplete) onComplete();
    return;
  }
  if (moving) {
    // Placed before it is shown, so it does not appear where the last flight ended.
    moving->SetPosition(worldPosition);
    moving->gameObject()->SetActive(true);
  }
  engine::Ref<engine::Transform> key(moving);
  // A missing moving key is passed on as null, so the slot completes at once instead of flying.
  slot->PlaceKey(moving ? moving->gameObject() : nullptr, [key, onComplete = std::move(onComplete)] {
    if (key) key->gameObject()->SetActive(false);
    if (onComplete) onComplete();
  });
}

void KeySlotsRect3DOverlayUI::PlaceKey(int slotIndex, engine::GameObject* keyObject, Action onComplete) {
  // With no key object the flight starts from where the moving key stands. The zero vector stands
  // in when that is missing too, and then FlyFrom does not use the position.
  const engine::Vector3 from = keyObject ? keyObject->transform()->position()
                                         : (_movingKey ? _movingKey->position() : engine::Vector3(0.0f));
  FlyFrom(slotIndex, from, std::move(onComplete));
}

void KeySlotsRect3DOverlayUI::PlaceKey(int slotIndex, const engine::Vector3& screenPosition, const engine::Quaternion&,
                                       Action onComplete) {
  auto* screens = Managers::GameManager::UIManager();
  auto* handler = screens ? screens->_floating3DItemOverlayUIsHandler.Get() : nullptr;
  // The slots are in world space, so the screen point is converted first; without a handler its
  // numbers are taken as a world position. The rotation is not used.
  const engine::Vector3 from = handler ? handler->ScreenPointToOverlayUIPoint(screenPosition) : screenPosition;
  FlyFrom(slotIndex, from, std::move(onComplete));
}

void KeySlotsRect3DOverlayUI::SpeedUpForForceClose(int slotIndex) {
  // Clamped as in FlyFrom, so the same index reaches the slot the key is flying to.
  const int index = ClampedSlot(slotIndex);
  if (index < 0) return;
  if (auto* slot = _keySlots[static_cast<std::size_t>(index)].Get()) slot->SpeedUpForForceClose();
}

void KeySlotsRect3DOverlayUI::CancelFlights() {
  for (const auto& slot : _keySlots)
    if (slot) slot->CancelMove();
  // The dropped completions would have hidden the moving key, so it is hidden here.
  if (_movingKey) _movingKey->gameObject()->SetActive(false);
}

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
