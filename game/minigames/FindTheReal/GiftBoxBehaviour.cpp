/*
 * Moves a box's item between its resting place and a fixed display point, with an animator trigger
 * for the lid and tweens for the item. Awake records the resting pose that PutBack returns to, so
 * _watch has to be assigned before then. Both moves report through a callback, which runs at once
 * when there is no item.
 */
#include "game/minigames/FindTheReal/GiftBoxBehaviour.h"

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FindTheReal_Minigame::FindTheRealScripts {

using MiniGameSystem::Managers::VibrationManager;

void GiftBoxBehaviour::Awake() {
  if (!_watch) return;
  _initialPosition = _watch->transform()->position();
  _initialRotation = _watch->transform()->eulerAngles();
}

void GiftBoxBehaviour::OnPointerClick(const engine::PointerEventData&) {
  VibrationManager::TransientVibration(1.0f, 0.75f);
  if (!OnSelected.Empty()) OnSelected.Raise(this);
}

void GiftBoxBehaviour::TakeOut(std::function<void()> onCompleted) {
  SetTrigger("Open");
  if (!_watch) {
    if (onCompleted) onCompleted();
    return;
  }
  engine::GameObject* item = _watch.Get();
  engine::Ref<engine::GameObject> watch(item);
  engine::Tween::Move(item, DisplayPoint, ShowSeconds).SetDelay(OpenDelay);
  // The turn ends at 0.9 + 0.5 = 1.4 s, together with the move, and carries the completion for
  // both. The callback runs as the wiggle starts, not after it.
  engine::Tween::Rotate(item, DisplayAngles, ShowSeconds).SetDelay(OpenDelay).SetOnComplete([watch, onCompleted = std::move(onCompleted)] {
    if (!watch) return;
    engine::Tween::Rotate(watch.Get(), WiggleAngles, WiggleSeconds).SetLoopPingPong(WiggleLoops);
    if (onCompleted) onCompleted();
  });
}

void GiftBoxBehaviour::PutBack(std::function<void()> onCompleted) {
  if (!_watch) {
    SetTrigger("Close");
    if (onCompleted) onCompleted();
    return;
  }
  // The lid closes only after the item is back, 1.1 + 0.5 = 1.6 s later, and the box may be gone
  // by then.
  engine::Ref<GiftBoxBehaviour> self(this);
  engine::GameObject* item = _watch.Get();
  engine::Tween::Move(item, _initialPosition, ShowSeconds).SetDelay(PutBackDelay);
  engine::Tween::Rotate(item, _initialRotation, ShowSeconds).SetDelay(PutBackDelay).SetOnComplete([self, onCompleted = std::move(onCompleted)] {
    if (!self) return;
    self->SetTrigger("Close");
    if (onCompleted) onCompleted();
  });
}

}  // namespace MiniGames::FindTheReal_Minigame::FindTheRealScripts
