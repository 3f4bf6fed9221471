/*
 * Plays one round by script as a coroutine: it waits for the camera to leave its Intro state, taps
 * the centre of the screen, waits for the shuffle to come to rest and taps a box that gives the
 * wanted outcome. Play passes Run to the base class together with the message for a live game of
 * another type. The scene may go away during a wait, so the references are tested again before the
 * next tap.
 */
#include "game/minigames/FindTheReal/FindTheRealPlayer.h"

#include "game/minigames/FindTheReal/FindTheRealGameplayManager.h"
#include "game/minigames/FindTheReal/FindTheRealMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/input/TouchScript.h"

namespace MiniGames::FindTheReal_Minigame::FindTheRealScripts {

void FindTheRealPlayer::Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) {
  StartPlay(game, "FindTheReal player: the live mini-game is not the shell game; left unplayed",
            &FindTheRealPlayer::Run, success);
}

engine::Routine FindTheRealPlayer::Run(FindTheRealMinigameManager* game, bool success) {
  engine::Ref<FindTheRealMinigameManager> live(game);
  engine::Ref<FindTheRealGameplayManager> gameplay(game->gameObject()->GetComponentInChildren<FindTheRealGameplayManager>(true));
  engine::Ref<engine::Animator> camera(game->_camera ? game->_camera->GetComponent<engine::Animator>() : nullptr);
  auto& touches = engine::TouchScript::Get();
  auto idle = [&touches] { return touches.Idle(); };
  if (!gameplay || !camera) {
    SetFinished(true);
    co_return;
  }

  auto introPlayed = [camera] { return !camera || !camera->GetCurrentAnimatorStateInfo(0).IsName("Intro"); };
  co_await engine::Wait::Until(introPlayed);
  if (!live || !gameplay) co_return;
  touches.Tap(engine::Vector2(static_cast<float>(engine::Screen::width()) / 2, static_cast<float>(engine::Screen::height()) / 2));
  co_await engine::Wait::Until(idle);
  Step("first touch");

  auto shuffled = [gameplay] {
    auto* shuffle = gameplay ? gameplay->_shuffleAnimator.Get() : nullptr;
    // The shuffle animator is disabled until the item has been shown, so its state name counts
    // only while it is enabled; a lost animator also ends the wait.
    return !shuffle || (shuffle->enabled() && shuffle->GetCurrentAnimatorStateInfo(0).IsName("Shuffled"));
  };
  co_await engine::Wait::Until(shuffled);
  if (!live || !gameplay) co_return;
  GiftBoxBehaviour* chosen = nullptr;
  // IsReal stays with its box through the swaps, so places on screen do not matter: with false,
  // true, false a win taps index 1 and a failure index 0.
  for (auto& box : gameplay->_boxList)
    if (box && box->IsReal == success) {
      chosen = box.Get();
      break;
    }
  if (!chosen || !touches.Tap(chosen->gameObject())) {
    engine::Debug::LogError("FindTheReal player: no box to tap");
    SetFinished(true);
    co_return;
  }
  co_await engine::Wait::Until(idle);
  Step(success ? "real box tapped" : "another box tapped");
  SetFinished(true);
}

}  // namespace MiniGames::FindTheReal_Minigame::FindTheRealScripts
