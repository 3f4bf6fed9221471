/*
 * A coroutine plays the inspection by tapping trigger objects through the touch layer. Once the
 * controller has a level it copies that level's steps, then for each step waits for a lit point,
 * taps the lit ones round after round until the counters are full or time runs out, and records
 * the outcome. The game and level are held as references and tested again after waits, since
 * either can go while the routine is suspended.
 */
#include "game/minigames/SuperFakeCar/SuperFakeCarPlayer.h"

#include <string>
#include <vector>

#include "game/minigames/SuperFakeCar/SuperFakeCarMiniGameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/TouchScript.h"

namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts {

namespace {

constexpr int Finger = 0;
constexpr double StepLimitSeconds = 20;

bool Lit(const engine::Ref<ControlPoint>& point) {
  return point && point->_tapVisualObject && point->_tapVisualObject->activeSelf();
}

}  // namespace

void SuperFakeCarPlayer::Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) {
  StartPlay(game, "SuperFakeCar player: the live mini-game is not the car inspection; left unplayed",
            &SuperFakeCarPlayer::Run, success);
}

engine::Routine SuperFakeCarPlayer::Run(Game* game, bool success) {
  engine::Ref<Game> live(game);
  auto& touches = engine::TouchScript::Get();
  auto idle = [&touches] { return touches.Idle(); };
  if (!success) Step("the car inspection cannot be lost: played to its end");
  auto levelReady = [live] { return live && live->_controller && live->_controller->CurrentLevel(); };
  co_await engine::Wait::Until(levelReady);
  engine::Ref<Level> level(live->_controller->CurrentLevel());
  const auto steps = level->Steps();

  for (std::size_t s = 0; s < steps.size(); ++s) {
    const std::vector<engine::Ref<ControlPoint>> points = steps[s].StepControlPoints;
    auto stepLit = [points] {
      for (const auto& p : points)
        if (Lit(p)) return true;
      return false;
    };
    co_await engine::Wait::Until(stepLit);
    if (!live || !level) co_return;
    // The clock starts when the step lights up, so the wait for it costs none of the 20 seconds.
    const double deadline = RunningTime() + StepLimitSeconds;
    auto done = [&points] {
      // A missing point counts as done and cannot hold the step up.
      for (const auto& p : points)
        if (p && p->Counter() < ControlPoint::TapsNeeded) return false;
      return true;
    };
    while (!done() && RunningTime() < deadline) {
      for (const auto& point : points) {
        if (!Lit(point)) continue;
        touches.Tap(point->_controlPointTrigger->gameObject(), Finger);
        // One finger makes every tap, so the next waits until this one has ended.
        co_await engine::Wait::Until(idle);
        if (!live || !level) co_return;
      }
      // Yields even if no point was lit; without it the loop would spin inside one frame.
      co_await engine::Wait::NextFrame();
    }
    Step("step " + std::to_string(s + 1) + (done() ? " checked" : " left unchecked"));
    // The wait for a step to light has no time limit, so an unfinished step ends the play here.
    if (!done()) break;
  }
  SetFinished(true);
}

}  // namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts
