#pragma once
// The profile photo checker on the mini-game bench (the real scene, host and contract), with the
// game's helpers: the level and its stages, the handles, the eraser and the swipe area.
#include <gtest/gtest.h>

#include "game/minigames/TimberPhotoChecker/TimberLevelManager.h"
#include "game/minigames/TimberPhotoChecker/TimberPhotoCheckerMinigameManager.h"
#include "game/minigames/TimberPhotoChecker/TimberPhotoCheckerTemplate.h"
#include "platform/engine/Time.h"
#include "tests/game/minigames/FinishDelayCheck.h"
#include "tests/gamebench/MiniGameBench.h"

namespace timberphotocheckertest {

using namespace MiniGames::TimberPhotoChecker_Minigame::TimberPhotoCheckerScripts;
namespace GameData = MiniGameSystem::GameData;

class TimberPhotoCheckerFixture : public gamebench::FinishDelayCheck<gamebench::MiniGameBench> {
 protected:
  static constexpr double Frame = 1.0 / 60;
  static inline const engine::Vector2 Centre{540, 960};

  // The game live and started by a first tap.
  void Start(int level = 0) {
    Activate(GameData::MiniGameTypes::TimberPhotoChecker, level);
    ASSERT_NE(Level(), nullptr);
    Tap(Centre);
  }

  TimberPhotoCheckerMinigameManager* Game() const { return MiniGameBench::Game<TimberPhotoCheckerMinigameManager>(); }
  TimberLevelManager* Level() const { return Game() ? Game()->_currentLevel.Get() : nullptr; }
  TimberShopStage* Shop() const { return Level()->_shopStage.Get(); }
  TimberPointController* Handle(std::size_t i) const { return Shop()->_points[i].Get(); }
  TimberDeleterController* Eraser() const { return Shop()->_deleter.Get(); }
  float Slim(const TimberPointController& h) const { return h._charRenderer->GetBlendShapeWeight(h._charSlimIndex); }
  float Fat(const TimberPointController& h) const { return h._charRenderer->GetBlendShapeWeight(h._charFatIndex); }
  float Build(const TimberPointController& h) const { return h._buildRenderer->GetBlendShapeWeight(h._buildIndex); }
  // The pixels a drag step must move to undo the handle's shape: the sign of the step and flags.
  static float UndoingDx(const TimberPointController& h, float pixels) {
    const float sign = h._stepValue * (h._isLeft ? -1.0f : 1.0f) * (h._isWaist ? -1.0f : 1.0f);
    return sign < 0 ? pixels : -pixels;
  }
  void UntilHandlesIn() {
    ASSERT_TRUE(AdvanceUntil([this] { return Handle(Shop()->_points.size() - 1)->gameObject()->activeInHierarchy(); }, 3));
  }
  // Every handle undone by drag steps, the eraser then live.
  void LockEveryHandle() {
    UntilHandlesIn();
    for (std::size_t i = 0; i < Shop()->_points.size(); ++i)
      for (int step = 0; step < 400 && !Handle(i)->IsLocked(); ++step) Handle(i)->DragStep(UndoingDx(*Handle(i), 5), 1.0f / 60);
    ASSERT_TRUE(Eraser()->IsEnabled());
  }
};

}  // namespace timberphotocheckertest
