#pragma once
// Picks the level record (which watch, real or fake, which band) by the level index, starts
// the level on it, opens the decision panel after the last stage and reports the verdict once,
// a quarter second after the tap.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace MiniGames::FakeWatch {

class FakeWatch_Level;
class FakeWatch_RealOrFakeState;

class FakeWatch_Gameplay : public engine::Behaviour {
 public:
  static constexpr float ReportDelay = 0.25f;

  struct LevelData {
    bool isReal = true;
    int bandrolIndex = 0;
  };

  FakeWatch_Gameplay() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<FakeWatch_Level> _levelObject;
  engine::Ref<FakeWatch_RealOrFakeState> _fakeReal;
  std::vector<LevelData> _datas;

  engine::Event<bool> GameFinished;  // success

  // The record at index modulo the record count.
  void InitGameplay(int index);
  void StartFakeRealStage(bool isReal);
  void FinishGame(bool success);

  const LevelData& CurrentData() const { return _currentData; }

 private:
  LevelData _currentData;
  bool _gameFinished = false;
};

}  // namespace MiniGames::FakeWatch
