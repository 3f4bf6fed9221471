/*
 * Plays the unboxing through simulated touches, as a coroutine started by Play. Run walks the
 * level's steps in order, and for each it waits until the stage is running, acts on it and waits
 * until it has ended; then it waits for the decision panel and taps an answer. Objects can be
 * destroyed while it is suspended, so it holds them as Refs and tests them again after waiting.
 */
#include "game/minigames/SadUnboxing/SadUnboxingPlayer.h"

#include <string>

#include "game/minigames/SadUnboxing/SadUnboxing_Minigame.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/input/TouchScript.h"

namespace MiniGames::SadUnboxing {

namespace {
constexpr int Finger = 0;
constexpr double StepLimit = 5;
// A drag step is scrubbed low on the screen, clear of the box's tap spots.
const engine::Vector2 ScrubFrom{540, 400}, ScrubTo{540, 600};
}  // namespace

void SadUnboxingPlayer::Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) {
  StartPlay(game, "SadUnboxing player: the live mini-game is not the unboxing; left unplayed",
            &SadUnboxingPlayer::Run, success);
}

engine::Routine SadUnboxingPlayer::Run(SadUnboxing_Minigame* game, bool success) {
  engine::Ref<SadUnboxing_Minigame> live(game);
  auto& touches = engine::TouchScript::Get();
  auto idle = [&touches] { return touches.Idle(); };
  engine::Ref<SadUnboxing_Level> level(live && live->_gameplay ? live->_gameplay->CurrentLevel() : nullptr);
  if (!level) co_return;
  auto through = [live](const engine::Vector3& world) {
    const auto p = live && live->_miniGameCamera ? live->_miniGameCamera->WorldToScreenPoint(world) : engine::Vector3(0.0f);
    return engine::Vector2(p.x, p.y);
  };

  for (const auto& stepRef : level->_detectors) {
    engine::Ref<SadUnboxing_AnimationPlayers> step(stepRef.Get());
    if (!step) continue;
    // Holds the deadline for the stage's start, 5 seconds from now, and not the time it started.
    const double started = RunningTime() + StepLimit;
    auto running = [this, step, started] { return !step || step->stageRunning || RunningTime() > started; };
    co_await engine::Wait::Until(running);
    if (!live || !step) co_return;
    if (!step->stageRunning) {
      // The later steps follow from this one, so the run finishes here and doesn't go on to the
      // decision.
      Step(step->_nextAnimationTrigger + " never started");
      SetFinished(true);
      co_return;
    }
    const double until = RunningTime() + StepLimit;
    auto ended = [this, step, until] { return !step || !step->stageRunning || RunningTime() > until; };
    if (step->playWithTap) {
      touches.Tap(through(step->transform()->position()), Finger);
      co_await engine::Wait::Until(idle);
      co_await engine::Wait::Until(ended);
    } else {
      // The move itself takes only 0.2 seconds. The finger then stays down, since a stage can need
      // longer scrubbing, such as 0.8 seconds.
      touches.Press(Finger, ScrubFrom);
      touches.MoveOver(Finger, ScrubTo, 0.2f);
      co_await engine::Wait::Until(idle);
      co_await engine::Wait::Until(ended);
      touches.Release(Finger);
      co_await engine::Wait::Until(idle);
    }
    if (!live || !step) co_return;
    Step(step->_nextAnimationTrigger + (step->playWithTap ? " tapped" : " scrubbed"));
  }

  engine::Ref<SadUnboxing_FakeOrReal> decision(level->_decision.Get());
  auto shown = [decision] { return !decision || decision->gameObject()->activeInHierarchy(); };
  co_await engine::Wait::Until(shown);
  if (!live || !decision || !level) co_return;
  // A real item is called real to win and fake to lose. For a fake one isReal is false, so success
  // gives callReal false and failure gives true.
  const bool callReal = success ? level->isReal : !level->isReal;
  engine::Button* button = callReal ? decision->_real.Get() : decision->_fake.Get();
  if (button) touches.Tap(button->gameObject(), Finger);
  co_await engine::Wait::Until(idle);
  Step(callReal ? "called real" : "called fake");
  SetFinished(true);
}

}  // namespace MiniGames::SadUnboxing
