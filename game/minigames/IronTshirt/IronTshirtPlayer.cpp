/*
 * Plays the ironing game through simulated touches, one customer after another: wait for iron and
 * shirt, sweep the board in rows until a sticker shows, wait for the buttons, tap one. It reads
 * the game's state but acts only by finger. The game can disappear during any wait, so everything
 * held across one is a Ref and is tested again afterwards.
 */
#include "game/minigames/IronTshirt/IronTshirtPlayer.h"

#include <string>

#include "game/minigames/IronTshirt/IronTshirtLevelManager.h"
#include "game/minigames/IronTshirt/IronTshirtMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/input/TouchScript.h"

namespace MiniGames::IronTshirt_Minigame::IronTshirtScripts {

namespace {

constexpr int Finger = 0;
const engine::Vector2 Centre(540, 960);
// A hundredth of a unit a pixel: across the whole board and a row's step down it.
constexpr float AcrossPixels = 220;
constexpr float RowPixels = 40;
constexpr float SweepSeconds = 0.3f;
constexpr float RowSeconds = 0.1f;
constexpr int MaxRows = 12;

void Fail(const std::string& text) { engine::Debug::LogError("IronTshirt player: " + text); }

// A sticker counts as shown once its x scale is above 0; either of the two is enough, and a
// missing one is skipped.
bool StickerShown(const IronTshirt_TshirtController& shirt) {
  for (const auto* sticker : {shirt._fakeStickerParent.Get(), shirt._realStickerParent.Get()})
    if (sticker && sticker->transform()->localScale().x > 0) return true;
  return false;
}

}  // namespace

void IronTshirtPlayer::Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) {
  StartPlay(game, "IronTshirt player: the live mini-game is not the shirt-ironing game; left unplayed",
            &IronTshirtPlayer::Run, success);
}

engine::Routine IronTshirtPlayer::Run(IronTshirtMinigameManager* game, bool success) {
  engine::Ref<IronTshirtMinigameManager> live(game);
  engine::Ref<IronTshirtLevelManager> level(game->_currentLevel.Get());
  auto& touches = engine::TouchScript::Get();
  auto idle = [&touches] { return touches.Idle(); };
  if (!level || !level->_ironController) {
    Fail("the game has no level or iron; left unplayed");
    SetFinished(true);
    co_return;
  }
  engine::Ref<IronTshirt_IronController> iron(level->_ironController.Get());
  // A copy, so the loop keeps its list even if the level goes away while the routine is suspended.
  const auto customers = level->_customerBehaviours;
  // The panel's Real and Fake buttons, from the game's canvas.
  engine::Ref<engine::GameObject> realButton, fakeButton;
  if (auto* panel = game->_decisionButtons.Get()) {
    if (auto* t = panel->transform()->Find("RealButton")) realButton = t->gameObject();
    if (auto* t = panel->transform()->Find("FakeButton")) fakeButton = t->gameObject();
  }
  if (!realButton || !fakeButton) {
    Fail("the decision panel has no Real or Fake button; left unplayed");
    SetFinished(true);
    co_return;
  }

  for (std::size_t i = 0; i < customers.size(); ++i) {
    const std::string name = "customer " + std::to_string(i + 1);
    engine::Ref<IronTshirtCustomerBehaviour> customer(customers[i].Get());
    if (!customer || !customer->_tshirtController) {
      Fail(name + " has no shirt");
      break;
    }
    engine::Ref<IronTshirt_TshirtController> shirt(customer->_tshirtController.Get());
    double start = RunningTime();
    // Holds start by reference, so setting start again below gives the wait for the buttons its
    // own full time limit.
    auto timedOut = [this, &start] { return RunningTime() - start > StepLimitSeconds; };
    // Also ends when the iron or shirt is gone or time is up, so the wait cannot hang; the test
    // after it sorts out which case it was.
    auto ironIn = [iron, shirt, &timedOut] { return !iron || !shirt || (iron->IsEnabled() && shirt->IsActive()) || timedOut(); };
    co_await engine::Wait::Until(ironIn);
    if (!live || !iron || !shirt || timedOut()) {
      Fail(name + ": the iron never came");
      break;
    }
    // From the middle: to the near left corner, then rows across, each a step further.
    touches.Press(Finger, Centre);
    // The sweep starts at (540 - 220, 960 - 220) = (320, 740).
    engine::Vector2 at = Centre + engine::Vector2(-AcrossPixels, -AcrossPixels);
    touches.MoveOver(Finger, at, SweepSeconds);
    for (int row = 0; row < MaxRows && !StickerShown(*shirt); ++row) {
      // Even rows go right and odd rows left: x runs from 320 to 760 and back, while y grows by 40
      // a row, from 740 to at most 1220 after 12 rows.
      at.x += row % 2 == 0 ? 2 * AcrossPixels : -2 * AcrossPixels;
      touches.MoveOver(Finger, at, SweepSeconds);
      at.y += RowPixels;
      touches.MoveOver(Finger, at, RowSeconds);
      // Waits for each row's moves to end, so the sticker test sees their effect and no needless
      // rows are queued.
      co_await engine::Wait::Until(idle);
      // Leaves only the row loop, so the finger is still lifted below.
      if (!live || !shirt) break;
    }
    touches.Release(Finger);
    co_await engine::Wait::Until(idle);
    if (!live || !shirt) break;
    if (!StickerShown(*shirt)) {
      Fail(name + ": the sticker never showed");
      break;
    }
    Step(name + ": ironed");

    start = RunningTime();
    // Full scale on both buttons means they have come in; a tap before that could miss.
    auto buttonsIn = [realButton, fakeButton, &timedOut] {
      return !realButton || !fakeButton ||
             (realButton->transform()->localScale().x >= 1 && fakeButton->transform()->localScale().x >= 1) || timedOut();
    };
    co_await engine::Wait::Until(buttonsIn);
    if (!live || !realButton || !fakeButton || timedOut()) break;
    const bool last = i + 1 == customers.size();
    // A failure play errs only on the last customer: with three, the first two calls are right and
    // the third is reversed. An earlier mistake would end the round at once.
    const bool answerFake = (!success && last) ? !shirt->IsFake : shirt->IsFake;
    if (!touches.Tap((answerFake ? fakeButton : realButton).Get(), Finger)) {
      Fail(std::string("no ") + (answerFake ? "Fake" : "Real") + " button to tap");
      break;
    }
    co_await engine::Wait::Until(idle);
    Step(name + ": called " + (answerFake ? "Fake" : "Real"));
  }
  // Every break above lands here too, so finished means the play is over, not that it went well.
  SetFinished(true);
}

}  // namespace MiniGames::IronTshirt_Minigame::IronTshirtScripts
