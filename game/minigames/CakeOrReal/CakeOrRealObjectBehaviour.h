#pragma once
// One object of the row, a cake or the real thing: hidden (scale 0) until it shows up on the
// scale, then flown to the plate ("cake") or the basket ("real"). Obj is the part the knife
// cuts; each cut replaces it by the remaining piece.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace MiniGames::CakeOrReal_Minigame::CakeOrRealScripts {

class CakeOrRealObjectBehaviour : public engine::Behaviour {
 public:
  static constexpr float ShowUpSeconds = 0.3f;

  CakeOrRealObjectBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  bool IsCake = false;
  engine::Ref<engine::Transform> _plateTarget;
  engine::Ref<engine::Transform> _basketTarget;
  float _animReachSpeed = 0;
  float Weight = 0;
  engine::Ref<engine::Transform> Obj;

  void Initialize();
  void ShowUp(std::function<void()> onShowedUp);
  void MoveToPlate(std::function<void()> onReachPlate);
  void MoveToBasket(std::function<void()> onReachBasket);

  const engine::Vector3& InitScale() const { return _initScale; }

 private:
  void FlyTo(engine::Transform* target, std::function<void()> onReach);

  engine::Vector3 _initScale{1.0f};
};

}  // namespace MiniGames::CakeOrReal_Minigame::CakeOrRealScripts
