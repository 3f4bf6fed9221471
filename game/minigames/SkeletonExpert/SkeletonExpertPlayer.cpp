/*
 * Drives the skeleton game through simulated touches of one finger, as a coroutine that waits on
 * the game's own state between gestures. For each skeleton, Run drags the bones that are ready,
 * waits for the two decision buttons to appear and taps one. It reads the answer and the targets
 * from the level, but changes the game only by touch. The objects can go away during any wait, so
 * the references are tested again before they are used.
 */
#include "game/minigames/SkeletonExpert/SkeletonExpertPlayer.h"

#include <string>

#include "game/minigames/SkeletonExpert/SkeletonExpertMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::SkeletonExpert_Minigame {

using namespace SkeletonExpertScripts;

namespace {
constexpr int Finger = 0;
constexpr float CarrySeconds = 0.4f;
constexpr double PlaceLimit = 3;

bool Placed(const SkeletonExpertPieceController* bone) { return bone->_pieceBehaviour && bone->_pieceBehaviour->IsPlaced; }
}  // namespace

void SkeletonExpertPlayer::Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) {
  StartPlay(game, "SkeletonExpert player: the live mini-game is not the skeleton game; left unplayed",
            &SkeletonExpertPlayer::Run, success);
}

engine::Routine SkeletonExpertPlayer::Run(SkeletonExpertMinigameManager* game, bool success) {
  engine::Ref<SkeletonExpertMinigameManager> live(game);
  auto& touches = engine::TouchScript::Get();
  auto idle = [&touches] { return touches.Idle(); };
  engine::Ref<SkeletonExpertLevelManager> level(live ? live->CurrentLevel() : nullptr);
  if (!level) co_return;
  // Projects a world point to the screen position a touch needs; without a camera this is the
  // screen origin.
  auto through = [live](const engine::Vector3& world) {
    const auto p = live && live->_camera ? live->_camera->WorldToScreenPoint(world) : engine::Vector3(0.0f);
    return engine::Vector2(p.x, p.y);
  };
  engine::Ref<SkeletonExpertButtonHandler> realButton = level->Buttons().realButton;
  engine::Ref<SkeletonExpertButtonHandler> fakeButton = level->Buttons().fakeButton;

  for (int number = 1; live && level && level->CurrentSkeleton(); ++number) {
    SkeletonExpertLevelManager::Skeleton* skeleton = level->CurrentSkeleton();
    // No skeleton left in the list while one is current means that nothing follows it. This is
    // read before the answer, which depends on it.
    const bool last = level->_skeletons.empty();
    const std::vector<engine::Ref<SkeletonExpertPieceController>> bones = skeleton->_pieces;
    // Each bone whose supporters are placed, until every one is.
    for (std::size_t placed = 0; placed < bones.size(); ++placed) {
      engine::Ref<SkeletonExpertPieceController> bone;
      for (const auto& b : bones)
        if (b && !Placed(b.Get()) && b->_pieceBehaviour->CheckSupporters()) {
          bone = b;
          break;
        }
      if (!bone) break;
      // A locked or still tweening bone is not pressed; a destroyed one ends the wait and is
      // caught below.
      auto free = [bone] { return !bone || (!bone->IsLocked() && !engine::Tween::IsTweening(bone->gameObject())); };
      co_await engine::Wait::Until(free);
      if (!live || !bone) co_return;
      const engine::Vector3 place = bone->_pieceBehaviour->_targetObject->transform()->position();
      touches.Press(Finger, through(bone->transform()->position()));
      // Uses the place's x and y at the bone's TargetZ, because in perspective the same x and y at
      // another depth is another screen point.
      touches.MoveOver(Finger, through(engine::Vector3(place.x, place.y, bone->TargetZ())), CarrySeconds);
      co_await engine::Wait::Until(idle);
      // The limit counts from the end of the move, and the finger stays down until the bone is
      // placed or time runs out.
      const double until = RunningTime() + PlaceLimit;
      auto done = [this, bone, until] { return !bone || Placed(bone.Get()) || RunningTime() > until; };
      co_await engine::Wait::Until(done);
      touches.Release(Finger);
      co_await engine::Wait::Until(idle);
      if (!live || !bone) co_return;
      if (!Placed(bone.Get())) {
        Step(bone->name() + " was not placed");
        SetFinished(true);
        co_return;
      }
      Step(bone->name() + " placed");
    }
    auto buttonsIn = [realButton, fakeButton] {
      return !realButton || !fakeButton || (realButton->transform()->localScale().x > 0 && fakeButton->transform()->localScale().x > 0);
    };
    co_await engine::Wait::Until(buttonsIn);
    if (!live || !realButton || !fakeButton || !level) co_return;
    const Falsity truth = skeleton->falsity;
    // Only the last call can be wrong, so a failure play still goes through every skeleton: Fake
    // then Real is answered fake, fake.
    const Falsity answer = success || !last ? truth : (truth == Falsity::Real ? Falsity::Fake : Falsity::Real);
    touches.Tap((answer == Falsity::Real ? realButton : fakeButton)->gameObject(), Finger);
    co_await engine::Wait::Until(idle);
    Step("skeleton " + std::to_string(number) + (answer == Falsity::Real ? " called real" : " called fake"));
    if (answer != truth || last) break;
    // The next skeleton comes with the exit sequence.
    auto next = [level, skeleton] { return !level || level->CurrentSkeleton() != skeleton; };
    co_await engine::Wait::Until(next);
  }
  SetFinished(true);
}

}  // namespace MiniGames::SkeletonExpert_Minigame
