/*
 * Stores an object's authored scale, hides the object at zero, then grows it back and flies it to
 * one of two targets. Initialize has to run before ShowUp, which tweens to the scale stored there.
 * ShowUp and the flights report their end through a callback, so the caller can chain the next
 * step.
 */
#include "game/minigames/CakeOrReal/CakeOrRealObjectBehaviour.h"

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::CakeOrReal_Minigame::CakeOrRealScripts {

using MiniGameSystem::Managers::VibrationManager;

void CakeOrRealObjectBehaviour::Initialize() {
  // Read before the scale is zeroed: a second call would store zero and ShowUp would grow the
  // object to nothing.
  _initScale = transform()->localScale();
  transform()->SetLocalScale(engine::Vector3(0.0f));
}

void CakeOrRealObjectBehaviour::ShowUp(std::function<void()> onShowedUp) {
  engine::Tween::Scale(gameObject(), _initScale, ShowUpSeconds)
      .SetEase(engine::Ease::OutBack)
      .SetOnComplete([onShowedUp = std::move(onShowedUp)] {
        VibrationManager::Vibrate(VibrationManager::HapticTypes::LightImpact);
        if (onShowedUp) onShowedUp();
      });
}

void CakeOrRealObjectBehaviour::MoveToPlate(std::function<void()> onReachPlate) { FlyTo(_plateTarget.Get(), std::move(onReachPlate)); }

void CakeOrRealObjectBehaviour::MoveToBasket(std::function<void()> onReachBasket) {
  FlyTo(_basketTarget.Get(), std::move(onReachBasket));
}

void CakeOrRealObjectBehaviour::FlyTo(engine::Transform* target, std::function<void()> onReach) {
  // Without a target the object stays put and onReach is not called.
  if (!target) {
    engine::Debug::LogError("CakeOrReal content: object " + name() + " has no target to fly to");
    return;
  }
  // _animReachSpeed is a duration, shared by both tweens so that turn and flight end together.
  engine::Tween::Rotate(gameObject(), target->eulerAngles(), _animReachSpeed);
  engine::Tween::Move(gameObject(), target->position(), _animReachSpeed).SetOnComplete([onReach = std::move(onReach)] {
    if (onReach) onReach();
  });
}

}  // namespace MiniGames::CakeOrReal_Minigame::CakeOrRealScripts
