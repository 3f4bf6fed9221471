/*
 * Drives the watch inspection as a coroutine that acts on it only through TouchScript touches. Run
 * scrubs with one held finger, drags the parts one by one, swings the joystick and then taps a
 * decision button. Between the stages it waits for the level's state to change, so the game sets
 * the pace. The game may vanish during a wait, so its objects are held as engine::Ref and tested
 * again afterwards.
 */
#include "game/minigames/FakeWatch/FakeWatchPlayer.h"

#include "game/minigames/FakeWatch/FakeWatch_DragObjects.h"
#include "game/minigames/FakeWatch/FakeWatch_Gameplay.h"
#include "game/minigames/FakeWatch/FakeWatch_InputController.h"
#include "game/minigames/FakeWatch/FakeWatch_Level.h"
#include "game/minigames/FakeWatch/FakeWatch_Minigame.h"
#include "game/minigames/FakeWatch/FakeWatch_MotionBehaviour.h"
#include "game/minigames/FakeWatch/FakeWatch_RealOrFakeState.h"
#include "game/minigames/FakeWatch/FakeWatch_RotateBehaviour.h"
#include "game/minigames/FakeWatch/FakeWatch_Stage.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/TouchScript.h"

namespace MiniGames::FakeWatch {

namespace {
constexpr int Finger = 0;
constexpr float StrokeSeconds = 0.4f;
constexpr float StrokePixels = 300;
// Bounds the scrubbing loop and the turning loop separately. At 0.4 s a stroke, 20 s allows about
// 50 strokes; when it runs out the finger is lifted and the run goes on to its next wait.
constexpr double StageLimitSeconds = 20;
const engine::Vector2 ScrubStart{540, 1400};
// Strokes end 300 pixels to either side, so x swings between 840 and 240 around 540.
const engine::Vector2 JoystickStart{540, 600};
}  // namespace

engine::Vector2 FakeWatchPlayer::ScreenPoint(FakeWatch_Minigame* game, const engine::Vector3& world) const {
  if (!game || !game->MiniGameCamera()) return engine::Vector2(0.0f);
  const auto p = game->MiniGameCamera()->WorldToScreenPoint(world);
  return engine::Vector2(p.x, p.y);
}

void FakeWatchPlayer::Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) {
  StartPlay(game, "FakeWatch player: the live mini-game is not the watch inspection; left unplayed",
            &FakeWatchPlayer::Run, success);
}

engine::Routine FakeWatchPlayer::Run(FakeWatch_Minigame* game, bool success) {
  // The raw game pointer cannot show that the object is gone, so live is tested after waits before
  // game is used.
  engine::Ref<FakeWatch_Minigame> live(game);
  auto& touches = engine::TouchScript::Get();
  auto idle = [&touches] { return touches.Idle(); };
  if (!live->_gameplay || !live->_gameplay->_levelObject) {
    engine::Debug::LogError("FakeWatch player: the game has no level");
    co_return;
  }
  engine::Ref<FakeWatch_Gameplay> gameplay(live->_gameplay.Get());
  engine::Ref<FakeWatch_Level> level(gameplay->_levelObject.Get());
  // The condition also holds once the level is gone; otherwise the wait would never end and the
  // check after it could not leave the coroutine.
  auto in = [level](WatchStages state) { return [level, state] { return !level || level->CurrentState() == state; }; };

  // Scrub: strokes up and down until the watch has opened.
  auto* kaktir = dynamic_cast<FakeWatch_KaktirStage*>(level->Stage(WatchStages::Kaktir));
  engine::Ref<FakeWatch_MotionBehaviour> motion(kaktir ? kaktir->_motion.Get() : nullptr);
  if (motion) {
    touches.Press(Finger, ScrubStart);
    float direction = -1;
    for (double until = RunningTime() + StageLimitSeconds; motion && !motion->AnimFinished() && RunningTime() < until;) {
      // Targets are absolute: direction -1 goes to y 1100 and +1 returns to y 1400, so the strokes
      // do not drift.
      touches.MoveOver(Finger, ScrubStart + engine::Vector2(0, direction < 0 ? -StrokePixels : 0), StrokeSeconds);
      direction = -direction;
      co_await engine::Wait::Until(idle);
    }
    touches.Release(Finger);
    co_await engine::Wait::Until(idle);
    if (!live) co_return;
    Step("watch scrubbed");
  }
  auto revealing = in(WatchStages::Reveal);
  co_await engine::Wait::Until(revealing);
  if (!live || !level) co_return;

  // Placing, in list order.
  auto* reveal = dynamic_cast<FakeWatch_RevealStage*>(level->Stage(WatchStages::Reveal));
  if (reveal) {
    for (std::size_t i = 0; i < reveal->_dragObjects.size(); ++i) {
      engine::Ref<FakeWatch_DragObjects> part(reveal->_dragObjects[i].Get());
      if (!part || !part->_place) continue;
      // EnableControl switches the touch area on, and a press before that would miss the part. A
      // vanished part also ends the wait.
      auto ready = [part] { return !part || (part->_touchArea && part->_touchArea->enabled()); };
      co_await engine::Wait::Until(ready);
      if (!live || !part) co_return;
      touches.Press(Finger, ScreenPoint(game, part->transform()->position()));
      touches.MoveOver(Finger, ScreenPoint(game, part->_place->transform()->position()), StrokeSeconds);
      co_await engine::Wait::Until(idle);
      // The part trails the finger by smooth damping (0.15 s by default), and the release is
      // judged by the part's own position. Holding still for 0.5 s lets it catch up.
      co_await engine::Wait::Seconds(SettleSeconds);
      touches.Release(Finger);
      co_await engine::Wait::Until(idle);
      if (!live || !part) co_return;
      // An accepted release clears enableInput, so a value still true means the part went back. It
      // is not tried again.
      Step(part->enableInput ? "part refused" : "part placed");
    }
  }
  auto rotating = in(WatchStages::Rotate);
  co_await engine::Wait::Until(rotating);
  if (!live || !level || !gameplay) co_return;

  // Turning: strokes across until the decision panel opens.
  engine::Ref<FakeWatch_RealOrFakeState> panel(gameplay->_fakeReal.Get());
  auto deciding = [panel] { return !panel || panel->gameObject()->activeInHierarchy(); };
  auto* rotate = dynamic_cast<FakeWatch_RotateStage*>(level->Stage(WatchStages::Rotate));
  // A missing link in this chain counts as shown, so that incomplete content does not block the
  // run here.
  auto joystickShown = [rotate, level] {
    return !level || !rotate || !rotate->_watch || !rotate->_watch->_input || rotate->_watch->_input->gameObject()->activeInHierarchy();
  };
  co_await engine::Wait::Until(joystickShown);
  if (!live) co_return;
  touches.Press(Finger, JoystickStart);
  float direction = 1;
  // The panel is looked for between strokes, so a stroke under way is finished before the finger
  // lifts.
  for (double until = RunningTime() + StageLimitSeconds; !deciding() && RunningTime() < until;) {
    touches.MoveOver(Finger, JoystickStart + engine::Vector2(direction * StrokePixels, 0), StrokeSeconds);
    direction = -direction;
    co_await engine::Wait::Until(idle);
  }
  touches.Release(Finger);
  co_await engine::Wait::Until(idle);
  if (!live) co_return;
  Step("watch turned");

  // Decision by the record.
  co_await engine::Wait::Until(deciding);
  co_await engine::Wait::Seconds(DecisionDelay);
  if (!live || !panel || !gameplay) co_return;
  // Equality picks the button for both outcomes. For a fake record, success gives false == true,
  // so Fake is tapped; a wanted failure gives false == false, so Real is tapped.
  const bool tapReal = gameplay->CurrentData().isReal == success;
  engine::Button* button = tapReal ? panel->_real.Get() : panel->_fake.Get();
  if (button) {
    if (const auto at = engine::TouchScript::ScreenPointOf(button->gameObject())) touches.Tap(*at, Finger);
    co_await engine::Wait::Until(idle);
  }
  Step(tapReal ? "called it real" : "called it fake");
  SetFinished(true);
}

}  // namespace MiniGames::FakeWatch
