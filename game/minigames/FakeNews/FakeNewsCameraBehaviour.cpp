/*
 * Follows a dragged target at a fixed offset: Init records the offset and switches the follow on,
 * and zooming out switches it off. Zooming in has to come before the camera moves, because it
 * records the position that zooming out restores.
 */
#include "game/minigames/FakeNews/FakeNewsCameraBehaviour.h"

#include <algorithm>

#include "platform/engine/Time.h"

namespace MiniGames::FakeNews_Minigame::FakeNewsScripts {

void FakeNewsCameraBehaviour::Init(engine::Transform* target) {
  _target = target;
  Enabled = true;
  if (target) _offset = target->position() - transform()->position();
}

void FakeNewsCameraBehaviour::Zoom(CamState state) {
  if (state == CamState::In) {
    _startPosition = transform()->position();
    if (_animator) _animator->SetTrigger("In");
    return;
  }
  Enabled = false;
  transform()->SetPosition(_startPosition);
  if (_animator) _animator->SetTrigger("Out");
}

void FakeNewsCameraBehaviour::Update() {
  if (!Enabled || !_target) return;
  _currentOffset = _target->position() - _offset;
  // The clamp makes a long frame land on the goal instead of passing it: a speed of 5 over 0.25 s
  // would give 1.25.
  const float t = std::clamp(engine::Time::deltaTime() * _cameraSpeed, 0.0f, 1.0f);
  transform()->SetPosition(engine::Vec::Lerp(transform()->position(), _currentOffset, t));
}

}  // namespace MiniGames::FakeNews_Minigame::FakeNewsScripts
