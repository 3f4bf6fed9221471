#pragma once
// One slot of the tablet: open (its collider on) while empty; once it holds the piece of its
// own type its emptiness never changes again.
#include "game/minigames/DNAPuzzle/SlotType.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/Renderer.h"

namespace MiniGames::DNAPuzzle_Minigame::DNAPuzzleScripts {

class DNAPuzzleSlotBehaviour : public engine::Behaviour {
 public:
  static constexpr float VanishSeconds = 0.2f;

  DNAPuzzleSlotBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  DNAPuzzleScripts::SlotType SlotType = DNAPuzzleScripts::SlotType::Slot1;
  engine::Ref<engine::Collider> _collider;
  engine::Ref<engine::SpriteRenderer> _dashLine;
  bool IsSlotEmpty = true;
  bool IsFilledwCorrect = false;

  void SetEmptiness(bool isEmpty) {
    if (IsFilledwCorrect) return;
    IsSlotEmpty = isEmpty;
    if (_collider) _collider->SetEnabled(isEmpty);
  }
  // The outline fades away with the finished puzzle.
  void Vanish();
};

}  // namespace MiniGames::DNAPuzzle_Minigame::DNAPuzzleScripts
