/*
 * Plays the whole game through simulated touches in one coroutine: start tap, handles, eraser,
 * swipe. Before each stage it waits for the state that shows the stage is ready, with a time
 * limit, and afterwards checks the state that proves it worked. Game objects can vanish during any
 * wait, so they are held as references and tested again after it. A stage that fails ends the play
 * early.
 */
#include "game/minigames/TimberPhotoChecker/TimberPhotoCheckerPlayer.h"

#include <string>

#include "game/minigames/TimberPhotoChecker/TimberLevelManager.h"
#include "game/minigames/TimberPhotoChecker/TimberPhotoCheckerMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/input/TouchScript.h"

namespace MiniGames::TimberPhotoChecker_Minigame::TimberPhotoCheckerScripts {

namespace {

constexpr int Finger = 0;
const engine::Vector2 Centre(540, 960);
constexpr float HandlePixels = 200;
constexpr float HandleSeconds = 0.4f;
constexpr float RubPixels = 60;
constexpr float RubSeconds = 0.3f;
constexpr int MaxRubs = 20;
constexpr float SwipePixels = 400;
constexpr float SwipeSeconds = 0.3f;

void Fail(const std::string& text) { engine::Debug::LogError("TimberPhotoChecker player: " + text); }

}  // namespace

void TimberPhotoCheckerPlayer::Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) {
  StartPlay(game, "TimberPhotoChecker player: the live mini-game is not the profile photo checker; left unplayed",
            &TimberPhotoCheckerPlayer::Run, success);
}

engine::Routine TimberPhotoCheckerPlayer::Run(TimberPhotoCheckerMinigameManager* game, bool success) {
  engine::Ref<TimberPhotoCheckerMinigameManager> live(game);
  engine::Ref<TimberLevelManager> level(game->_currentLevel.Get());
  engine::Ref<TimberInputManager> swipe(game->_inputManager.Get());
  auto& touches = engine::TouchScript::Get();
  auto idle = [&touches] { return touches.Idle(); };
  if (!level || !level->_shopStage || !level->_decideStage || !swipe) {
    Fail("the game has no level, stages or swipe area; left unplayed");
    // Each exit from this routine marks the play finished, so finished does not mean that the game
    // was won.
    SetFinished(true);
    co_return;
  }
  engine::Ref<TimberShopStage> shop(level->_shopStage.Get());
  double start = RunningTime();
  // start is captured by reference: setting it again before a wait restarts the limit for this
  // same lambda.
  auto timedOut = [this, &start] { return RunningTime() - start > StepLimitSeconds; };

  touches.Tap(Centre, Finger);
  co_await engine::Wait::Until(idle);
  Step("started");

  bool stuck = false;
  for (std::size_t i = 0; i < shop->_points.size() && !stuck; ++i) {
    engine::Ref<TimberPointController> point(shop->_points[i].Get());
    start = RunningTime();
    // A destroyed handle or a timeout also ends the wait; the check after it sorts those cases
    // out.
    auto shown = [point, &timedOut] { return !point || point->gameObject()->activeInHierarchy() || timedOut(); };
    co_await engine::Wait::Until(shown);
    if (!live || !point || timedOut()) {
      stuck = true;
      break;
    }
    // The way that undoes the shape: the sign of the step and of each flag.
    const float sign = point->_stepValue * (point->_isLeft ? -1.0f : 1.0f) * (point->_isWaist ? -1.0f : 1.0f);
    // With the authored step of -0.002, RightHip has no flag set, so the sign is negative and the
    // drag goes 200 pixels right. LeftHip and RightWaist each flip it once and go left; LeftWaist
    // flips it twice and goes right.
    const float dx = sign < 0 ? HandlePixels : -HandlePixels;
    // Up to three drags, since one may fall short of locking the handle; a locked handle is not
    // dragged again.
    for (int attempt = 0; attempt < 3 && point && !point->IsLocked(); ++attempt) {
      if (!touches.Drag(point->gameObject(), engine::Vector2(dx, 0), HandleSeconds, Finger)) break;
      co_await engine::Wait::Until(idle);
    }
    if (!live || !point || !point->IsLocked()) {
      Fail("handle " + std::to_string(i + 1) + " did not lock");
      stuck = true;
      break;
    }
    Step("handle " + std::to_string(i + 1) + ": locked");
  }
  if (stuck || !live || !shop) {
    SetFinished(true);
    co_return;
  }

  engine::Ref<TimberDeleterController> eraser(shop->_deleter.Get());
  start = RunningTime();
  auto erasing = [eraser, &timedOut] { return !eraser || eraser->IsEnabled() || timedOut(); };
  co_await engine::Wait::Until(erasing);
  if (!live || !eraser || timedOut()) {
    Fail("the eraser never came");
    SetFinished(true);
    co_return;
  }
  // The face's screen point is where the rubbing starts; without a renderer or a point, the screen
  // centre is used.
  const auto face = eraser->_faceRenderer ? engine::TouchScript::ScreenPointOf(eraser->_faceRenderer->gameObject()) : std::nullopt;
  const engine::Vector2 at = face ? *face : Centre;
  touches.Press(Finger, at);
  for (int rub = 0; rub < MaxRubs && eraser && eraser->IsEnabled(); ++rub) {
    // Even rubs end 60 pixels right of the face and odd ones 60 left, so the finger stays down and
    // keeps producing drags.
    touches.MoveOver(Finger, at + engine::Vector2(rub % 2 == 0 ? RubPixels : -RubPixels, 0), RubSeconds);
    co_await engine::Wait::Until(idle);
    // The eraser switches itself off in Update and not in the drag, so the loop yields once more
    // before it reads IsEnabled again.
    co_await engine::Wait::Seconds(0);
  }
  touches.Release(Finger);
  co_await engine::Wait::Until(idle);
  if (!live || !eraser || eraser->IsEnabled()) {
    Fail("the face was not erased");
    SetFinished(true);
    co_return;
  }
  Step("face erased");

  start = RunningTime();
  auto swipeLive = [swipe, &timedOut] { return !swipe || swipe->IsActive() || timedOut(); };
  co_await engine::Wait::Until(swipeLive);
  if (!live || !swipe || timedOut()) {
    Fail("the swipe area never came");
    SetFinished(true);
    co_return;
  }
  const Falsity truth = level ? level->_decideStage->_decide : Falsity::Fake;
  // Equal means swipe Real. For a Fake profile a success play gives false == true, so it swipes
  // Fake; a failure play gives false == false, so it swipes Real.
  const bool swipeReal = (truth == Falsity::Real) == success;
  touches.Press(Finger, Centre);
  // On a 1080 wide screen the swipe ends at 940 or 140, well outside the no-answer band of 440 to
  // 640.
  touches.MoveOver(Finger, Centre + engine::Vector2(swipeReal ? SwipePixels : -SwipePixels, 0), SwipeSeconds);
  touches.Release(Finger);
  co_await engine::Wait::Until(idle);
  Step(std::string("swiped ") + (swipeReal ? "Real" : "Fake"));
  SetFinished(true);
}

}  // namespace MiniGames::TimberPhotoChecker_Minigame::TimberPhotoCheckerScripts
