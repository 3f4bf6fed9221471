#pragma once
// Owns the levels (inactive children, one chosen by the level index, wrapping) and the
// decision panel; shows the glitters beside the panel when the jewel is real, and reports
// the verdict once.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::FakeJewel {

class FakeJewel_Level;
class FakeJewel_RealOrFakeState;

class FakeJewel_Gameplay : public engine::Behaviour {
 public:
  FakeJewel_Gameplay() { SetFrameCallbacks(engine::CallbackNone); }

  std::vector<engine::Ref<FakeJewel_Level>> _levels;
  engine::Ref<FakeJewel_RealOrFakeState> _fakeReal;
  engine::Ref<engine::GameObject> _glitters;

  engine::OwnedEvent<FakeJewel_Gameplay, bool> GameFinished;  // success

  void InitGameplay(int index);
  void StartFakeRealStage(bool isReal);
  void FinishGame(bool success);

  FakeJewel_Level* CurrentLevel() const { return _currentLevel.Get(); }

 private:
  engine::Ref<FakeJewel_Level> _currentLevel;
  bool _gameFinished = false;
};

}  // namespace MiniGames::FakeJewel
