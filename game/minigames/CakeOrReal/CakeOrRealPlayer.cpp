/*
 * Plays a whole level by script: for every object it waits for the prompt, swipes a verdict and,
 * after a "cake" verdict, holds the knife strokes. Run is a coroutine that follows the state of
 * the level and the knife instead of fixed times. Anything it refers to can be destroyed while it
 * is suspended, so it holds engine refs and tests them again after waits. The wait conditions also
 * turn true when their object is gone, which keeps the routine from hanging.
 */
#include "game/minigames/CakeOrReal/CakeOrRealPlayer.h"

#include <string>

#include "game/minigames/CakeOrReal/CakeOrRealLevelManager.h"
#include "game/minigames/CakeOrReal/CakeOrRealMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::CakeOrReal_Minigame::CakeOrRealScripts {

namespace {
using Stage = CakeOrRealKnifeBehaviour::Stage;
constexpr double SettleWait = 0.1;
}  // namespace

void CakeOrRealPlayer::Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) {
  StartPlay(game, "CakeOrReal player: the live mini-game is not the cake-or-real game; left unplayed",
            &CakeOrRealPlayer::Run, success);
}

engine::Routine CakeOrRealPlayer::Run(Game* game, bool success) {
  engine::Ref<Game> live(game);
  auto& touches = engine::TouchScript::Get();
  auto idle = [&touches] { return touches.Idle(); };
  engine::Ref<CakeOrRealLevelManager> level(live ? live->CurrentLevel() : nullptr);
  if (!level) co_return;
  engine::Ref<CakeOrRealKnifeBehaviour> knife(level->_knifeBehaviour);
  const engine::Vector2 centre(static_cast<float>(engine::Screen::width()) / 2, static_cast<float>(engine::Screen::height()) / 2);

  for (std::size_t i = 0; i < level->_objectBehaviours.size(); ++i) {
    engine::Ref<CakeOrRealObjectBehaviour> object(level->_objectBehaviours[i].Get());
    if (!object) continue;
    // The prompt has grown in full.
    auto prompting = [level, i] {
      if (!level) return true;
      auto* prompt = level->DecisionStage();
      // The index check ties the prompt to this object, and the tween check rules out a prompt
      // that is still animating at full scale.
      return level->CurrentObjectIndex() == static_cast<int>(i) && prompt && prompt->transform()->localScale().x >= 1 &&
             !engine::Tween::IsTweening(prompt);
    };
    co_await engine::Wait::Until(prompting);
    co_await engine::Wait::Seconds(SettleWait);
    if (!live || !level || !object) co_return;
    // False only for the first object of a failure run. The swipe then follows from IsCake ==
    // right: a cake judged right gives "cake", a cake judged wrong gives "real", and a real thing
    // judged wrong gives "cake", which leads on to the knife.
    const bool right = success || i > 0;
    const bool sayCake = object->IsCake == right;
    touches.Press(0, centre);
    touches.Move(0, centre + engine::Vector2(sayCake ? -SwipePixels : SwipePixels, 0));
    touches.Release(0);
    co_await engine::Wait::Until(idle);
    Step(std::string(object->name()) + (sayCake ? " called a cake" : " called real"));
    if (sayCake && knife) {
      for (Stage stroke : {Stage::OnStage1, Stage::OnStage2}) {
        // Broken also ends the wait, since a broken knife does not come to the awaited stroke.
        auto ready = [knife, stroke] { return !knife || knife->CurrentStage() == stroke || knife->CurrentStage() == Stage::Broken; };
        co_await engine::Wait::Until(ready);
        if (!live || !knife || knife->CurrentStage() == Stage::Broken) break;
        touches.Press(0, centre);
        co_await engine::Wait::Until(idle);
        // The finger stays down until the knife leaves this stage; releasing earlier would end the
        // hold before the stroke is done.
        auto bottom = [knife, stroke] { return !knife || knife->CurrentStage() != stroke; };
        co_await engine::Wait::Until(bottom);
        touches.Release(0);
        co_await engine::Wait::Until(idle);
        if (!live || !knife) co_return;
        if (knife->CurrentStage() == Stage::Broken) {
          Step("knife broken");
          break;
        }
        Step(stroke == Stage::OnStage1 ? "first cut" : "second cut");
      }
    }
    // A wrong verdict has ended the level.
    if (!right) break;
    // The level moves its index on once the object is dealt with; going on sooner could meet the
    // old object's prompt.
    auto nextObject = [level, i] { return !level || level->CurrentObjectIndex() > static_cast<int>(i); };
    co_await engine::Wait::Until(nextObject);
    if (!live) co_return;
  }
  // Also reached after a planned failure: it marks the script as played to its end, not the game
  // as won.
  SetFinished(true);
}

}  // namespace MiniGames::CakeOrReal_Minigame::CakeOrRealScripts
