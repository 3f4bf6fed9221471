/*
 * Moves the line by one place per turn through a tween sequence: raise the before-move event,
 * start the walks, wait out the move time, then announce the current person.
 */
#include "game/minigames/FakeID/FakeIDQueueManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"

namespace MiniGames::FakeID_Minigame::FakeIDScripts {

void FakeIDQueueManager::Sequence() {
  engine::Ref<FakeIDQueueManager> self(this);
  _sequence = engine::Tween::Sequence(gameObject());
  // The steps run later, so they hold a ref and do nothing once the component is gone.
  _sequence.AppendAction([self] {
    if (!self) return;
    self->OnBeforePassersMove.Raise();
    self->MoveAllPassers();
  });
  _sequence.AppendDelay(_moveTime);
  _sequence.AppendAction([self] {
    if (self) self->OnPasserMoved.Raise(self->_currentPasser.Get());
  });
}

void FakeIDQueueManager::MoveAllPassers() {
  if (_passers.empty()) {
    OnPassersEnd.Raise(true);
    return;
  }
  // Each person walks to where the one ahead of them stands now; the first, to the desk.
  for (std::size_t i = 0; i < _passers.size(); ++i) {
    if (!_passers[i]) {
      engine::Debug::LogError("FakeID content: person " + std::to_string(i) + " of the line is missing");
      continue;
    }
    engine::Transform* ahead = i == 0 ? transform() : (_passers[i - 1] ? _passers[i - 1]->transform() : nullptr);
    _passers[i]->Move(ahead, _moveTime);
  }
  // With A, B, C waiting, A becomes current and B, C remain, so B is index 0 next turn.
  _currentPasser = _passers.front();
  _passers.erase(_passers.begin());
}

}  // namespace MiniGames::FakeID_Minigame::FakeIDScripts
