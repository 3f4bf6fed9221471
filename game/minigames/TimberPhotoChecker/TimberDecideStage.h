#pragma once
// The decision on the profile: the swipe area comes live with its hint; an answer (not a release
// in the middle band) hides both, swipes the photo away to its side and, a moment later,
// reports whether it matched the profile's truth.
#include "game/minigames/TimberPhotoChecker/TimberInputManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::TimberPhotoChecker_Minigame::TimberPhotoCheckerScripts {

class TimberDecideStage : public engine::Behaviour {
 public:
  static constexpr float HintShrinkSeconds = 0.15f;

  TimberDecideStage() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<TimberDecideStage, bool> OnChoice;
  Falsity _decide = Falsity::Fake;
  engine::Ref<engine::Animator> _decideAnimator;  // triggers "Real", "Fake"
  float _slideAnimWait = 0.5f;

  void Init(TimberInputManager* inputManager);
  void Released(Falsity answer);
  void OnDestroy() override;

 private:
  engine::Ref<TimberInputManager> _inputManager;
};

}  // namespace MiniGames::TimberPhotoChecker_Minigame::TimberPhotoCheckerScripts
