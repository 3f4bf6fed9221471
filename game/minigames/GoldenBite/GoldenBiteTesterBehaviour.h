#pragma once
// One tester character: its bite animation's event "Call" reports the bite.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::GoldenBite_Minigame::GoldenBiteScripts {

class GoldenBiteTesterBehaviour : public engine::Behaviour {
 public:
  static constexpr const char* CallEvent = "Call";

  GoldenBiteTesterBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Event<> OnBite;
  engine::Ref<engine::Animator> _animator;  // "Bite", "HappyMid", "SadMid", "Happy", "Sad"

  void Call() { OnBite.Raise(); }
  void SetTrigger(const char* trigger) {
    if (_animator) _animator->SetTrigger(trigger);
  }

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace MiniGames::GoldenBite_Minigame::GoldenBiteScripts
