#pragma once
// One person of the line: walks to a point ("Walk" on the way, "Idle" on arrival) and leaves
// the desk accepted or rejected, turning towards the way out.
#include <functional>

#include "game/minigames/FakeID/CardInfo.h"
#include "game/minigames/FakeID/Falsity.h"
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::FakeID_Minigame::FakeIDScripts {

class FakeIDPassersBehaviour : public engine::Behaviour {
 public:
  static constexpr float AcceptTurnSeconds = 0.1f;
  static constexpr float RejectTurnSeconds = 0.2f;
  static const int Accept;
  static const int Reject;
  static const int Walk;
  static const int Idle;

  FakeIDPassersBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Animator> _animator;
  CardInfo _card;

  CardInfo Card() const { return _card; }

  void Move(engine::Transform* target, float time, std::function<void()> onComplete = nullptr, float delay = 0);
  void TriggerOutAnimation(Falsity answer, engine::Transform* outPos, float outTime, std::function<void()> onCharOut,
                           float delay);

 private:
  void SetTrigger(int trigger);
};

}  // namespace MiniGames::FakeID_Minigame::FakeIDScripts
