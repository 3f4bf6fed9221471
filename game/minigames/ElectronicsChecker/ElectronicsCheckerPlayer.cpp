/*
 * Plays a level as a coroutine of scripted touches. Run waits until the scanner, and after it the
 * hands, are enabled, and works through the device's hints with each: press, carry, hold, release.
 * Then it waits for the device to accept input and makes the call. It reads the game's state to
 * aim and to time itself but acts through touches. Game objects are held in Refs and tested again
 * after waits, since they can disappear while the routine is suspended.
 */
#include "game/minigames/ElectronicsChecker/ElectronicsCheckerPlayer.h"

#include <string>

#include "game/minigames/ElectronicsChecker/ElectronicsCheckerHiddenHintBehaviour.h"
#include "game/minigames/ElectronicsChecker/ElectronicsCheckerLevelManager.h"
#include "game/minigames/ElectronicsChecker/ElectronicsCheckerMinigameManager.h"
#include "game/minigames/ElectronicsChecker/ElectronicsCheckerMotion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/TouchScript.h"

namespace MiniGames::ElectronicsChecker_Minigame::ElectronicsCheckerScripts {

namespace {

constexpr float PressWait = 0.1f;
constexpr float CarrySeconds = 0.3f;
constexpr float HoldMargin = 1.0f;
constexpr int CarryTries = 3;
constexpr float CallDelay = 0.3f;

}  // namespace

void ElectronicsCheckerPlayer::Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) {
  auto* checker = LiveGameAs<ElectronicsCheckerMinigameManager>(
      game, "ElectronicsChecker player: the live mini-game is not the electronics check; left unplayed");
  if (!checker) return;
  Options options;
  options.success = success;
  Play(checker, options);
}

// The game must not be null: Run reads its current level without a test.
void ElectronicsCheckerPlayer::Play(ElectronicsCheckerMinigameManager* game, Options options) {
  StartPlayRoutine(Run(game, options));
}

engine::Routine ElectronicsCheckerPlayer::Run(ElectronicsCheckerMinigameManager* game, Options options) {
  engine::Ref<ElectronicsCheckerMinigameManager> live(game);
  auto& touches = engine::TouchScript::Get();
  auto idle = [&touches] { return touches.Idle(); };
  // The manager sets its level during activation, so a play started before that ends in the error
  // below.
  engine::Ref<ElectronicsCheckerLevelManager> level(game->CurrentLevel());
  if (!level || !level->_objectBehaviour || !level->_xrayController || !level->_handsController) {
    engine::Debug::LogError("ElectronicsChecker player: the level has no device, scanner or hands; left unplayed");
    // Finished tells that the routine is over, not that the level was won.
    SetFinished(true);
    co_return;
  }
  engine::Ref<ElectronicsCheckerObjectBehaviour> device = level->_objectBehaviour;
  const engine::Vector2 middle(static_cast<float>(engine::Screen::width()) / 2, static_cast<float>(engine::Screen::height()) / 2);

  // Carries the tool onto each hint and holds it there until done(hint), one press per hint.
  for (const bool scanning : {true, false}) {
    engine::Ref<engine::Behaviour> tool = scanning ? static_cast<engine::Behaviour*>(level->_xrayController.Get())
                                                   : static_cast<engine::Behaviour*>(level->_handsController.Get());
    auto enabled = [level, scanning] {
      // A lost level counts as ready, which ends the wait; the test after the wait then stops the
      // routine.
      if (!level) return true;
      return scanning ? level->_xrayController && level->_xrayController->IsEnabled()
                      : level->_handsController && level->_handsController->IsEnabled();
    };
    co_await engine::Wait::Until(enabled);
    if (!live || !level || !tool) co_return;
    Step(scanning ? "scanner ready" : "hands ready");
    const float fillTime = scanning ? level->_xrayController->_fillTime : level->_handsController->_fillTime;
    for (const auto& entry : device->HintBehaviours) {
      engine::Ref<ElectronicsCheckerHiddenHintBehaviour> hint = entry;
      // A hint that is gone counts as done, so neither the attempts nor the hold go on for it.
      auto done = [hint, scanning] { return !hint || (scanning ? hint->IsXrayed : hint->IsFound); };
      // Each attempt is a full press, carry, hold and release. After three without success the
      // player reports the miss and goes on to the next hint.
      for (int attempt = 0; attempt < CarryTries && !done(); ++attempt) {
        // The press need not hit the tool, which moves by the finger's movement and not to its
        // position.
        touches.Press(0, middle);
        co_await engine::Wait::Seconds(PressWait);
        if (!live || !tool || !hint) co_return;
        engine::Vector2 finger = middle;
        // The tool follows the finger's movement; a second short carry corrects what the bounds
        // or the drag start held back.
        for (int carry = 0; carry < 2; ++carry) {
          const engine::Vector3 gap = hint->transform()->position() - tool->transform()->position();
          // Reverses MoveByDrag: a gap of 0.7 units divided by 0.01 is 70 pixels. The sum starts
          // from the last finger position, so the second carry adds only the gap that remains.
          finger += engine::Vector2(gap.x, gap.y) / DragStep;
          touches.MoveOver(0, finger, CarrySeconds);
          co_await engine::Wait::Until(idle);
          if (!live || !tool || !hint) co_return;
        }
        // Bounds the hold if the hint never completes: a fill time of 0.8 s is held for about 1.8
        // s at most.
        const double limit = fillTime + HoldMargin;
        for (double held = 0; !done() && held <= limit; held += engine::Time::deltaTime()) co_await engine::Wait::NextFrame();
        touches.Release(0);
        co_await engine::Wait::Until(idle);
        if (!live || !level) co_return;
      }
      Step(std::string(done() ? "" : "not ") + (scanning ? "scanned a hint" : "felt a hint"));
    }
  }

  auto deciding = [device] { return !device || device->IsEnabled(); };
  co_await engine::Wait::Until(deciding);
  co_await engine::Wait::Seconds(CallDelay);
  if (!live || !device) co_return;
  if (options.stopBeforeCall) {
    Step("deciding");
    SetFinished(true);
    co_return;
  }
  // For success a fake is thrown and a real device taken. For failure the equality turns both
  // around: a fake is taken and a real one thrown.
  const bool throwIt = device->IsFake == options.success;
  const bool flick = options.call == Call::Flick || (options.call == Call::ByLevel && live->LevelIndex() == 0);
  if (flick) {
    touches.Press(0, middle);
    // The flick has to exceed the device's _deltaAcceptValue in one movement; 60 pixels is well
    // over the template's 25.
    touches.Move(0, middle + engine::Vector2(0, throwIt ? FlickPixels : -FlickPixels));
    touches.Release(0);
  } else {
    // These are fixed pixel heights, while the device compares with half the screen. They land in
    // the intended halves on screens more than 800 and up to 3000 pixels high.
    touches.Tap(engine::Vector2(middle.x, throwIt ? HighReleaseY : LowReleaseY));
  }
  co_await engine::Wait::Until(idle);
  Step(std::string(throwIt ? "thrown back" : "taken") + (flick ? " by a flick" : " by a release"));
  SetFinished(true);
}

}  // namespace MiniGames::ElectronicsChecker_Minigame::ElectronicsCheckerScripts
