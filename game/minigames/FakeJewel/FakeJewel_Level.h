#pragma once
// One authored level: the jewel's two stages in JewelStages order and its truth. The finished
// drag-and-drop stage is reported to the contract and the spray stage starts; the finished
// spray stage opens the decision.
#include <vector>

#include "game/minigames/FakeJewel/JewelStages.h"
#include "platform/engine/Component.h"

namespace MiniGames::FakeJewel {

class FakeJewel_Gameplay;
class FakeJewel_Stage;

class FakeJewel_Level : public engine::Behaviour {
 public:
  FakeJewel_Level() { SetFrameCallbacks(engine::CallbackNone); }

  std::vector<engine::Ref<FakeJewel_Stage>> _stages;  // in JewelStages order
  bool isReal = false;

  void InitLevel(FakeJewel_Gameplay* gameplay);
  JewelStages CurrentState() const { return _currentState; }
  // Starts that stage.
  void SetCurrentState(JewelStages state);
  FakeJewel_Stage* CurrentStage() const { return _currentStage.Get(); }
  // The stage of that state; null, with a content error, when the list lacks it.
  FakeJewel_Stage* Stage(JewelStages state) const;
  void EndStage();

  void OnDestroy() override;

 private:
  engine::Ref<FakeJewel_Gameplay> _gameplay;
  engine::Ref<FakeJewel_Stage> _currentStage;
  JewelStages _currentState = JewelStages::DragDrop;
};

}  // namespace MiniGames::FakeJewel
