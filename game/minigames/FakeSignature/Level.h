#pragma once
// The root of a level template: its objects in scraping order and its character.
#include <vector>

#include "game/minigames/FakeSignature/ObjectToControl.h"
#include "platform/engine/Component.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::FakeSignature_Minigame::FakeSignatureScripts {

class Level : public engine::Behaviour {
 public:
  Level() { SetFrameCallbacks(engine::CallbackNone); }

  std::vector<engine::Ref<ObjectToControl>> _objectToControls;
  engine::Ref<engine::Animator> _characterAnimator;  // "Defeat"

  const std::vector<engine::Ref<ObjectToControl>>& ObjectToControls() const { return _objectToControls; }
  engine::Animator* CharacterAnimator() const { return _characterAnimator.Get(); }
};

}  // namespace MiniGames::FakeSignature_Minigame::FakeSignatureScripts
