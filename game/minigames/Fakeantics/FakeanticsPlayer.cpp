/*
 * Plays a whole round through simulated touches: scrub the crate, rub the grime, give the answer.
 * Run is a coroutine that suspends while strokes play out, and game objects can be destroyed
 * during a wait, so it holds them as Refs and tests them again after resuming. The order is fixed,
 * since the rub waits for the level's state and the answer waits for the panel to become active.
 */
#include "game/minigames/Fakeantics/FakeanticsPlayer.h"

#include <cmath>

#include "game/minigames/Fakeantics/Fakeantics_Gameplay.h"
#include "game/minigames/Fakeantics/Fakeantics_Level.h"
#include "game/minigames/Fakeantics/Fakeantics_Minigame.h"
#include "game/minigames/Fakeantics/Fakeantics_MotionController.h"
#include "game/minigames/Fakeantics/Fakeantics_RealOrFake.h"
#include "game/minigames/Fakeantics/Fakeantics_Stage.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/paint/PaintChangeCounter.h"

namespace MiniGames::Fakeantics {

namespace {
constexpr int Finger = 0;
constexpr float StrokeSeconds = 0.4f;
constexpr float StrokePixels = 300;
constexpr float RowSeconds = 0.5f;
// Row heights go -0.95, -0.65, -0.35, -0.05, 0.25, 0.55 and 0.85, seven rows to a pass.
constexpr float RowStep = 0.3f;  // stick deflection between rows
constexpr float Reach = 0.95f;   // of the stick's radius
constexpr float ToolLiveAfter = 1.1f;
// Bounds each of the two stroke loops, so a stage that makes no progress can't keep them going
// forever.
constexpr double StageLimitSeconds = 20;
const engine::Vector2 ScrubStart{540, 500};
const engine::Vector2 StickCentre{540, 960};
}  // namespace

void FakeanticsPlayer::Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) {
  StartPlay(game, "Fakeantics player: the live mini-game is not the antique check; left unplayed",
            &FakeanticsPlayer::Run, success);
}

engine::Routine FakeanticsPlayer::Run(Fakeantics_Minigame* game, bool success) {
  engine::Ref<Fakeantics_Minigame> live(game);
  auto& touches = engine::TouchScript::Get();
  auto idle = [&touches] { return touches.Idle(); };
  engine::Ref<Fakeantics_Gameplay> gameplay(live->_gameplay.Get());
  engine::Ref<Fakeantics_Level> level(gameplay ? gameplay->CurrentLevel() : nullptr);
  if (!level) {
    engine::Debug::LogError("Fakeantics player: the game has no level");
    co_return;
  }

  // The crate: strokes up and down until it is open.
  auto* crate = dynamic_cast<Fakeantics_CrateStage*>(level->Stage(AnticsStages::Crate));
  engine::Ref<Fakeantics_MotionController> motion(crate ? crate->_motion.Get() : nullptr);
  if (motion) {
    touches.Press(Finger, ScrubStart);
    float direction = 1;
    for (double until = RunningTime() + StageLimitSeconds;
         motion && motion->CurrentIndex() < motion->_stageCount && RunningTime() < until;) {
      // The finger swings between y 500 and y 800 without lifting, 0.4 s each way.
      touches.MoveOver(Finger, ScrubStart + engine::Vector2(0, direction > 0 ? StrokePixels : 0), StrokeSeconds);
      direction = -direction;
      // The next stroke is given only once this one has played, so the loop tests the crate's
      // progress between strokes.
      co_await engine::Wait::Until(idle);
    }
    touches.Release(Finger);
    co_await engine::Wait::Until(idle);
    if (!live) co_return;
    Step("crate opened");
  }

  // The rub: once the tool is live, rows across the stick's reach until the grime is off.
  auto rubbing = [level] { return !level || level->CurrentState() == AnticsStages::Rub; };
  // A destroyed level also ends this wait, and the check below then leaves.
  co_await engine::Wait::Until(rubbing);
  co_await engine::Wait::Seconds(ToolLiveAfter);
  if (!live || !level) co_return;
  engine::Ref<engine::PaintChangeCounter> grime(level->gameObject()->GetComponentInChildren<engine::PaintChangeCounter>());
  auto* rub = dynamic_cast<Fakeantics_RubStage*>(level->Stage(AnticsStages::Rub));
  engine::Ref<Fakeantics_RubStage> rubStage(rub);
  // Also true when the counter or the stage has gone, so the loops below stop once there is
  // nothing left to measure.
  auto rubbedOff = [grime, rubStage] { return !grime || grime->completed() || !rubStage || rubStage->StageCompleted(); };
  // A quarter of the width: 270 pixels on a screen 1080 wide.
  const float radius = static_cast<float>(engine::Screen::width()) / 4.0f;
  touches.Press(Finger, StickCentre);
  for (double until = RunningTime() + StageLimitSeconds; !rubbedOff() && RunningTime() < until;) {
    for (float y = -Reach; y <= Reach + 1e-3f && !rubbedOff(); y += RowStep) {
      // Half the chord of a circle of radius Reach at this height, which keeps the stick inside
      // it: 0 at y = -0.95 and about 0.949 at y = -0.05, or 256 pixels at a radius of 270. The max
      // keeps rounding at the rim from giving sqrt a negative number.
      const float half = std::sqrt(std::max(0.0f, Reach * Reach - y * y));
      touches.MoveOver(Finger, StickCentre + engine::Vector2(-half, y) * radius, RowSeconds / 2);
      touches.MoveOver(Finger, StickCentre + engine::Vector2(half, y) * radius, RowSeconds);
      co_await engine::Wait::Until(idle);
    }
  }
  touches.Release(Finger);
  co_await engine::Wait::Until(idle);
  if (!live) co_return;
  Step("grime rubbed off");

  // The answer by the sheet.
  engine::Ref<Fakeantics_RealOrFake> panel(gameplay ? gameplay->fakeanticsRealOrFakeReal.Get() : nullptr);
  auto deciding = [panel] { return !panel || panel->gameObject()->activeInHierarchy(); };
  co_await engine::Wait::Until(deciding);
  co_await engine::Wait::Seconds(DecisionDelay);
  if (!live || !panel || !level) co_return;
  // Picks the right button when success is wanted and the wrong one otherwise: on a fake level,
  // success gives false and taps Fake, failure gives true and taps Real.
  const bool tapReal = level->isReal == success;
  engine::Button* button = tapReal ? panel->_real.Get() : panel->_fake.Get();
  if (button) {
    if (const auto at = engine::TouchScript::ScreenPointOf(button->gameObject())) touches.Tap(*at, Finger);
    co_await engine::Wait::Until(idle);
  }
  Step(tapReal ? "called it real" : "called it fake");
  SetFinished(true);
}

}  // namespace MiniGames::Fakeantics
