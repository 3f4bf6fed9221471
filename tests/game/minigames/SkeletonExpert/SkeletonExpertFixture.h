#pragma once
// The skeleton game on the mini-game bench (the real scene, host and contract), with its own
// helpers: the level, the current skeleton and its bones, a bone taken and carried onto a
// world point of its drag plane, and the decision buttons.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/minigames/SkeletonExpert/SkeletonExpertMinigameManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/tween/Tween.h"
#include "tests/gamebench/MiniGameBench.h"

namespace skeletonexperttest {

using namespace MiniGames::SkeletonExpert_Minigame;
using namespace MiniGames::SkeletonExpert_Minigame::SkeletonExpertScripts;
using Kind = MiniGameSystem::GameData::MiniGameTypes;

class SkeletonExpertFixture : public gamebench::MiniGameBench {
 protected:
  static constexpr double Frame = 1.0 / 60;

  void StartOn(int levelIndex) {
    Activate(Kind::SkeletonExpert, levelIndex);
    ASSERT_NE(Game(), nullptr);
    ASSERT_NE(Level(), nullptr);
    ASSERT_NE(Level()->CurrentSkeleton(), nullptr);
  }

  SkeletonExpertMinigameManager* Game() const { return MiniGameBench::Game<SkeletonExpertMinigameManager>(); }
  SkeletonExpertLevelManager* Level() const { return Game()->CurrentLevel(); }
  SkeletonExpertLevelManager::Skeleton* Current() const { return Level()->CurrentSkeleton(); }
  SkeletonExpertPieceController* Bone(int i) const { return Current()->_pieces[static_cast<std::size_t>(i)].Get(); }
  int BoneCount() const { return static_cast<int>(Current()->_pieces.size()); }
  static engine::Vector3 Place(const SkeletonExpertPieceController* bone) {
    return bone->_pieceBehaviour->_targetObject->transform()->position();
  }
  static bool Placed(const SkeletonExpertPieceController* bone) { return bone->_pieceBehaviour->IsPlaced; }
  static double Now() { return engine::Time::unscaledTime(); }
  bool ButtonsShown() const { return Level()->Buttons().realButton->transform()->localScale().x > 0; }

  // Pressed where it lies, then the finger carried over the world point of its drag plane and
  // held there.
  void Take(SkeletonExpertPieceController* bone, float x, float y) {
    Press(bone->gameObject());
    MoveTo(engine::Vector3(x, y, bone->TargetZ()), 0.3f);
  }
  // Taken, carried onto its place and released once it has locked.
  void PlaceBone(SkeletonExpertPieceController* bone) {
    const engine::Vector3 place = Place(bone);
    Take(bone, place.x, place.y);
    ASSERT_TRUE(AdvanceUntil([bone] { return bone->IsLocked(); }, 2)) << bone->name();
    Release();
  }
  void PlaceAll() {
    for (int i = 0; i < BoneCount(); ++i) {
      PlaceBone(Bone(i));
      ASSERT_TRUE(Placed(Bone(i))) << Bone(i)->name();
    }
  }
  void Call(Falsity answer) {
    ASSERT_TRUE(AdvanceUntil([this] { return ButtonsShown(); }, 2));
    Tap((answer == Falsity::Real ? Level()->Buttons().realButton : Level()->Buttons().fakeButton)->gameObject());
  }
  std::string StateOf(engine::Animator* animator) const { return animator->GetCurrentAnimatorStateInfo(0).name; }
};

}  // namespace skeletonexperttest
