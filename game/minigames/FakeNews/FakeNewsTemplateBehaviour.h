#pragma once
// The checking template: two marked places (entry 0 for papers of stage One, entry 1 for
// Two), its open and close clips, and the match test against the current paper's place.
#include <vector>

#include "game/minigames/FakeNews/FakeNewsTypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::FakeNews_Minigame::FakeNewsScripts {

class FakeNewsPaperBehaviour;

class FakeNewsTemplateBehaviour : public engine::Behaviour {
 public:
  FakeNewsTemplateBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<FakeNewsTemplateBehaviour, bool> OnLetterMatch;
  std::vector<LetterPlace> _letterPlace;
  engine::Ref<engine::Animator> _animator;  // "Open", "Close", "RealOpen", "RealClose", "Idle"

  // The active entry.
  const LetterPlace& GetLetterPlace() const { return _active; }

  void SetStage(Stage stage);
  void OnSelected();
  void OnReleased();
  void StopAnimator();
  void SetIdleAnim();
  void CheckIfMatch(const LetterPlace& target, float distance, FakeNewsPaperBehaviour* paper);

 private:
  void Trigger(const char* trigger);

  LetterPlace _active;
};

}  // namespace MiniGames::FakeNews_Minigame::FakeNewsScripts
