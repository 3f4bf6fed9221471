/*
 * Plays the newspaper game with a simulated finger, as a coroutine that takes the papers in turn:
 * press, wait for the drag to begin, nudge the template until its marked point meets the paper's,
 * hold until the input closes, then release. It reads the level's state to steer but acts on the
 * game through touches alone. The game can go away during a wait, so the references are tested
 * again afterwards.
 */
#include "game/minigames/FakeNews/FakeNewsPlayer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/minigames/FakeNews/FakeNewsLevelManager.h"
#include "game/minigames/FakeNews/FakeNewsMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/input/TouchScript.h"

namespace MiniGames::FakeNews_Minigame::FakeNewsScripts {

namespace {
constexpr int Finger = 0;
}  // namespace

void FakeNewsPlayer::Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) {
  StartPlay(game, "FakeNews player: the live mini-game is not the newspaper game; left unplayed",
            &FakeNewsPlayer::Run, success);
}

engine::Routine FakeNewsPlayer::Run(FakeNewsMinigameManager* game, bool success) {
  engine::Ref<FakeNewsMinigameManager> live(game);
  auto& touches = engine::TouchScript::Get();
  auto idle = [&touches] { return touches.Idle(); };
  if (!success) Step("the newspaper game cannot be lost: checking every paper all the same");
  // The condition also holds when the game is gone, so that the routine can wake up and end
  // instead of waiting for good; the later conditions on the level and the controller do the same.
  auto levelReady = [live] { return !live || (live->CurrentLevel() && live->CurrentLevel()->_fakeTemp); };
  co_await engine::Wait::Until(levelReady);
  if (!live) co_return;
  engine::Ref<FakeNewsLevelManager> level(live->CurrentLevel());
  engine::Ref<FakeNewsTemplateController> controller = level->_fakeTemp;
  // A copy, so that the loop does not lean on the level's own list across its waits.
  const std::vector<engine::Ref<FakeNewsPaperBehaviour>> papers = level->_papers;
  const engine::Vector2 middle(static_cast<float>(engine::Screen::width()) / 2, static_cast<float>(engine::Screen::height()) / 2);

  for (std::size_t i = 0; i < papers.size(); ++i) {
    engine::Ref<FakeNewsPaperBehaviour> paper = papers[i];
    if (!paper) continue;
    const std::string name = "paper " + std::to_string(i + 1);
    const int index = static_cast<int>(i);
    // Waits for the level to reach this paper as well as for open input. The level passes over
    // missing entries just as this loop does, so the two indices stay in step.
    auto open = [level, controller, index] { return !level || !controller || (level->PaperIndex() == index && !controller->IsDisabled()); };
    co_await engine::Wait::Until(open);
    if (!live || !level || !controller) co_return;

    touches.Press(Finger, middle);
    co_await engine::Wait::Until(idle);
    auto dragging = [controller] { return !controller || controller->ShouldDrag(); };
    co_await engine::Wait::Until(dragging);
    if (!live || !controller || !controller->TemplateBehaviour()) co_return;

    // Small steps, each followed by the template settling, until the marked points meet.
    engine::Vector2 finger = middle;
    const float step = controller->_stepValue;
    for (int n = 0; n < StepLimit; ++n) {
      const LetterPlace mine = controller->TemplateBehaviour()->GetLetterPlace();
      const LetterPlace theirs = paper->GetLetterPlace();
      // A step of zero or less would make the division below meaningless.
      if (!mine.trs || !theirs.trs || step <= 0) break;
      const engine::Vector3 gap = theirs.trs->position() - mine.trs->position();
      // Depth is left out: the points meet when x and y are each within Close.
      if (std::abs(gap.x) <= Close && std::abs(gap.y) <= Close) break;
      // Dividing the world gap by the drag step gives finger pixels: with a step of 0.01 a gap of
      // 0.5 asks for 50 pixels, cut to StepPixels if that is smaller. What is left over is
      // measured afresh in the next round.
      const engine::Vector2 pixels(std::clamp(gap.x / step, -StepPixels, StepPixels), std::clamp(gap.y / step, -StepPixels, StepPixels));
      finger += pixels;
      touches.MoveOver(Finger, finger, StepSeconds);
      co_await engine::Wait::Until(idle);
      // The template follows its target smoothly: look again once it has come to rest.
      engine::Ref<engine::Transform> part = mine.templatePart;
      // At rest means having moved less than 0.0005 between two frames; the frame limit ends the
      // wait if that never comes.
      for (int f = 0; f < SettleFrameLimit && part; ++f) {
        const engine::Vector3 before = part->position();
        co_await engine::Wait::NextFrame();
        if (part && glm::distance(before, part->position()) < 5e-4f) break;
      }
      if (!live || !controller || !paper) co_return;
    }
    // Held on the place until the paper is done.
    for (int f = 0; f < HoldFrameLimit && controller && !controller->IsDisabled(); ++f) co_await engine::Wait::NextFrame();
    touches.Release(Finger);
    co_await engine::Wait::Until(idle);
    if (!live || !controller) co_return;
    // Input that is still open means the hold ran out before the bar was full. The run stops here,
    // because the level would not move on to the next index that the loop waits for.
    if (!controller->IsDisabled()) {
      Step(name + " did not fill");
      SetFinished(true);
      co_return;
    }
    Step(name + " checked");
  }
  SetFinished(true);
}

}  // namespace MiniGames::FakeNews_Minigame::FakeNewsScripts
