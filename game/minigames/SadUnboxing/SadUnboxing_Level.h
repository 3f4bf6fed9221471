#pragma once
// One unboxing level: its steps in order (each step's end plays its trigger; the unboxing's
// text event then names the next step), the reveal (the item turns; the buttons come 2 s
// later) and the call.
#include <string>
#include <vector>

#include "game/framework/animation/AnimEventTriggerDetector.h"
#include "game/minigames/SadUnboxing/SadUnboxing_AnimationPlayers.h"
#include "game/minigames/SadUnboxing/SadUnboxing_FakeOrReal.h"
#include "game/minigames/SadUnboxing/SadUnboxing_RevealedObject.h"
#include "platform/engine/Component.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::SadUnboxing {

class SadUnboxing_Gameplay;

class SadUnboxing_Level : public engine::Behaviour {
 public:
  static constexpr float DecisionDelay = 2;

  SadUnboxing_Level() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<SadUnboxing_FakeOrReal> _decision;
  std::vector<engine::Ref<SadUnboxing_AnimationPlayers>> _detectors;
  engine::Ref<MiniGameSystem::Animation::AnimEventTriggerDetector> _animEventTrigger;
  engine::Ref<engine::Animator> _anim;  // trigger "Exit"
  engine::Ref<SadUnboxing_RevealedObject> _revealedObject;
  bool isReal = false;

  void InitLevel(SadUnboxing_Gameplay* gameplay);
  void DecisionMade(bool real);

  SadUnboxing_AnimationPlayers* CurrentPlayer() const { return _currentPlayer.Get(); }

 private:
  void ActivatePlayer(const std::string& name);
  void RevealStage();

  engine::Ref<SadUnboxing_Gameplay> _gameplay;
  engine::Ref<SadUnboxing_AnimationPlayers> _currentPlayer;
  engine::ScopedConnections _animEvents;
};

}  // namespace MiniGames::SadUnboxing
