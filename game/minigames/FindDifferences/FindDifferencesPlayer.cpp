/*
 * Plays the game through simulated touches, so taps pass through the same input handlers as a real
 * finger's. Run is a routine that waits for the level, then for the opening, then taps and pauses
 * in turn. Objects can disappear during a wait, which is why the game and controller are held as
 * Refs and tested again afterwards.
 */
#include "game/minigames/FindDifferences/FindDifferencesPlayer.h"

#include <string>
#include <vector>

#include "game/minigames/FindDifferences/FindDifferencesMiniGameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/input/TouchScript.h"

namespace MiniGames::FindDifferences_Minigame::FindDifferencesScripts {

namespace {

constexpr int Finger = 0;
constexpr int Misses = 2;
constexpr double BetweenTaps = 0.25;

}  // namespace

void FindDifferencesPlayer::Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) {
  StartPlay(game, "FindDifferences player: the live mini-game is not the spot-the-differences game; left unplayed",
            &FindDifferencesPlayer::Run, success);
}

engine::Routine FindDifferencesPlayer::Run(FindDifferencesMiniGameManager* game, bool success) {
  engine::Ref<FindDifferencesMiniGameManager> live(game);
  engine::Ref<Controller> controller(game->_controller.Get());
  auto& touches = engine::TouchScript::Get();
  auto idle = [&touches] { return touches.Idle(); };
  // A vanished controller also ends the wait; the test after it tells the two cases apart.
  auto levelReady = [controller] { return !controller || controller->CurrentLevel(); };
  co_await engine::Wait::Until(levelReady);
  if (!live || !controller || !controller->CurrentLevel()) {
    SetFinished(true);
    co_return;
  }
  const std::vector<engine::Ref<Difference>> differences = controller->CurrentLevel()->_differences;
  // The opening is over once the differences listen.
  auto opened = [controller, differences] {
    if (!controller) return true;
    // One difference is enough to judge by, because the controller enables them all in a single
    // pass. Those whose area is missing or switched off are passed over, and if none is left the
    // opening counts as over.
    for (const auto& d : differences)
      if (d && d->_inputHandler && d->_inputHandler->gameObject()->activeSelf()) return d->InputEnabled();
    return true;
  };
  co_await engine::Wait::Until(opened);
  if (!live || !controller) co_return;

  if (!success && controller->_wrongInputTrigger) {
    for (int i = 0; i < Misses; ++i) {
      touches.Tap(controller->_wrongInputTrigger->gameObject(), Finger);
      co_await engine::Wait::Until(idle);
      co_await engine::Wait::Seconds(BetweenTaps);
      Step("missed " + std::to_string(i + 1));
    }
  }
  for (std::size_t i = 0; i < differences.size(); ++i) {
    const auto& d = differences[i];
    // A difference that is missing or not listening is skipped, which includes one already found.
    if (!live || !d || !d->_inputHandler || !d->InputEnabled()) continue;
    // A tap that cannot be placed is logged and the run goes on with the next difference.
    if (!touches.Tap(d->_inputHandler->gameObject(), Finger)) {
      engine::Debug::LogError("FindDifferences player: difference " + std::to_string(i) + " is out of view");
      continue;
    }
    co_await engine::Wait::Until(idle);
    co_await engine::Wait::Seconds(BetweenTaps);
    Step("difference " + std::to_string(i + 1) + " found");
  }
  SetFinished(true);
}

}  // namespace MiniGames::FindDifferences_Minigame::FindDifferencesScripts
