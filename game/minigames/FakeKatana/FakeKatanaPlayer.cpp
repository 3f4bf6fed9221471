/*
 * Plays the mini-game as a coroutine that alternates between sending touches and waiting for the
 * game to react. Run takes the katanas in the level's order and reads isReal to pick the button.
 * Objects are held through engine::Ref because the game can destroy them while the routine is
 * suspended. SetFinished(true) is reached after the last katana or after the one wrong answer of a
 * failure play; the early returns skip it.
 */
#include "game/minigames/FakeKatana/FakeKatanaPlayer.h"

#include <string>

#include "game/minigames/FakeKatana/FakeKatana_FakeOrReal.h"
#include "game/minigames/FakeKatana/FakeKatana_Gameplay.h"
#include "game/minigames/FakeKatana/FakeKatana_KatanaController.h"
#include "game/minigames/FakeKatana/FakeKatana_Level.h"
#include "game/minigames/FakeKatana/FakeKatana_Minigame.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/input/TouchScript.h"

namespace MiniGames::FakeKatana {

namespace {
constexpr int Finger = 0;
constexpr float AimSeconds = 0.3f;
constexpr float HoldSeconds = 0.6f;
constexpr float AimFromPixels = 150;  // right of the centre
constexpr float AimHeight = 700;
constexpr double KatanaLimitSeconds = 15;
}  // namespace

void FakeKatanaPlayer::Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) {
  StartPlay(game, "FakeKatana player: the live mini-game is not the katana test; left unplayed",
            &FakeKatanaPlayer::Run, success);
}

engine::Routine FakeKatanaPlayer::Run(FakeKatana_Minigame* game, bool success) {
  engine::Ref<FakeKatana_Minigame> live(game);
  auto& touches = engine::TouchScript::Get();
  auto idle = [&touches] { return touches.Idle(); };
  engine::Ref<FakeKatana_Level> level(live->_gameplay ? live->_gameplay->CurrentLevel() : nullptr);
  if (!level || !level->_decision) {
    engine::Debug::LogError("FakeKatana player: the game has no level");
    co_return;
  }
  engine::Ref<FakeKatana_FakeOrReal> panel(level->_decision.Get());
  const float centre = static_cast<float>(engine::Screen::width()) / 2;
  for (std::size_t i = 0; i < level->_katanas.size(); ++i) {
    engine::Ref<FakeKatana_KatanaController> katana(level->_katanas[i].Get());
    if (!katana) co_return;
    // The katana's entry: it is in play and its entry clip is over.
    const double until = RunningTime() + KatanaLimitSeconds;
    // Also ends after 15 seconds or when an object is gone, so the check after the wait decides
    // whether this katana is really in play.
    auto entered = [this, level, katana, until] {
      if (!level || !katana || RunningTime() > until) return true;
      return level->CurrentKatana() == katana.Get() && katana->_animation &&
             katana->_animation->GetCurrentAnimatorStateInfo(0).name != "Enter";
    };
    co_await engine::Wait::Until(entered);
    if (!live || !level || !katana || level->CurrentKatana() != katana.Get()) co_return;

    // Aim straight up over the vase, hold until the blade is there, lift to strike.
    touches.Press(Finger, engine::Vector2(centre + AimFromPixels, AimHeight));
    // The move matters, since drags set the katana's target and a press does not. On a screen 1080
    // wide the ratio x goes from 150 / 360, about 0.42, to 0, where the arc is highest.
    touches.MoveOver(Finger, engine::Vector2(centre, AimHeight), AimSeconds);
    co_await engine::Wait::Until(idle);
    // The katana eases towards its target and stops moving at the release, so lifting at once
    // would strike short of the top.
    co_await engine::Wait::Seconds(HoldSeconds);
    touches.Release(Finger);
    co_await engine::Wait::Until(idle);
    if (!live) co_return;
    Step("katana " + std::to_string(i) + " struck");

    // The answer by the sheet; a failure play answers the first katana wrong.
    auto deciding = [panel] { return !panel || panel->gameObject()->activeInHierarchy(); };
    co_await engine::Wait::Until(deciding);
    co_await engine::Wait::Seconds(DecisionDelay);
    if (!live || !panel || !katana) co_return;
    // With success true this is isReal itself, otherwise its opposite: a fake katana in a failure
    // play gives false == false, so the real button is tapped.
    const bool tapReal = katana->isReal == success;
    engine::Button* button = tapReal ? panel->_real.Get() : panel->_fake.Get();
    if (button) {
      if (const auto at = engine::TouchScript::ScreenPointOf(button->gameObject())) touches.Tap(*at, Finger);
      co_await engine::Wait::Until(idle);
    }
    Step(tapReal ? "called it real" : "called it fake");
    // A wrong answer ends the game, so no further katana would come into play.
    if (!success) break;
  }
  SetFinished(true);
}

}  // namespace MiniGames::FakeKatana
