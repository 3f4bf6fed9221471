#pragma once
// The line of people; its own position is the spot at the desk. A turn moves the line up by
// one place and, once the step is done, names the person now at the desk; a turn that finds
// the line empty ends it.
#include <vector>

#include "game/minigames/FakeID/FakeIDPassersBehaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeID_Minigame::FakeIDScripts {

class FakeIDQueueManager : public engine::Behaviour {
 public:
  FakeIDQueueManager() { SetFrameCallbacks(engine::CallbackNone); }

  std::vector<engine::Ref<FakeIDPassersBehaviour>> _passers;
  float _moveTime = 0;

  engine::Event<> OnBeforePassersMove;
  engine::Event<FakeIDPassersBehaviour*> OnPasserMoved;
  engine::Event<bool> OnPassersEnd;

  // Starts a turn; its steps run from the next tween update on.
  void Sequence();
  void Init() { Sequence(); }
  void MoveAllPassers();

  FakeIDPassersBehaviour* CurrentPasser() const { return _currentPasser.Get(); }

 private:
  engine::TweenSequence _sequence;
  engine::Ref<FakeIDPassersBehaviour> _currentPasser;
};

}  // namespace MiniGames::FakeID_Minigame::FakeIDScripts
