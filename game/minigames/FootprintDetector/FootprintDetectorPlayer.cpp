/*
 * Plays a round with simulated touches, written as one routine that waits for the game between
 * gestures. It keeps the level's order: free the pieces, brush the rows, wait for the rock to be
 * armed, give one verdict. A gesture is left to run out before the next starts. The level can
 * vanish during a wait, so its parts are held in references that are tested again, and the wait
 * conditions also end when their object is gone.
 */
#include "game/minigames/FootprintDetector/FootprintDetectorPlayer.h"

#include <string>

#include "game/minigames/FootprintDetector/FootprintDetectorLevelManager.h"
#include "game/minigames/FootprintDetector/FootprintDetectorMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/input/TouchScript.h"

namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts {

namespace {
constexpr float MoveSeconds = 0.25f;
constexpr float HoldLimit = 1.0f;
constexpr float RowStep = 0.45f;      // world units between brush rows
constexpr double VerdictDelay = 0.3;

// The finger movement that takes the tool from where it is to the world point.
engine::Vector2 FingerBy(const FootprintDetectorToolController& tool, const engine::Vector3& to) {
  const engine::Vector3 from = tool.Moved()->position();
  // A tool without speed cannot be steered, and dividing by it would give an endless distance.
  if (tool._speed == 0) return engine::Vector2(0.0f);
  // Turns world units back into pixels: at speed 10.8 on a 1080 by 1920 screen, one unit sideways
  // is 100 pixels and one unit in depth about 178.
  return {(to.x - from.x) * static_cast<float>(engine::Screen::width()) / tool._speed,
          (to.z - from.z) * static_cast<float>(engine::Screen::height()) / tool._speed};
}
}  // namespace

void FootprintDetectorPlayer::Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) {
  auto* typed = LiveGameAs<Game>(
      game, "FootprintDetector player: the live mini-game is not the footprint game; left unplayed");
  if (!typed) return;
  Options options;
  options.success = success;
  Play(typed, options);
}

void FootprintDetectorPlayer::Play(Game* game, Options options) {
  StartPlayRoutine(Run(game, options));
}

engine::Routine FootprintDetectorPlayer::Run(Game* game, Options options) {
  engine::Ref<Game> live(game);
  auto& touches = engine::TouchScript::Get();
  auto idle = [&touches] { return touches.Idle(); };
  engine::Ref<FootprintDetectorLevelManager> level(live ? live->CurrentLevel() : nullptr);
  if (!level || !level->_drillerController || !level->_brushController || !level->_objectBehaviour) co_return;
  engine::Ref<FootprintDetectorDrillerController> driller(level->_drillerController);
  engine::Ref<FootprintDetectorBrushController> brush(level->_brushController);
  engine::Ref<FootprintDetectorObjectBehaviour> rock(level->_objectBehaviour);
  // Moves are worked out as offsets from the tool's own position, so a press can start here
  // wherever the tool is.
  const engine::Vector2 centre(static_cast<float>(engine::Screen::width()) / 2, static_cast<float>(engine::Screen::height()) / 2);

  // Drilling: the drill over each piece in turn, pressed until it has flown.
  auto drilling = [driller] { return !driller || driller->IsActive(); };
  co_await engine::Wait::Until(drilling);
  for (const auto& piece : rock->_rockPieceBehaviours) {
    engine::Ref<FootprintDetectorRockPieceBehaviour> target(piece.Get());
    // A piece can already be loose, for instance when the drill crossed it on the way to another;
    // those are skipped.
    if (!target || !target->IsEnable || !driller || !driller->IsActive()) continue;
    touches.Press(0, centre);
    touches.MoveOver(0, centre + FingerBy(*driller, target->transform()->position()), MoveSeconds);
    co_await engine::Wait::Until(idle);
    // Looks about twenty times, 0.05 s apart, then moves on, so a piece that never comes loose
    // cannot stall the routine.
    for (double held = 0; target && target->IsEnable && held < HoldLimit; held += 0.05) co_await engine::Wait::Seconds(0.05);
    touches.Release(0);
    co_await engine::Wait::Until(idle);
    if (!live) co_return;
  }
  Step("rock drilled");

  // Brushing: rows across the print until the brush leaves.
  auto brushing = [brush] { return !brush || brush->IsActive(); };
  co_await engine::Wait::Until(brushing);
  if (!live || !brush) co_return;
  touches.Press(0, centre);
  engine::Vector2 finger = centre;
  bool leftToRight = true;
  // From -1.6 to 1.6 in steps of 0.45 this gives eight rows, the last at 1.55. The small allowance
  // keeps a row that rounding puts just past the edge.
  for (float z = brush->_minZ; z <= brush->_maxZ + 1e-3f && brush && brush->IsActive(); z += RowStep) {
    // The first target is the end where the row starts, the second crosses it. Flipping the
    // direction per row puts the next start on the side where the brush already is.
    for (float x : {leftToRight ? brush->_minX : brush->_maxX, leftToRight ? brush->_maxX : brush->_minX}) {
      if (!brush || !brush->IsActive()) break;
      // The finger stays down, so offsets add up; measuring from the brush's real position keeps
      // errors from piling up.
      finger += FingerBy(*brush, engine::Vector3(x, 0, z));
      touches.MoveOver(0, finger, MoveSeconds);
      co_await engine::Wait::Until(idle);
    }
    leftToRight = !leftToRight;
  }
  touches.Release(0);
  co_await engine::Wait::Until(idle);
  if (!live || !rock) co_return;
  Step(brush && brush->IsActive() ? "print still dusty" : "print clean");

  // The verdict, once the rock is armed.
  auto armed = [rock] { return !rock || rock->IsActive(); };
  co_await engine::Wait::Until(armed);
  co_await engine::Wait::Seconds(VerdictDelay);
  if (!live || !rock) co_return;
  if (options.stopBeforeVerdict) {
    Step("deciding");
    SetFinished(true);
    co_return;
  }
  // Equal flags mean throw: a fake with success wanted is thrown rightly, a real one with failure
  // wanted is thrown wrongly.
  const bool throwIt = rock->IsFake == options.success;
  if (options.verdict == Verdict::Flick) {
    touches.Press(0, centre);
    // One step of 60 pixels passes the rock's limit of 25, so the drag decides and the release
    // finds the matter finished.
    touches.Move(0, centre + engine::Vector2(0, throwIt ? FlickPixels : -FlickPixels));
    touches.Release(0);
  } else {
    // Three quarters or one quarter of the height, well clear of the middle where the verdict
    // changes: 1440 or 480 on a screen 1920 high.
    touches.Tap(engine::Vector2(centre.x, throwIt ? centre.y * 1.5f : centre.y * 0.5f));
  }
  co_await engine::Wait::Until(idle);
  Step(throwIt ? "rock thrown back" : "rock taken");
  SetFinished(true);
}

}  // namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts
