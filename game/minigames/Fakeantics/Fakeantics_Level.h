#pragma once
// One antique: its stages in AnticsStages order and its truth. The open crate is reported to
// the contract and 2 s later the rub stage starts; the finished rub opens the decision.
#include <vector>

#include "game/minigames/Fakeantics/AnticsStages.h"
#include "platform/engine/Component.h"
#include "platform/engine/ScopedConnections.h"

namespace MiniGames::Fakeantics {

class Fakeantics_Gameplay;
class Fakeantics_Stage;

class Fakeantics_Level : public engine::Behaviour {
 public:
  static constexpr float RubAfter = 2;

  Fakeantics_Level() { SetFrameCallbacks(engine::CallbackNone); }

  std::vector<engine::Ref<Fakeantics_Stage>> _stages;  // crate, rub
  bool isReal = true;

  void InitLevel(Fakeantics_Gameplay* gameplay);
  // The handler of every stage's StagedCompleted.
  void EndStage();

  AnticsStages CurrentState() const { return _currentState; }
  // Starts the stage at that position of the list.
  void SetCurrentState(AnticsStages state);
  Fakeantics_Stage* CurrentStage() const { return _currentStage.Get(); }
  Fakeantics_Stage* Stage(AnticsStages state) const;

 private:
  engine::Ref<Fakeantics_Gameplay> _gameplay;
  engine::Ref<Fakeantics_Stage> _currentStage;
  AnticsStages _currentState = AnticsStages::Crate;
  engine::ScopedConnections _connections;
};

}  // namespace MiniGames::Fakeantics
