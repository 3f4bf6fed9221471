#pragma once
// The root of a level template, and its character in an officer's dress with the items to
// check.
#include <vector>

#include "game/minigames/FakeCop/ItemToCheck.h"
#include "platform/engine/Component.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::FakeCop_Minigame::FakeCopScripts {

class CharacterToCheck : public engine::Behaviour {
 public:
  CharacterToCheck() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Animator> _characterAnimator;  // "CopOutro"
  engine::Ref<engine::Animator> _bubbleAnimator;     // "BubbleClose"
  std::vector<engine::Ref<ItemToCheck>> _itemToChecks;

  const std::vector<engine::Ref<ItemToCheck>>& ItemToChecks() const { return _itemToChecks; }

  void FinishAnim() {
    if (_characterAnimator) _characterAnimator->SetTrigger("CopOutro");
    if (_bubbleAnimator) _bubbleAnimator->SetTrigger("BubbleClose");
  }
};

class Level : public engine::Behaviour {
 public:
  Level() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<CharacterToCheck> _characterToCheck;

  CharacterToCheck* GetCharacterToCheck() const { return _characterToCheck.Get(); }
};

}  // namespace MiniGames::FakeCop_Minigame::FakeCopScripts
