/*
 * Plays the atom game by simulated touches as a coroutine: it waits for the injector, drags one
 * finger to each atom in list order, releases it, waits for the buttons and taps one. The waits on
 * game objects also end on a timeout or a lost object, so the code after them tests again before
 * going on. Every return from Run is preceded by SetFinished(true).
 */
#include "game/minigames/AtomMaster/AtomMasterPlayer.h"

#include <string>

#include "game/minigames/AtomMaster/AtomMasterGameplayManager.h"
#include "game/minigames/AtomMaster/AtomMasterMinigameManager.h"
#include "game/minigames/AtomMaster/InjectorBehaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/input/TouchScript.h"

namespace MiniGames::AtomMaster_Minigame::AtomMasterScripts {

namespace {

constexpr int Finger = 0;
const engine::Vector2 PressAt(540, 960);
constexpr float DragSeconds = 0.4f;

void Fail(const std::string& text) { engine::Debug::LogError("AtomMaster player: " + text); }

}  // namespace

void AtomMasterPlayer::Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) {
  StartPlay(game, "AtomMaster player: the live mini-game is not the atom game; left unplayed",
            &AtomMasterPlayer::Run, success);
}

engine::Routine AtomMasterPlayer::Run(AtomMasterMinigameManager* game, bool success) {
  // The game can be destroyed while the routine is suspended, so it is held by references that
  // turn empty.
  engine::Ref<AtomMasterMinigameManager> live(game);
  engine::Ref<AtomMasterGameplayManager> gameplay(game->_gameplayManager.Get());
  auto& touches = engine::TouchScript::Get();
  auto idle = [&touches] { return touches.Idle(); };
  engine::Ref<InjectorController> controller = gameplay ? gameplay->_injectorController : engine::Ref<InjectorController>();
  engine::Ref<InjectorBehaviour> injector =
      gameplay && gameplay->_injector ? gameplay->_injector->GetComponent<InjectorBehaviour>() : nullptr;
  // Checked before any touch, so an incomplete game is left without a finger down.
  if (!gameplay || !controller || !controller->_targetPosWithoutLerp || !injector || !gameplay->_bigAtom) {
    Fail("the game has no injector, target or big atom; left unplayed");
    SetFinished(true);
    co_return;
  }
  double start = RunningTime();
  // start is captured by reference: resetting it before a step gives that step a fresh
  // StepLimitSeconds.
  auto timedOut = [this, &start] { return RunningTime() - start > StepLimitSeconds; };
  auto started = [controller, &timedOut] { return !controller || controller->isActiveAndEnabled() || timedOut(); };
  co_await engine::Wait::Until(started);
  if (!live || !controller || timedOut()) {
    Fail("the injector never came");
    SetFinished(true);
    co_return;
  }

  engine::Vector2 finger = PressAt;
  touches.Press(Finger, finger);
  bool injectedAll = true;
  for (std::size_t i = 0; i < gameplay->_atoms.size(); ++i) {
    engine::Ref<AtomBehaviour> atom = gameplay->_atoms[i];
    if (!live || !atom || !controller || !controller->_targetPosWithoutLerp) {
      injectedAll = false;
      break;
    }
    const std::string name = atom->gameObject()->name;
    // The finger's way in pixels from the target to the atom: x across, depth up the screen.
    const engine::Vector3 offset = atom->transform()->position() - controller->_targetPosWithoutLerp->position();
    // The offset is measured from the target's present place, so each move adds to the finger's
    // last position: with a step size of 0.01, an offset of 2 across is 200 pixels.
    finger += engine::Vector2(offset.x, offset.z) / controller->_stepSize;
    touches.MoveOver(Finger, finger, DragSeconds);
    start = RunningTime();
    // Injected() turns true as soon as the injection begins, so the injector must also have
    // stopped before the finger moves on.
    auto done = [atom, injector, &timedOut] {
      return !atom || !injector || (atom->Injected() && !injector->_injecting) || timedOut();
    };
    co_await engine::Wait::Until(done);
    if (!live || !atom || timedOut()) {
      Fail(name + " was not injected in time");
      injectedAll = false;
      break;
    }
    Step(name + ": injected");
  }
  // Reached after a break too, so the finger is lifted on failure as well.
  touches.Release(Finger);
  co_await engine::Wait::Until(idle);
  if (!injectedAll || !live) {
    SetFinished(true);
    co_return;
  }

  engine::Ref<AtomMasterDecisionButton> real = gameplay->_realButton;
  engine::Ref<AtomMasterDecisionButton> fake = gameplay->_fakeButton;
  start = RunningTime();
  auto buttonsUp = [real, fake, &timedOut] { return !real || !fake || (real->Shown() && fake->Shown()) || timedOut(); };
  co_await engine::Wait::Until(buttonsUp);
  if (!live || !real || !fake || !gameplay || timedOut()) {
    Fail("the buttons never came");
    SetFinished(true);
    co_return;
  }
  const bool truthFake = gameplay->_bigAtom && gameplay->_bigAtom->Fake;
  // A fake atom is answered Fake for success and Real for failure; a real atom the other way
  // round.
  const bool answerFake = success ? truthFake : !truthFake;
  auto& button = answerFake ? fake : real;
  if (!touches.Tap(button->gameObject(), Finger)) Fail(std::string("no ") + (answerFake ? "Fake" : "Real") + " button to tap");
  co_await engine::Wait::Until(idle);
  Step(std::string("the big atom called ") + (answerFake ? "Fake" : "Real"));
  SetFinished(true);
}

}  // namespace MiniGames::AtomMaster_Minigame::AtomMasterScripts
