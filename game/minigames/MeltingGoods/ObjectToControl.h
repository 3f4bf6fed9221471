#pragma once
// One good: its model shows when its turn comes (and stays after it), its points' guide
// circles show 0.5 s later; it is done when every point is finished.
#include <vector>

#include "game/minigames/MeltingGoods/ControlPoint.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::MeltingGoods_Minigame::MeltingGoodsScripts {

class ObjectToControl : public engine::Behaviour {
 public:
  ObjectToControl() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::GameObject> _modelParent;
  std::vector<engine::Ref<ControlPoint>> _controlPoints;
  int _checkedControlPointsCounter = 0;

  void Init() {
    for (const auto& point : _controlPoints)
      if (point) point->Init();
  }
  void Show() { SetShown(true); }
  // Unbound: finished goods stay visible.
  void Hide() { SetShown(false); }
  void ShowGuideCircle() {
    for (const auto& point : _controlPoints)
      if (point) point->ShowCircle();
  }
  bool IsAllControlPointsChecked() const { return _checkedControlPointsCounter >= static_cast<int>(_controlPoints.size()); }

 private:
  void SetShown(bool shown) {
    if (_modelParent) _modelParent->SetActive(shown);
  }
};

// A level template: its goods in play order.
class Level : public engine::Behaviour {
 public:
  Level() { SetFrameCallbacks(engine::CallbackNone); }
  std::vector<engine::Ref<ObjectToControl>> _objectToControls;
};

}  // namespace MiniGames::MeltingGoods_Minigame::MeltingGoodsScripts
