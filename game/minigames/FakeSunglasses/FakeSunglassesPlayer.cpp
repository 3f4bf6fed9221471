/*
 * Plays the game as a coroutine that sends touches instead of calling the game's answer methods.
 * Run waits for a level with a current pair and copies its sheet; then, for each pair, it waits
 * for the swap to settle, presses, sweeps, releases and taps a button. The game can go away while
 * the routine is suspended, so it holds references and tests them after waiting.
 */
#include "game/minigames/FakeSunglasses/FakeSunglassesPlayer.h"

#include <string>

#include "game/minigames/FakeSunglasses/FakeSunglassesInspectBar.h"
#include "game/minigames/FakeSunglasses/FakeSunglassesLevelManager.h"
#include "game/minigames/FakeSunglasses/FakeSunglassesMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeSunglasses_Minigame::FakeSunglassesScripts {

namespace {

constexpr int Finger = 0;
// Caps the sweeping of one pair, so the routine still ends when the buttons do not come in.
constexpr double SweepLimitSeconds = 10;

const char* Name(Falsity f) { return f == Falsity::Fake ? "fake" : "real"; }

// A button can be pressed once the panel has brought it in.
bool InView(const engine::Ref<FakeSunglassesButtonHandler>& button) {
  return button && button->transform()->localScale().x > 0 && !engine::Tween::IsTweening(button->gameObject());
}

}  // namespace

std::vector<Falsity> FakeSunglassesPlayer::SheetOf(const FakeSunglassesLevelManager& level) {
  std::vector<Falsity> sheet;
  // The level takes the current pair off its list, so it has to be put in front of the remaining
  // ones.
  if (level.CurrentGlasses()) sheet.push_back(level.CurrentGlasses()->falsity);
  for (const auto& pair : level._sunglassesList) sheet.push_back(pair.falsity);
  return sheet;
}

void FakeSunglassesPlayer::Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) {
  StartPlay(game, "FakeSunglasses player: the live mini-game is not the sunglasses inspection; left unplayed",
            &FakeSunglassesPlayer::Run, success);
}

engine::Routine FakeSunglassesPlayer::Run(Game* game, bool success) {
  engine::Ref<Game> live(game);
  auto& touches = engine::TouchScript::Get();
  auto idle = [&touches] { return touches.Idle(); };
  auto levelReady = [live] { return live && live->CurrentLevel() && live->CurrentLevel()->CurrentGlasses(); };
  co_await engine::Wait::Until(levelReady);
  engine::Ref<FakeSunglassesLevelManager> level(live->CurrentLevel());
  // Copied now because the level's list shrinks as pairs are answered, while the index below needs
  // the full order.
  const std::vector<Falsity> sheet = SheetOf(*level);
  const ButtonContainer& panel = level->Buttons();
  engine::Ref<FakeSunglassesButtonHandler> realButton = panel.realButton;
  engine::Ref<FakeSunglassesButtonHandler> fakeButton = panel.fakeButton;
  engine::Ref<FakeSunglassesInspectBar> bar(live->_inspectBar.Get());

  for (std::size_t i = 0; i < sheet.size(); ++i) {
    // The pair is in view and the bar is back.
    auto inspecting = [level, bar] {
      // A missing level or bar ends the wait instead of blocking it forever; the check after the
      // wait then stops the routine if the level is gone.
      if (!level || !bar) return true;
      const auto& current = level->CurrentGlasses();
      auto* model = current ? current->_glasses.Get() : nullptr;
      // The bar is disabled from the moment the buttons are called in until the next pair has
      // grown in, so the pair just answered cannot satisfy this.
      return !bar->IsDisabled() && model && !engine::Tween::IsTweening(model) && !engine::Tween::IsTweening(bar->gameObject());
    };
    co_await engine::Wait::Until(inspecting);
    if (!live || !level) co_return;

    auto buttonsIn = [realButton, fakeButton] { return InView(realButton) && InView(fakeButton); };
    touches.Press(Finger, engine::Vector2((SweepLeft + SweepRight) / 2, SweepY));
    const double deadline = RunningTime() + SweepLimitSeconds;
    bool right = true;
    // The buttons are looked at between strokes, not during them. The first stroke runs from the
    // middle, x 540, to 740, the next one back to 340.
    while (!buttonsIn() && RunningTime() < deadline) {
      touches.MoveOver(Finger, engine::Vector2(right ? SweepRight : SweepLeft, SweepY), SweepSeconds);
      right = !right;
      co_await engine::Wait::Until(idle);
      if (!live || !level) co_return;
    }
    touches.Release(Finger);
    co_await engine::Wait::Until(idle);
    if (!buttonsIn()) {
      Step("the decision buttons never came in");
      SetFinished(true);
      co_return;
    }

    const bool last = i + 1 == sheet.size();
    const Falsity truth = sheet[i];
    // A failure play on real, fake, real answers real, fake, fake: the earlier pairs have to be
    // called correctly, or the level would end before its last pair.
    const Falsity answer = success || !last ? truth : (truth == Falsity::Real ? Falsity::Fake : Falsity::Real);
    const auto& button = answer == Falsity::Real ? realButton : fakeButton;
    touches.Tap(button->gameObject());
    co_await engine::Wait::Until(idle);
    Step("pair " + std::to_string(i + 1) + " called " + Name(answer));
    if (answer != truth) break;
  }
  SetFinished(true);
}

}  // namespace MiniGames::FakeSunglasses_Minigame::FakeSunglassesScripts
