/*
 * Plays the game as a coroutine that sends touches and then watches the game's own state to learn
 * whether they worked. Each phase waits, acts, checks the result and logs a step; a failed check
 * logs an error and marks the play finished. Gestures can be lost, so most are repeated up to
 * three times. The phases must keep this order, since the robot accepts a swipe, a head drag or a
 * drive only after the step before it.
 */
#include "game/minigames/RoombaRope/RoombaRopePlayer.h"

#include <string>

#include "game/minigames/RoombaRope/RoombaRopeLevelManager.h"
#include "game/minigames/RoombaRope/RoombaRopeMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::RoombaRope_Minigame::RoombaRopeScripts {

namespace {

constexpr int Finger = 0;
const engine::Vector2 Centre(540, 960);
constexpr float SwipeUpPixels = 200;
constexpr float SwipeSeconds = 0.2f;
constexpr float HeadSeconds = 0.4f;
constexpr float DriveSeconds = 0.5f;

void Fail(const std::string& text) { engine::Debug::LogError("RoombaRope player: " + text); }

}  // namespace

void RoombaRopePlayer::Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) {
  StartPlay(game, "RoombaRope player: the live mini-game is not the robot-vacuum game; left unplayed",
            &RoombaRopePlayer::Run, success);
}

engine::Routine RoombaRopePlayer::Run(RoombaRopeMinigameManager* game, bool success) {
  // Objects may be destroyed while the coroutine is suspended, so it holds Refs and tests them
  // again after waits instead of relying on raw pointers.
  engine::Ref<RoombaRopeMinigameManager> live(game);
  engine::Ref<RoombaRopeLevelManager> level(game->_currentLevel.Get());
  auto& touches = engine::TouchScript::Get();
  auto idle = [&touches] { return touches.Idle(); };
  engine::Ref<engine::GameObject> realButton, fakeButton;
  if (auto* panel = game->_endDecisionStageAnimator.Get()) {
    if (auto* t = panel->transform()->Find("RealButton")) realButton = t->gameObject();
    if (auto* t = panel->transform()->Find("FakeButton")) fakeButton = t->gameObject();
  }
  if (!level || !realButton || !fakeButton) {
    Fail("the game has no level or no decision buttons; left unplayed");
    SetFinished(true);
    co_return;
  }
  double start = RunningTime();
  // start is captured by reference: assigning it again before a phase gives that phase a fresh 10
  // seconds, without a new lambda.
  auto timedOut = [this, &start] { return RunningTime() - start > StepLimitSeconds; };
  auto fail = [this](const std::string& text) {
    Fail(text);
    SetFinished(true);
  };

  // A vanished level or a timeout also ends the wait, so the check after it must tell success from
  // failure.
  auto placed = [level, &timedOut] { return !level || level->_robotController || timedOut(); };
  co_await engine::Wait::Until(placed);
  if (!live || !level || !level->_robotController) co_return fail("the robot was never put down");
  engine::Ref<RoombaRopeRobotController> robot(level->_robotController.Get());
  // Each gesture again until the robot answers it (a pause of the host drops what comes in it).
  auto moving = [robot] { return !robot || !robot->_moveBodyParent || engine::Tween::IsTweening(robot->_moveBodyParent.Get()); };
  for (int attempt = 0; attempt < 3 && robot && !moving(); ++attempt) {
    touches.Tap(Centre, Finger);
    co_await engine::Wait::Until(idle);
    // The inspection move lasts 0.4 s, so 0.1 s after the tap it is still running and can be seen.
    co_await engine::Wait::Seconds(0.1);
  }
  if (!live || !robot || !moving()) co_return fail("the robot did not come up for inspection");
  Step("robot up for inspection");

  start = RunningTime();
  auto inspected = [robot, &timedOut] {
    return !robot || !robot->_moveBodyParent || !engine::Tween::IsTweening(robot->_moveBodyParent.Get()) || timedOut();
  };
  co_await engine::Wait::Until(inspected);
  // The level subscribes its swipe handler when the move completes; the short pause leaves time
  // for that.
  co_await engine::Wait::Seconds(0.1);
  if (!live || !robot) co_return fail("the robot went away");
  // Removing the cover enables the heads together, so the first one stands for them all. An empty
  // list counts as open.
  auto open = [robot] {
    return !robot || robot->_headControllers.empty() || !robot->_headControllers.front() || robot->_headControllers.front()->IsEnabled();
  };
  for (int attempt = 0; attempt < 3 && robot && !open(); ++attempt) {
    touches.Press(Finger, Centre);
    // Spread evenly over 0.2 s, 200 pixels make about 16.7 a frame at 60 frames a second, above
    // the 10 that the level wants in one event.
    touches.MoveOver(Finger, Centre + engine::Vector2(0, SwipeUpPixels), SwipeSeconds);
    touches.Release(Finger);
    co_await engine::Wait::Until(idle);
    // The cover takes two steps of 0.2 s before the heads are enabled, so 0.6 s is enough to see
    // the result and not swipe twice.
    co_await engine::Wait::Seconds(0.6);
  }
  if (!live || !robot || !open()) co_return fail("the cover did not come off");
  Step("cover off");

  for (std::size_t i = 0; i < robot->_headControllers.size(); ++i) {
    engine::Ref<RoombaRope_RopeHeadController> head(robot->_headControllers[i].Get());
    if (!head || !head->_targetFitPos) co_return fail("head " + std::to_string(i + 1) + " has no seat");
    const auto from = engine::TouchScript::ScreenPointOf(head->gameObject());
    if (!from) co_return fail("head " + std::to_string(i + 1) + " is not on screen");
    // A hundredth of a unit a pixel, x against the finger; again from where the finger is while
    // the head has not reached its slot.
    engine::Vector2 finger = *from;
    touches.Press(Finger, finger);
    // Heads are seated in list order, so head i is in once the count exceeds i: for the third, i
    // is 2 and the count must be 3.
    auto seated = [robot, i] { return !robot || robot->PlacedHeadCount() > static_cast<int>(i); };
    for (int attempt = 0; attempt < 3 && head && !seated(); ++attempt) {
      // A head that is not enabled gets no movement, only the wait, and the attempt is used up.
      if (head->IsEnabled()) {
        const engine::Vector3 by = head->_targetFitPos->localPosition() - head->transform()->localPosition();
        // The finger stays down and its position accumulates over attempts. A remaining offset of
        // 0.5 on x and 0.3 on z moves it 50 pixels left and 30 up.
        finger += engine::Vector2(-by.x * 100, by.z * 100);
        touches.MoveOver(Finger, finger, HeadSeconds);
        co_await engine::Wait::Until(idle);
      }
      co_await engine::Wait::Seconds(0.5);
    }
    touches.Release(Finger);
    co_await engine::Wait::Until(idle);
    if (!live || !robot || !seated()) co_return fail("head " + std::to_string(i + 1) + " did not seat");
    Step("head " + std::to_string(i + 1) + " seated");
  }

  // After the last head the cover waits 0.7 s and returns in 0.4 s, then the body moves for 0.4 s:
  // about 1.5 s in all, well inside the limit.
  start = RunningTime();
  auto driving = [robot, &timedOut] { return !robot || robot->IsEnabled() || timedOut(); };
  co_await engine::Wait::Until(driving);
  if (!live || !robot || !robot->IsEnabled()) co_return fail("the robot never drove");
  for (const auto& dirt : level->_dirtBehaviours) {
    if (!dirt || !robot || !robot->_moveBodyParent) continue;
    // Each drive step moves the body a two-hundredth of a unit a pixel.
    const engine::Vector3 by = dirt->transform()->position() - robot->_moveBodyParent->transform()->position();
    touches.Press(Finger, Centre);
    touches.MoveOver(Finger, Centre + engine::Vector2(by.x * 200, by.z * 200), DriveSeconds);
    touches.Release(Finger);
    co_await engine::Wait::Until(idle);
    if (!live) co_return;
  }
  // If no stroke registered, for example because there is no dirt, a short diagonal one is tried,
  // since the first drive is what starts the button countdown.
  for (int attempt = 0; attempt < 3 && robot && !robot->FirstDrag(); ++attempt) {
    touches.Press(Finger, Centre);
    touches.MoveOver(Finger, Centre + engine::Vector2(60, 60), DriveSeconds);
    touches.Release(Finger);
    co_await engine::Wait::Until(idle);
  }
  if (!live || !robot || !robot->FirstDrag()) co_return fail("the robot never drove");
  Step("driven over the dirt");

  start = RunningTime();
  auto buttonsIn = [realButton, fakeButton, &timedOut] {
    // The buttons count as ready only at full scale, after the level's 3 s delay and their
    // entrance.
    return !realButton || !fakeButton || (realButton->transform()->localScale().x >= 1 && fakeButton->transform()->localScale().x >= 1) || timedOut();
  };
  co_await engine::Wait::Until(buttonsIn);
  if (!live || !realButton || !fakeButton || timedOut()) co_return fail("the buttons never came");
  // A failure play gives the opposite answer: for a fake robot with success false it presses Real.
  const bool answerFake = success ? robot->IsFake : !robot->IsFake;
  touches.Tap((answerFake ? fakeButton : realButton).Get(), Finger);
  co_await engine::Wait::Until(idle);
  Step(std::string("called ") + (answerFake ? "Fake" : "Real"));
  SetFinished(true);
}

}  // namespace MiniGames::RoombaRope_Minigame::RoombaRopeScripts
