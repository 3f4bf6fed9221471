/*
 * Plays the ID check as one coroutine: it counts the level's people, then for each waits until the
 * desk is ready, reads the card's truth and taps a button. Engine refs are tested again after the
 * desk wait, because the game can go away while the routine is suspended.
 */
#include "game/minigames/FakeID/FakeIDPlayer.h"

#include <algorithm>
#include <string>

#include "game/minigames/FakeID/FakeIDLevelManager.h"
#include "game/minigames/FakeID/FakeIDMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/input/TouchScript.h"

namespace MiniGames::FakeID_Minigame::FakeIDScripts {

void FakeIDPlayer::Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) {
  StartPlay(game, "FakeID player: the live mini-game is not the ID check; left unplayed",
            &FakeIDPlayer::Run, success);
}

engine::Routine FakeIDPlayer::Run(FakeIDMinigameManager* game, bool success) {
  engine::Ref<FakeIDMinigameManager> live(game);
  engine::Ref<FakeIDLevelManager> level(game->CurrentLevel());
  auto& touches = engine::TouchScript::Get();
  auto idle = [&touches] { return touches.Idle(); };
  if (!level) {
    SetFinished(true);
    co_return;
  }
  const int people = static_cast<int>(level->gameObject()->GetComponentsInChildren<FakeIDPassersBehaviour>(true).size());
  // The -1 matches no index, so a success play answers truthfully throughout. For a failure, four
  // people give min(1, 3) = 1 and a single person gives min(1, 0) = 0.
  const int wrong = success ? -1 : std::min(WrongPerson, people - 1);

  engine::Ref<FakeIDPassersBehaviour> answered;
  for (int i = 0; i < people; ++i) {
    // The next person at the desk, the buttons' entry played.
    auto ready = [level, &answered] {
      // A lost level ends the wait instead of hanging it; the check after the wait then leaves.
      if (!level) return true;
      auto* animator = level->Buttons()._animator.Get();
      const bool entered = animator && animator->GetCurrentAnimatorStateInfo(0).IsName("Enter") &&
                           animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1;
      // Asking for someone other than the last person answered prevents a second answer while the
      // line has yet to move.
      return entered && level->CurrentPasser() && level->CurrentPasser() != answered.Get();
    };
    co_await engine::Wait::Until(ready);
    if (!live || !level) co_return;
    answered = level->CurrentPasser();
    const bool real = answered->Card().falsity == Falsity::Real;
    const bool pressReal = (i == wrong) ? !real : real;
    const auto& buttons = level->Buttons();
    auto* button = (pressReal ? buttons.realButton : buttons.fakeButton).Get();
    if (!button || !touches.Tap(button->gameObject())) {
      engine::Debug::LogError("FakeID player: the decision button cannot be pressed");
      SetFinished(true);
      co_return;
    }
    co_await engine::Wait::Until(idle);
    Step("person " + std::to_string(i + 1) + (pressReal ? " accepted" : " rejected"));
    // One wrong answer is all a failure play gives; the people behind stay unanswered.
    if (i == wrong) break;
  }
  SetFinished(true);
}

}  // namespace MiniGames::FakeID_Minigame::FakeIDScripts
