#pragma once
// The electronics check on the mini-game bench (the real scene, host and contract), with the
// game's own helpers: its level and parts, a finger carrying the scanner or the hands onto a
// hint, the customer's state and the game's scripted player.
#include <string>

#include <gtest/gtest.h>

#include "game/minigames/ElectronicsChecker/ElectronicsCheckerHiddenHintBehaviour.h"
#include "game/minigames/ElectronicsChecker/ElectronicsCheckerLevelManager.h"
#include "game/minigames/ElectronicsChecker/ElectronicsCheckerMinigameManager.h"
#include "game/minigames/ElectronicsChecker/ElectronicsCheckerMotion.h"
#include "game/minigames/ElectronicsChecker/ElectronicsCheckerPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Haptics.h"
#include "platform/engine/Time.h"
#include "tests/gamebench/MiniGameBench.h"

namespace electronicscheckertest {

using namespace MiniGames::ElectronicsChecker_Minigame::ElectronicsCheckerScripts;
namespace GameData = MiniGameSystem::GameData;

class ElectronicsCheckerFixture : public gamebench::MiniGameBench {
 protected:
  static inline const engine::Vector2 Middle{540, 960};

  void StartOn(int levelIndex, bool untilLoadingScreenGone = true) {
    Activate(GameData::MiniGameTypes::ElectronicsChecker, levelIndex, untilLoadingScreenGone);
    ASSERT_NE(Level(), nullptr);
    engine::Haptics::ClearCalls();
  }

  ElectronicsCheckerMinigameManager* Game() const { return MiniGameBench::Game<ElectronicsCheckerMinigameManager>(); }
  ElectronicsCheckerLevelManager* Level() const { return Game() ? Game()->CurrentLevel() : nullptr; }
  ElectronicsCheckerObjectBehaviour* Device() const { return Level()->_objectBehaviour.Get(); }
  ElectronicsCheckerXrayController* Scanner() const { return Level()->_xrayController.Get(); }
  ElectronicsCheckerHandsController* Hands() const { return Level()->_handsController.Get(); }
  ElectronicsCheckerHiddenHintBehaviour* Hint(std::size_t i) const { return Device()->HintBehaviours.at(i).Get(); }
  std::string CustomerState() const { return Level()->_customerBehaviour->_animation->GetCurrentAnimatorStateInfo(0).name; }

  void UntilScannerReady() { ASSERT_TRUE(AdvanceUntil([this] { return Scanner()->IsEnabled(); }, 4)) << "the scanner never came"; }
  void UntilHandsReady() { ASSERT_TRUE(AdvanceUntil([this] { return Hands()->IsEnabled(); }, 4)) << "the hands never came"; }

  // A finger pressed at the middle of the screen moves the tool by the gap to the point; the
  // finger stays down.
  void CarryTo(engine::Behaviour* tool, const engine::Vector3& point) {
    const engine::Vector3 gap = point - tool->transform()->position();
    Press(Middle);
    MoveTo(Middle + engine::Vector2(gap.x, gap.y) / DragStep, 0.3f);
  }
  void CarryTo(engine::Behaviour* tool, ElectronicsCheckerHiddenHintBehaviour* hint) { CarryTo(tool, hint->transform()->position()); }

  // Every hint scanned (the scanner leaving) and, unless asked not to, felt, by the test's
  // own finger; returns at the first hint not done.
  void ScanAll() {
    UntilScannerReady();
    for (const auto& hint : Device()->HintBehaviours) {
      CarryTo(Scanner(), hint.Get());
      AdvanceUntil([&] { return hint->IsXrayed; }, 3);
      Release();
      ASSERT_TRUE(hint->IsXrayed) << journal.Joined();
    }
  }
  void FeelAll() {
    UntilHandsReady();
    for (const auto& hint : Device()->HintBehaviours) {
      CarryTo(Hands(), hint.Get());
      AdvanceUntil([&] { return hint->IsFound; }, 3);
      Release();
      ASSERT_TRUE(hint->IsFound) << journal.Joined();
    }
  }
  void UntilDeciding() { ASSERT_TRUE(AdvanceUntil([this] { return Device()->IsEnabled(); }, 4)) << "the device never took the call"; }
  void ReachDecision(int levelIndex) {
    StartOn(levelIndex);
    ScanAll();
    FeelAll();
    UntilDeciding();
    journal.Clear();
    engine::Haptics::ClearCalls();
  }

  // A right call: the finish 1.2 s before the closing, no second chance, and no score but
  // the framework's own at the finish.
  void ExpectWon() {
    ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 3)) << ContractJoined();
    const auto outcome = Outcome();
    ASSERT_FALSE(outcome.empty());
    EXPECT_EQ(outcome.front(), "finish true") << ContractJoined();
    EXPECT_NEAR(FinishDelay(), 1.2, 0.05);
    EXPECT_FALSE(Has("second chance opening"));
    ExpectNoScoreBefore(TimeOf("finish true"));
  }
  void ExpectNoScoreBefore(double time) {
    for (const auto& entry : Contract()) {
      if (entry.text.rfind("score", 0) == 0) {
        EXPECT_GE(entry.time, time) << "a score of the game's own: " << entry.text;
      }
    }
  }

  ElectronicsCheckerPlayer* OwnPlayer() {
    auto* player = dynamic_cast<ElectronicsCheckerPlayer*>(Module().AddPlayer(*Game()));
    player->OnStep = [this](const std::string& step) { journal.Add("player " + step); };
    return player;
  }
};

}  // namespace electronicscheckertest
