#pragma once
// The picture of the original vase that comes in beside a finished vase ("Enter") and leaves
// at the call ("Exit"); its mesh's third material shows the real or the fake picture.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::BrokenVase_Minigame::BrokenVaseScripts {

class OriginalPictureBehaviour : public engine::Behaviour {
 public:
  static constexpr std::size_t PictureSlot = 2;

  OriginalPictureBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Animator> _animator;  // triggers "Enter" and "Exit"
  engine::Ref<engine::MeshRenderer> _meshRenderer;
  std::shared_ptr<engine::Sprite> _fakeSprite;
  std::shared_ptr<engine::Sprite> _realSprite;

  void Enter();
  void Exit();
  void ChangeSprite(bool isReal);
};

}  // namespace MiniGames::BrokenVase_Minigame::BrokenVaseScripts
