/*
 * Walks a customer in and out with tweens chained by completion callbacks. MoveToTurnTarget() ends
 * in OnArrived; later the animation event registered in Awake() starts MoveAway(), which turns and
 * then leaves. The callbacks hold weak references, so a customer destroyed midway is skipped.
 */
#include "game/minigames/PassportsPlease/PassportsPleaseCustomerBehaviour.h"

#include <algorithm>
#include <functional>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/animation/AnimationEventHandlers.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts {

bool PassportsPleaseCustomerBehaviour::IsFake() const {
  // A customer without rows counts as genuine.
  return std::any_of(CustomerInfo.begin(), CustomerInfo.end(), [](const CustomerInfoRow& row) { return row.IsFake; });
}

void PassportsPleaseCustomerBehaviour::SetTrigger(AnimType trigger) {
  if (_animator) _animator->SetTrigger(ToString(trigger));
}

void PassportsPleaseCustomerBehaviour::Awake() {
  engine::Ref<PassportsPleaseCustomerBehaviour> self(this);
  // The handler goes on the animator's object when there is one, and OnDestroy() picks its target
  // by the same rule so that the registration is found again.
  auto* target = _animator ? _animator->gameObject() : gameObject();
  engine::AnimationEventHandlers::Register(target, MoveAwayEvent, this, std::function<void()>([self] {
                                             if (self) self->MoveAway();
                                           }));
}

void PassportsPleaseCustomerBehaviour::OnDestroy() {
  engine::AnimationEventHandlers::Unregister(_animator ? _animator->gameObject() : gameObject(), MoveAwayEvent, this);
}

void PassportsPleaseCustomerBehaviour::MoveToTurnTarget() {
  SetTrigger(AnimType::Walk);
  // Without a desk point OnArrived is never raised, so whatever waits for it does not go on.
  if (!_turnPosTarget) {
    engine::Debug::LogError("PassportsPlease content: customer " + name() + " has no desk point");
    return;
  }
  engine::Ref<PassportsPleaseCustomerBehaviour> self(this);
  engine::Tween::Move(gameObject(), _turnPosTarget->position(), WalkInSeconds).SetOnComplete([self] {
    if (self) self->OnArrived.Raise();
  });
}

void PassportsPleaseCustomerBehaviour::MoveAway() {
  SetTrigger(AnimType::Walk);
  // IsHappy is read at this moment, so it must be set before the event fires; it picks both the
  // exit and the turn, -90 degrees when happy and 90 when not.
  auto* leave = (IsHappy ? _leaveTruePos : _leaveFalsePos).Get();
  engine::Ref<PassportsPleaseCustomerBehaviour> self(this);
  engine::Ref<engine::Transform> to(leave);
  engine::Tween::RotateAround(gameObject(), engine::Vector3(0, 1, 0), IsHappy ? -TurnDegrees : TurnDegrees, TurnSeconds)
      .SetOnComplete([self, to] {
        // With no exit point the customer still turns, but stays at the desk.
        if (self && to) engine::Tween::Move(self->gameObject(), to->position(), LeaveSeconds);
      });
}

}  // namespace MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts
