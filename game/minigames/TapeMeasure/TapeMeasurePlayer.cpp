/*
 * Plays a level through simulated touches, as a coroutine that waits on the game's own state
 * rather than on fixed times. Each of the two passes waits for the tape to be home, presses on the
 * near point, drags past the far one and lets go once the measurement is done. The answer follows
 * when the decision and the clipboard are both showing.
 */
#include "game/minigames/TapeMeasure/TapeMeasurePlayer.h"

#include <string>
#include <vector>

#include "game/minigames/TapeMeasure/Measure_Minigame.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/input/TouchScript.h"

namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts {

namespace {

constexpr int Finger = 0;
constexpr float PullSeconds = 0.6f;
// Past the far point, so that the head surely reaches it.
constexpr float PullBeyond = 1.0f;
// Easing only creeps toward its target, so arrival is judged by a small distance, not equality.
constexpr float Home = 0.05f;

}  // namespace

void TapeMeasurePlayer::Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) {
  StartPlay(game, "TapeMeasure player: the live mini-game is not the tape measure game; left unplayed",
            &TapeMeasurePlayer::Run, success);
}

engine::Routine TapeMeasurePlayer::Run(Measure_Minigame* game, bool success) {
  // The game can go away during a wait, so these references are tested again afterwards. The wait
  // conditions also turn true when the tape is gone, or the routine would hang.
  engine::Ref<Measure_Minigame> live(game);
  engine::Ref<Measure_Gameplay> gameplay(game->_gameplay.Get());
  engine::Ref<Measure_Level> level(gameplay ? gameplay->CurrentLevel() : nullptr);
  engine::Ref<Measure_TapeMovement> tape(gameplay ? gameplay->Tape() : nullptr);
  engine::Camera* camera = game->MiniGameCamera();
  auto& touches = engine::TouchScript::Get();
  auto idle = [&touches] { return touches.Idle(); };
  if (!level || !tape || !camera || level->_points.size() < 4) {
    engine::Debug::LogError("TapeMeasure player: the level has no tape or points; left unplayed");
    SetFinished(true);
    co_return;
  }
  auto screen = [camera](const engine::Vector3& world) {
    const engine::Vector3 s = camera->WorldToScreenPoint(world);
    return engine::Vector2(s.x, s.y);
  };

  for (std::size_t pair = 0; pair < 2; ++pair) {
    // Points are stored in pairs: index 0 starts the width and index 2 the height.
    engine::Ref<Measure_SnapPoint> near(level->_points[2 * pair].Get());
    engine::Ref<Measure_SnapPoint> far(near ? near->_counterCouple.Get() : nullptr);
    if (!near || !far) {
      engine::Debug::LogError("TapeMeasure player: a dimension has no pair of points");
      break;
    }
    const std::string name = pair == 0 ? "width" : "height";
    auto atHome = [tape] {
      return !tape || (tape->State == ControlState::Released &&
                       engine::Vec::Distance(tape->transform()->position(), tape->_initialPosition) < Home);
    };
    co_await engine::Wait::Until(atHome);
    if (!live || !tape) co_return;

    // The press lands on the point, not on the tape: the press frees the tape, which then travels
    // to the finger and hooks.
    touches.Press(Finger, screen(near->transform()->position()));
    // Moves made while the snap block is on are ignored, so the drag starts after it.
    auto hooked = [tape] { return !tape || (tape->State == ControlState::Snapped && !tape->_blockSnapControl); };
    co_await engine::Wait::Until(hooked);
    if (!live || !tape) co_return;
    const engine::Vector3 from = near->transform()->position();
    const engine::Vector3 to = far->transform()->position();
    // For a width from x -2 to 2 the finger ends at 3, one unit past the far point.
    touches.MoveOver(Finger, screen(to + engine::Vec::Normalize(to - from) * PullBeyond), PullSeconds);
    // The finger stays down until then, because a release while hooked rolls the tape back in.
    auto measured = [tape] { return !tape || tape->State == ControlState::Wait; };
    co_await engine::Wait::Until(measured);
    touches.Release(Finger);
    co_await engine::Wait::Until(idle);
    if (!live || !tape) co_return;
    Step(name + " measured");
  }

  engine::Ref<Measure_RealOrFakeState> decision(gameplay->_realOrFakeState.Get());
  auto decide = [decision, level] {
    return !decision || (decision->gameObject()->activeInHierarchy() && level && level->_clipBoard &&
                         level->_clipBoard->gameObject()->activeInHierarchy());
  };
  co_await engine::Wait::Until(decide);
  if (!live || !decision || !level) co_return;
  // A fake level gives Fake on a success play (false == true is false) and Real on a failure play.
  const bool tapReal = level->isReal == success;
  auto* button = tapReal ? decision->_real.Get() : decision->_fake.Get();
  if (!button || !touches.Tap(button->gameObject(), Finger)) {
    engine::Debug::LogError("TapeMeasure player: no " + std::string(tapReal ? "Real" : "Fake") + " button to tap");
  } else {
    co_await engine::Wait::Until(idle);
    Step(std::string(tapReal ? "Real" : "Fake") + " tapped");
  }
  SetFinished(true);
}

}  // namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts
