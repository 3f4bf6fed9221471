/*
 * Plays the product line without a person: Play passes Run to StartPlay, and Run taps products
 * through TouchScript. Run waits for a current level, taps real products first in a failure play,
 * then scans for fakes until the shred target or the time limit. It tests its references again
 * after waits, since the mini-game or level may be gone when it resumes.
 */
#include "game/minigames/ProductLine/ProductLinePlayer.h"

#include <string>

#include "game/minigames/ProductLine/ProductLine_Level.h"
#include "game/minigames/ProductLine/ProductLine_Minigame.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/input/TouchScript.h"

namespace MiniGames::ProductLine {

namespace {

// On the line and in sight: not flying to the shredder, inside the screen.
bool InSight(ProductLine_Minigame& game, ProductLine_Product& product) {
  // A tapped fake is kinematic until it respawns, so one in flight counts as out of sight.
  if (!product.Body() || product.Body()->isKinematic || !game._miniGameCamera) return false;
  const auto p = game._miniGameCamera->WorldToScreenPoint(product.transform()->position());
  constexpr float margin = 40;
  // On a 1080-pixel-wide screen x must lie strictly between 40 and 1040.
  return p.x > margin && p.y > margin && p.x < static_cast<float>(engine::Screen::width()) - margin &&
         p.y < static_cast<float>(engine::Screen::height()) - margin;
}

}  // namespace

void ProductLinePlayer::Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) {
  StartPlay(game, "ProductLine player: the live mini-game is not the product line; left unplayed",
            &ProductLinePlayer::Run, success);
}

engine::Routine ProductLinePlayer::Run(ProductLine_Minigame* game, bool success) {
  engine::Ref<ProductLine_Minigame> live(game);
  auto& touches = engine::TouchScript::Get();
  auto idle = [&touches] { return touches.Idle(); };
  // Also true once the mini-game is gone, so the wait cannot hang on it.
  auto levelUp = [live] { return !live || !live->_gameplay || live->_gameplay->CurrentLevel(); };
  co_await engine::Wait::Until(levelUp);
  if (!live || !live->_gameplay) co_return;
  engine::Ref<ProductLine_Level> level(live->_gameplay->CurrentLevel());
  if (!level) {
    SetFinished(true);
    co_return;
  }
  if (!success) {
    // Wrong answers: every real product in sight, once.
    for (const auto& product : level->_objects) {
      if (!product || product->isFake || !InSight(*live, *product)) continue;
      touches.Tap(product->gameObject());
      co_await engine::Wait::Until(idle);
      co_await engine::Wait::Seconds(TapGap);
      // The loop walks the level's own vector, so it must stop before the next step if the level
      // has gone.
      if (!live || !level) co_return;
    }
    Step("tapped the real products; the line cannot be lost: playing on to the win");
  }
  const double start = RunningTime();
  // Two fakes can need four shreds, so the list is scanned again as shredded fakes come back.
  // Reaching the time limit also ends the play, and the step below then reports the lower count.
  while (live && level && level->CorrectlyShredded() < level->_totalFakeCount && RunningTime() - start < LimitSeconds) {
    bool tapped = false;
    for (const auto& product : level->_objects) {
      if (!product || !product->isFake || product->disableInput || !InSight(*live, *product)) continue;
      touches.Tap(product->gameObject());
      co_await engine::Wait::Until(idle);
      tapped = true;
      if (!live || !level) co_return;
    }
    co_await engine::Wait::Seconds(tapped ? TapGap : 0.1);
  }
  if (!live || !level) co_return;
  Step("shredded " + std::to_string(level->CorrectlyShredded()) + " of " + std::to_string(level->_totalFakeCount));
  SetFinished(true);
}

}  // namespace MiniGames::ProductLine
