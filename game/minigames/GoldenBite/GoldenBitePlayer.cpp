/*
 * Plays the game by itself through simulated touches, either to a win or to a deliberate wrong
 * answer. For each coin the routine waits until it is at rest, drags it to the mouth's height,
 * waits for the lock, then for the buttons, and taps one. Objects can disappear while the routine
 * is suspended, so it holds Refs and checks them after its longer waits, and the wait conditions
 * also return true when their object is gone.
 */
#include "game/minigames/GoldenBite/GoldenBitePlayer.h"

#include <string>

#include "game/minigames/GoldenBite/GoldenBiteLevelManager.h"
#include "game/minigames/GoldenBite/GoldenBiteMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::GoldenBite_Minigame::GoldenBiteScripts {

void GoldenBitePlayer::Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) {
  StartPlay(game, "GoldenBite player: the live mini-game is not the gold bite; left unplayed",
            &GoldenBitePlayer::Run, success);
}

engine::Routine GoldenBitePlayer::Run(GoldenBiteMinigameManager* game, bool success) {
  engine::Ref<GoldenBiteMinigameManager> live(game);
  engine::Ref<GoldenBiteLevelManager> level(game->CurrentLevel());
  auto& touches = engine::TouchScript::Get();
  auto idle = [&touches] { return touches.Idle(); };
  // Without a level or a camera there is nothing to touch, so the run counts as finished at once.
  if (!level || !game->_camera) {
    SetFinished(true);
    co_return;
  }
  auto screen = [live](const engine::Vector3& world) {
    const auto p = live->_camera->WorldToScreenPoint(world);
    return engine::Vector2(p.x, p.y);
  };
  // Coins are counted in the hierarchy because the level's waiting list has already lost the one
  // in play.
  const int coins = static_cast<int>(level->gameObject()->GetComponentsInChildren<GoldenBiteCoinController>(true).size());
  // The loop index starts at 0, so -1 matches no coin and every answer is right.
  const int wrong = success ? -1 : WrongCoin;

  engine::Ref<GoldenBiteCoinController> previous;
  for (int i = 0; i < coins; ++i) {
    // The next coin in play, at rest.
    auto waiting = [level, &previous] {
      if (!level) return true;
      auto* coin = level->CurrentCoin();
      // CurrentCoin still returns the answered coin until it lands, so previous and the lock rule
      // it out; the tween test waits for movement to end.
      return coin && coin != previous.Get() && !coin->IsLocked() && !engine::Tween::IsTweening(coin->gameObject());
    };
    co_await engine::Wait::Until(waiting);
    if (!live || !level) co_return;
    engine::Ref<GoldenBiteCoinController> coin(level->CurrentCoin());
    previous = coin;
    const engine::Vector3 at = coin->transform()->position();
    // Going straight up is enough, since the coin's lock compares heights and ignores the sideways
    // distance. The z is _offsetZ, the plane on which the coin projects the finger.
    const engine::Vector3 mouthHeight(at.x, coin->_bitePosition ? coin->_bitePosition->position().y : at.y, coin->_offsetZ);
    touches.Press(0, screen(at));
    touches.MoveOver(0, screen(mouthHeight), DragSeconds);
    co_await engine::Wait::Until(idle);
    // The coin trails the finger and moves towards it only while dragged, so the finger stays down
    // until the lock or the time limit. An earlier release would send the coin back.
    const double deadline = RunningTime() + SnapLimit;
    auto lockedOrLate = [this, coin, deadline] { return !coin || coin->IsLocked() || RunningTime() > deadline; };
    co_await engine::Wait::Until(lockedOrLate);
    touches.Release(0);
    co_await engine::Wait::Until(idle);
    if (!live || !level || !coin) co_return;
    Step("coin " + std::to_string(i + 1) + (coin->IsLocked() ? " at the mouth" : " short of the mouth"));

    auto entered = [level] {
      // The buttons must be armed and the entry animation played to its end: a normalizedTime of 1
      // is one full pass.
      if (!level) return true;
      auto* animator = level->Buttons()._animator.Get();
      return level->Buttons().IsArmed() && animator && animator->GetCurrentAnimatorStateInfo(0).IsName("Enter") &&
             animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1;
    };
    co_await engine::Wait::Until(entered);
    if (!live || !level || !coin) co_return;
    const bool real = coin->GetFalsity() == Falsity::Real;
    // On the chosen wrong coin the answer is inverted: a real coin gets the fake button, a fake
    // one the real button.
    const bool pressReal = (i == wrong) ? !real : real;
    auto* button = (pressReal ? level->Buttons().realButton : level->Buttons().fakeButton).Get();
    if (!button || !touches.Tap(button->gameObject())) {
      engine::Debug::LogError("GoldenBite player: the decision button cannot be pressed");
      break;
    }
    co_await engine::Wait::Until(idle);
    Step("coin " + std::to_string(i + 1) + (pressReal ? " called real" : " called fake"));
    // The wrong answer has ended the level, so no further coin would come into play.
    if (i == wrong) break;
  }
  SetFinished(true);
}

}  // namespace MiniGames::GoldenBite_Minigame::GoldenBiteScripts
