/*
 * Plays the game through simulated touches in a coroutine that waits on the state of the scene and
 * not on fixed times. Each stage takes three gestures, a drag, Decide and a tap on a board, and
 * each gesture is left to finish before the next wait begins. Scene objects are held across the
 * waits as Refs and tested again, since the game may go away in between.
 */
#include "game/minigames/PictureOrReal/PictureOrRealPlayer.h"

#include <string>
#include <vector>

#include "game/minigames/PictureOrReal/PictureOrRealLevelManager.h"
#include "game/minigames/PictureOrReal/PictureOrRealMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::PictureOrReal_Minigame::PictureOrRealScripts {

namespace {

constexpr int Finger = 0;

// An empty board counts as not settled.
bool Settled(const engine::Ref<PictureOrRealBoardBehaviour>& board) {
  return board && !engine::Tween::IsTweening(board->gameObject());
}

}  // namespace

void PictureOrRealPlayer::Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) {
  StartPlay(game, "PictureOrReal player: the live mini-game is not the picture-or-real game; left unplayed",
            &PictureOrRealPlayer::Run, success);
}

engine::Routine PictureOrRealPlayer::Run(Game* game, bool success) {
  engine::Ref<Game> live(game);
  auto& touches = engine::TouchScript::Get();
  auto idle = [&touches] { return touches.Idle(); };
  auto levelReady = [live] { return live && live->CurrentLevel(); };
  co_await engine::Wait::Until(levelReady);
  engine::Ref<PictureOrRealLevelManager> level(live->CurrentLevel());
  engine::Ref<PictureOrRealDecideButton> decide(live->_decideButton.Get());
  engine::Ref<PictureOrRealStampBehaviour> stamp(level->_stampBehaviour.Get());
  // The list is copied, so the loop does not depend on the level staying alive.
  const std::vector<engine::Ref<PictureOrRealStageController>> stages = level->_stages;

  for (std::size_t i = 0; i < stages.size(); ++i) {
    engine::Ref<PictureOrRealStageController> stage = stages[i];
    if (!stage) continue;
    const std::string name = "stage " + std::to_string(i + 1);
    // The boards have come in.
    auto boardsIn = [stage] {
      // A stage that is gone ends the wait, and the check after it leaves the routine. The stage
      // must also be active, because the boards of a stage still switched off are at rest too.
      return !stage || (stage->gameObject()->activeSelf() && Settled(stage->_realBoard) && Settled(stage->_fakeBoard));
    };
    co_await engine::Wait::Until(boardsIn);
    if (!live || !stage) co_return;

    const engine::Vector2 from(540, TurnY);
    touches.Press(Finger, from);
    // The finger goes from x 540 to 740 and then to 340. At 0.0005 a pixel that turns the table by
    // +0.1 and then by -0.2, within its limit of 0.3.
    touches.MoveOver(Finger, from + engine::Vector2(TurnPixels, 0), 0.3f);
    touches.MoveOver(Finger, from - engine::Vector2(TurnPixels, 0), 0.5f);
    touches.Release(Finger);
    co_await engine::Wait::Until(idle);
    Step(name + ": table turned");

    auto decideUp = [decide] {
      // Rest alone would not do: the button is also still before it starts to rise, but then it is
      // too low.
      return !decide || (decide->_rectTransform->anchoredPosition().y >= PictureOrRealDecideButton::ShownY &&
                         !engine::Tween::IsTweening(decide->gameObject()));
    };
    co_await engine::Wait::Until(decideUp);
    if (!live || !decide) co_return;
    touches.Tap(decide->gameObject());
    co_await engine::Wait::Until(idle);
    Step(name + ": Decide pressed");

    // The stamp has joined over the boards and the table has turned back.
    auto stampIn = [stamp, stage] {
      if (!stamp || !stage) return true;
      auto* body = stamp->_moveBodyParent->gameObject();
      // The distance tells a stamp that has joined from one that is resting elsewhere before its
      // move.
      return !engine::Tween::IsTweening(body) && !engine::Tween::IsTweening(stage->gameObject()) &&
             engine::Vec::Distance(body->transform()->position(), stamp->_joinTransform->position()) < 1e-3f;
    };
    co_await engine::Wait::Until(stampIn);
    if (!live || !stage) co_return;
    // In a failure play of three stages, i = 0 and 1 stamp the picture and i = 2 the real object.
    const bool stampReal = !success && i + 1 == stages.size();
    const auto& board = stampReal ? stage->_realBoard : stage->_fakeBoard;
    if (board) touches.Tap(board->gameObject());
    co_await engine::Wait::Until(idle);
    Step(name + (stampReal ? ": real object stamped" : ": picture stamped"));
    if (stampReal) break;
  }
  SetFinished(true);
}

}  // namespace MiniGames::PictureOrReal_Minigame::PictureOrRealScripts
