/*
 * Turns touches into a clock that gains frame time while the finger drags and keeps its value
 * between touches.
 */
#include "game/minigames/SadUnboxing/SadUnboxing_Input.h"

#include "platform/engine/Time.h"

namespace MiniGames::SadUnboxing {

void SadUnboxing_Input::OnObjectDragged(const PointerData& data) {
  if (!_inputActivated) return;
  // Each drag event decides anew: one without movement pauses the time.
  _updateGo = glm::length(data.delta) > 0;
  OnDragging.Raise();
}

void SadUnboxing_Input::OnObjectReleased(const PointerData&) {
  OnRelease.Raise();
  _updateGo = false;
}

void SadUnboxing_Input::Update() {
  if (_inputActivated && _updateGo) CurrentTime += engine::Time::deltaTime();
}

}  // namespace MiniGames::SadUnboxing
