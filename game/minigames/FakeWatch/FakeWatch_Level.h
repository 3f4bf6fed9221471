#pragma once
// The watch on show: its three stages in play order, its bands (the record's one is shown).
// A completed scrub or placing stage is reported to the contract and the next stage starts;
// the completed turning stage opens the decision.
#include <vector>

#include "game/minigames/FakeWatch/WatchStages.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::FakeWatch {

class FakeWatch_Gameplay;
class FakeWatch_Stage;

class FakeWatch_Level : public engine::Behaviour {
 public:
  FakeWatch_Level() { SetFrameCallbacks(engine::CallbackNone); }

  std::vector<engine::Ref<FakeWatch_Stage>> _stages;  // in WatchStages order
  std::vector<engine::Ref<engine::GameObject>> _bandrols;

  void InitLevel(FakeWatch_Gameplay* gameplay, bool isReal, int bandrolIndex);

  WatchStages CurrentState() const { return _currentState; }
  // Starts that stage.
  void SetCurrentState(WatchStages state);
  FakeWatch_Stage* CurrentStage() const { return _currentStage.Get(); }
  FakeWatch_Stage* Stage(WatchStages state) const;
  bool IsReal() const { return _isReal; }

  void OnDestroy() override;

 private:
  void EndStage();

  engine::Ref<FakeWatch_Gameplay> _gameplay;
  engine::Ref<FakeWatch_Stage> _currentStage;
  WatchStages _currentState = WatchStages::Kaktir;
  bool _isReal = false;
  bool _decisionOpened = false;
};

}  // namespace MiniGames::FakeWatch
