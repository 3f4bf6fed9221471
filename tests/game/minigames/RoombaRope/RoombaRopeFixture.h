#pragma once
// The robot vacuum on the mini-game bench (the real scene, host and contract), with the game's
// helpers: the level, the robot and its heads, each step of the inspection by touches, drives
// over the platform and the decision buttons.
#include <string>

#include <gtest/gtest.h>

#include "game/minigames/RoombaRope/RoombaRopeLevelManager.h"
#include "game/minigames/RoombaRope/RoombaRopeMinigameManager.h"
#include "game/minigames/RoombaRope/RoombaRopeTemplate.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/tween/Tween.h"
#include "tests/game/minigames/FinishDelayCheck.h"
#include "tests/gamebench/MiniGameBench.h"

namespace roombaropetest {

using namespace MiniGames::RoombaRope_Minigame::RoombaRopeScripts;
namespace GameData = MiniGameSystem::GameData;

class RoombaRopeFixture : public gamebench::FinishDelayCheck<gamebench::MiniGameBench> {
 protected:
  static constexpr double Frame = 1.0 / 60;
  static inline const engine::Vector2 Centre{540, 960};

  void Start(int level = 0) {
    Activate(GameData::MiniGameTypes::RoombaRope, level);
    ASSERT_NE(Level(), nullptr);
  }

  RoombaRopeMinigameManager* Game() const { return MiniGameBench::Game<RoombaRopeMinigameManager>(); }
  RoombaRopeLevelManager* Level() const { return Game() ? Game()->_currentLevel.Get() : nullptr; }
  RoombaRopeRobotController* Robot() const { return Level()->_robotController.Get(); }
  RoombaRope_RopeHeadController* Head(std::size_t i) const { return Robot()->_headControllers[i].Get(); }
  engine::Transform* Body() const { return Robot()->_moveBodyParent->transform(); }
  std::string CustomerState() const { return Level()->_customerBehaviour->_animator->GetCurrentAnimatorStateInfo(0).name; }
  engine::GameObject* Button(bool fake) const {
    return Game()->_endDecisionStageAnimator->transform()->Find(fake ? "FakeButton" : "RealButton")->gameObject();
  }
  bool ButtonsIn() const { return Button(false)->transform()->localScale().x >= 1 && Button(true)->transform()->localScale().x >= 1; }

  void UntilRobot() { ASSERT_TRUE(AdvanceUntil([this] { return Robot() != nullptr; }, 3)) << ContractJoined(); }
  // The robot put down, tapped up and at rest in the inspection place.
  void UpForInspection() {
    UntilRobot();
    Tap(Centre);
    ASSERT_TRUE(AdvanceUntil([this] { return !engine::Tween::IsTweening(Robot()->_moveBodyParent.Get()); }, 2));
    Frames(2);
  }
  void OpenCover() {
    UpForInspection();
    DragTo(Centre, Centre + engine::Vector2(0, 200), 0.2f);
    ASSERT_TRUE(AdvanceUntil([this] { return Head(0)->IsEnabled(); }, 2)) << "the cover did not come off";
  }
  // Drags head i by the local offset (a hundredth of a unit a pixel, x against the finger).
  void DragHead(std::size_t i, const engine::Vector3& by, bool release = true) {
    const auto from = engine::TouchScript::ScreenPointOf(Head(i)->gameObject());
    ASSERT_TRUE(from.has_value());
    Press(*from);
    MoveTo(*from + engine::Vector2(-by.x * 100, by.z * 100), 0.3f);
    if (release) Release();
  }
  void SeatHead(std::size_t i) {
    DragHead(i, Head(i)->_targetFitPos->localPosition() - Head(i)->transform()->localPosition());
    ASSERT_TRUE(AdvanceUntil([this, i] { return Robot()->PlacedHeadCount() > static_cast<int>(i); }, 2)) << "head " << i;
  }
  void UntilDriving() { ASSERT_TRUE(AdvanceUntil([this] { return Robot()->IsEnabled(); }, 4)) << ContractJoined(); }
  // Every head seated and the robot driving on the platform.
  void ReadyToDrive() {
    OpenCover();
    for (std::size_t i = 0; i < Robot()->_headControllers.size(); ++i) SeatHead(i);
    UntilDriving();
  }
  // A drive of the body by the world offset (a two-hundredth of a unit a pixel).
  void DriveBy(const engine::Vector3& by) { DragTo(Centre, Centre + engine::Vector2(by.x * 200, by.z * 200), 0.5f); }
  void DriveTo(const engine::Vector3& at) { DriveBy(at - Body()->position()); }
  void UntilButtonsIn() { ASSERT_TRUE(AdvanceUntil([this] { return ButtonsIn(); }, 5)) << ContractJoined(); }
  double Call(bool fake) {
    Tap(Button(fake));
    return engine::Time::unscaledTime();
  }
};

}  // namespace roombaropetest
