/*
 * Plays the game through scripted touches, one necklace after the other, in a coroutine that polls
 * the game's state between gestures. Each necklace goes through the same steps: wait until it can
 * be dragged, dip it, lift it out, wait for both buttons, tap one. The waits on the game also end
 * when a watched object is gone or the time is up; the check after them then leaves the loop, so
 * the run still reports itself finished.
 */
#include "game/minigames/AcidNecklace/AcidNecklacePlayer.h"

#include <string>

#include "game/minigames/AcidNecklace/AcidNecklaceGameplayManager.h"
#include "game/minigames/AcidNecklace/AcidNecklaceMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/input/TouchScript.h"

namespace MiniGames::AcidNecklace_Minigame::AcidNecklaceScripts {

namespace {

constexpr int Finger = 0;
const engine::Vector2 DragFrom(540, 1100);
// Far beyond the bounds each way: 10 pixels move a necklace one unit.
constexpr float DipPixels = 60;
constexpr float DragSeconds = 0.3f;

void Fail(const std::string& text) { engine::Debug::LogError("AcidNecklace player: " + text); }

}  // namespace

void AcidNecklacePlayer::Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) {
  StartPlay(game, "AcidNecklace player: the live mini-game is not the acid necklace game; left unplayed",
            &AcidNecklacePlayer::Run, success);
}

engine::Routine AcidNecklacePlayer::Run(AcidNecklaceMinigameManager* game, bool success) {
  // The raw pointer may dangle once the coroutine has been suspended, so after each wait the game
  // is checked through this reference.
  engine::Ref<AcidNecklaceMinigameManager> live(game);
  engine::Ref<AcidNecklaceGameplayManager> gameplay(game->_gameplayManager.Get());
  auto& touches = engine::TouchScript::Get();
  auto idle = [&touches] { return touches.Idle(); };
  if (!gameplay) {
    Fail("the game has no gameplay; left unplayed");
    SetFinished(true);
    co_return;
  }
  struct Necklace {
    engine::Ref<ChainController> controller;
    engine::Ref<ChainLink> link;
  };
  const Necklace sheet[2] = {{gameplay->_controllerOG, gameplay->_specialChainOg.Get()},
                             {gameplay->_controllerOptimus, gameplay->_specialChainOptimus.Get()}};
  engine::Ref<AcidNecklaceButton> real = gameplay->_realButton;
  engine::Ref<AcidNecklaceButton> fake = gameplay->_fakeButton;

  for (int i = 0; i < 2; ++i) {
    const std::string name = "necklace " + std::to_string(i + 1);
    const Necklace& n = sheet[i];
    if (!n.controller || !n.link) {
      Fail(name + " is not authored");
      break;
    }
    // Taken once per necklace, so its waits share the ten seconds of StepLimitSeconds instead of
    // getting ten each.
    const double start = RunningTime();
    auto timedOut = [this, start] { return RunningTime() - start > StepLimitSeconds; };
    // The second necklace starts with its controller disabled and its chain inactive; a drag sent
    // before both are on would not move it.
    auto ready = [n, timedOut] { return !n.controller || (n.controller->isActiveAndEnabled() && n.controller->Chain && n.controller->Chain->activeInHierarchy()) || timedOut(); };
    co_await engine::Wait::Until(ready);
    if (!live || !n.controller || timedOut()) break;

    touches.Press(Finger, DragFrom);
    touches.MoveOver(Finger, DragFrom - engine::Vector2(0, DipPixels), DragSeconds);
    auto dipped = [n, timedOut] { return !n.link || n.link->TouchedAcid() || timedOut(); };
    co_await engine::Wait::Until(dipped);
    if (!live || !n.link || timedOut()) break;
    // Runs from 60 pixels below DragFrom to 60 above: 12 units of travel, where the bounds are
    // only 2 apart.
    touches.MoveOver(Finger, DragFrom + engine::Vector2(0, DipPixels), DragSeconds);
    touches.Release(Finger);
    auto out = [n, timedOut] { return !n.link || n.link->LeftAcid() || timedOut(); };
    co_await engine::Wait::Until(out);
    // The tap below uses the same finger, so the drag has to be over first.
    co_await engine::Wait::Until(idle);
    if (!live || !n.link || timedOut()) break;
    Step(name + ": dipped and taken out");

    auto buttonsUp = [real, fake, timedOut] { return !real || !fake || (real->Shown() && fake->Shown()) || timedOut(); };
    co_await engine::Wait::Until(buttonsUp);
    if (!live || !real || !fake || timedOut()) break;
    // A failure play calls the last necklace wrong.
    const bool truthReal = !n.link->Fake;
    // For the second necklace Fake is true, so truthReal is false; with success false the answer
    // flips to Real.
    const bool answerReal = (i == 1 && !success) ? !truthReal : truthReal;
    auto& button = answerReal ? real : fake;
    if (!touches.Tap(button->gameObject(), Finger)) {
      Fail(std::string("no ") + (answerReal ? "Real" : "Fake") + " button to tap");
      break;
    }
    co_await engine::Wait::Until(idle);
    Step(name + ": called " + (answerReal ? "Real" : "Fake"));
    if (!success && i == 1) break;
  }
  SetFinished(true);
}

}  // namespace MiniGames::AcidNecklace_Minigame::AcidNecklaceScripts
