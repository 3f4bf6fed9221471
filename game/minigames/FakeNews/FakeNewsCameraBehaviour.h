#pragma once
// The camera: zooms in on a press and follows the dragged template part, keeping the offset it
// had when the drag began; zooms out, back where it was, on the release.
#include "game/minigames/FakeNews/FakeNewsTypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::FakeNews_Minigame::FakeNewsScripts {

class FakeNewsCameraBehaviour : public engine::Behaviour {
 public:
  FakeNewsCameraBehaviour() { SetFrameCallbacks(engine::CallbackUpdate); }

  engine::Ref<engine::Animator> _animator;  // "In", "Out"
  float _cameraSpeed = 0;

  bool Enabled = false;

  void Init(engine::Transform* target);
  void Zoom(CamState state);

  void Update() override;

 private:
  engine::Ref<engine::Transform> _target;
  engine::Vector3 _offset{0.0f};
  engine::Vector3 _currentOffset{0.0f};
  engine::Vector3 _startPosition{0.0f};
};

}  // namespace MiniGames::FakeNews_Minigame::FakeNewsScripts
