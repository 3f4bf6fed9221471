/*
 * Plays a live earpod game by itself through simulated touches. Play starts Run as a routine, and
 * Run takes the earpods in order: it waits for a still view, presses and carries the earpod to the
 * ear, waits for the fit and taps an answer. Objects can vanish during any wait, so the handles
 * are tested again afterwards. A timeout, a missed fit or a missing button ends the loop, and each
 * exit from Run reports itself finished.
 */
#include "game/minigames/EarpodTester/EarpodTesterPlayer.h"

#include <string>

#include "game/minigames/EarpodTester/EarpodTesterGameplayManager.h"
#include "game/minigames/EarpodTester/EarpodTesterMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::EarpodTester_Minigame::EarpodTesterScripts {

namespace {

constexpr int Finger = 0;
constexpr float LiftWaitSeconds = 0.2f;
constexpr float CarrySeconds = 0.5f;
constexpr double FitWaitSeconds = 1.5;
constexpr double HomeWaitSeconds = 0.3;

void Fail(const std::string& text) { engine::Debug::LogError("EarpodTester player: " + text); }

}  // namespace

void EarpodTesterPlayer::Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) {
  StartPlay(game, "EarpodTester player: the live mini-game is not the earpod game; left unplayed",
            &EarpodTesterPlayer::Run, success);
}

engine::Routine EarpodTesterPlayer::Run(EarpodTesterMinigameManager* game, bool success) {
  engine::Ref<EarpodTesterMinigameManager> live(game);
  engine::Ref<EarpodTesterGameplayManager> gameplay(game->_gameplayManager.Get());
  engine::Ref<engine::Camera> camera(game->_camera.Get());
  auto& touches = engine::TouchScript::Get();
  auto idle = [&touches] { return touches.Idle(); };
  if (!gameplay || !camera) {
    Fail("the game has no gameplay or camera; left unplayed");
    SetFinished(true);
    co_return;
  }
  engine::Ref<EarpodTesterButton> real = gameplay->_realButton;
  engine::Ref<EarpodTesterButton> fake = gameplay->_fakeButton;
  // A copy, so the loop does not walk a list inside the gameplay object, which may be destroyed
  // during a wait.
  const std::vector<engine::Ref<EarpodsController>> earpods = gameplay->_earpods;

  int fits = 0;
  for (const auto& earpod : earpods) {
    const std::string name = "earpod " + std::to_string(fits + 1);
    // One clock for each earpod: the wait for the view and the wait for the buttons draw on the
    // same limit.
    const double start = RunningTime();
    auto timedOut = [this, start] { return RunningTime() - start > StepLimitSeconds; };
    // The view at rest and the earpods selectable again.
    auto still = [gameplay, camera, timedOut] {
      // Lost objects and the time limit also end the wait, so it cannot hang; the line after it
      // sorts out which case it was.
      return !gameplay || !camera ||
             (!engine::Tween::IsTweening(camera->gameObject()) && (!gameplay->_touchSelection || gameplay->_touchSelection->enabled())) ||
             timedOut();
    };
    co_await engine::Wait::Until(still);
    if (!live || !gameplay || !earpod || !earpod->_targetPosition || timedOut()) break;
    // Again while it has not fitted (a pause of the host drops the touches that come in it).
    for (int attempt = 0; attempt < 3 && earpod && !earpod->IsFit(); ++attempt) {
      const auto from = engine::TouchScript::ScreenPointOf(earpod->gameObject());
      if (!from) break;
      touches.Press(Finger, *from);
      // The finger rests for 0.2 s so that the earpod is lifted before its position is read for
      // the carry.
      touches.Wait(Finger, LiftWaitSeconds);
      co_await engine::Wait::Until(idle);
      if (!live || !earpod || !earpod->_targetPosition || !camera) break;
      // Lifted: carry it so that it lies in front of the ear, on its own depth.
      const engine::Vector3 at = earpod->transform()->position();
      const engine::Vector3 ear = earpod->_targetPosition->position();
      const engine::Vector3 here = camera->WorldToScreenPoint(at);
      const engine::Vector3 there = camera->WorldToScreenPoint(engine::Vector3(ear.x, ear.y, at.z));
      // The finger moves by the difference of the two screen points, not to the ear itself, which
      // keeps its grip on the earpod. With the earpod at (300, 200) and the ear at (420, 500), it
      // moves by (120, 300) from where it pressed.
      touches.MoveOver(Finger, *from + engine::Vector2(there.x - here.x, there.y - here.y), CarrySeconds);
      const double carried = RunningTime();
      // The finger stays down during this wait and is released only after the fit or after 1.5 s.
      auto fitted = [this, earpod, carried] { return !earpod || earpod->IsFit() || RunningTime() - carried > FitWaitSeconds; };
      co_await engine::Wait::Until(fitted);
      touches.Release(Finger);
      co_await engine::Wait::Until(idle);
      // A pause before the next attempt measures the earpod's place afresh.
      if (earpod && !earpod->IsFit()) co_await engine::Wait::Seconds(HomeWaitSeconds);
    }
    if (!live || !earpod || !earpod->IsFit()) {
      Fail(name + " did not fit");
      break;
    }
    ++fits;
    Step(name + ": fitted");

    auto buttonsUp = [real, fake, timedOut] { return !real || !fake || (real->Shown() && fake->Shown()) || timedOut(); };
    co_await engine::Wait::Until(buttonsUp);
    if (!live || !real || !fake || timedOut()) break;
    // The sheet: the customer hears the first fit of a run fake, every later one real.
    const bool soundsReal = fits > 1;
    // To win, the player answers what is heard: Fake on the first fit, Real on the second, so a
    // win takes at least two earpods. To lose, it calls Real on the first, fake sound.
    const bool answerReal = success ? soundsReal : true;
    auto& button = answerReal ? real : fake;
    if (!touches.Tap(button->gameObject(), Finger)) {
      Fail(std::string("no ") + (answerReal ? "Real" : "Fake") + " button to tap");
      break;
    }
    co_await engine::Wait::Until(idle);
    Step(name + ": called " + (answerReal ? "Real" : "Fake"));
    // Real settles the run either way, by the win or by the popup; only a Fake call goes on to the
    // next earpod.
    if (answerReal) break;
  }
  SetFinished(true);
}

}  // namespace MiniGames::EarpodTester_Minigame::EarpodTesterScripts
