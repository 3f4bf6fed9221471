#pragma once
// The melting game on the mini-game bench (the real scene, host and contract), with its own
// helpers: the controller, the tool and the goods' points, the tool put on a point, pressed
// and released, and the transient haptics the game asked for.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/MeltingGoods/ControlPointTrigger.h"
#include "game/minigames/MeltingGoods/MeltingGoodsMiniGameManager.h"
#include "platform/engine/Haptics.h"
#include "platform/engine/Material.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/TouchScript.h"
#include "tests/gamebench/MiniGameBench.h"

namespace meltinggoodstest {

using namespace MiniGames::MeltingGoods_Minigame::MeltingGoodsScripts;
using Kind = MiniGameSystem::GameData::MiniGameTypes;

class MeltingGoodsFixture : public gamebench::MiniGameBench {
 protected:
  static constexpr double Frame = 1.0 / 60;

  void StartOn(bool untilLoadingScreenGone = true) {
    Activate(Kind::MeltingGoods, 0, untilLoadingScreenGone);
    ASSERT_NE(Game(), nullptr);
    ASSERT_NE(Ctrl()->CurrentLevel(), nullptr);
    engine::Haptics::ClearCalls();
  }

  MeltingGoodsMiniGameManager* Game() const { return MiniGameBench::Game<MeltingGoodsMiniGameManager>(); }
  Controller* Ctrl() const { return Game()->_controller.Get(); }
  ToolController* Tool() const { return Ctrl()->_toolController.Get(); }
  ObjectToControl* Good(int i) const { return Ctrl()->CurrentLevel()->_objectToControls[static_cast<std::size_t>(i)].Get(); }
  ControlPoint* Point(int good, int i) const { return Good(good)->_controlPoints[static_cast<std::size_t>(i)].Get(); }
  static engine::TouchScript& Touches() { return engine::TouchScript::Get(); }
  static double Now() { return engine::Time::unscaledTime(); }

  void WaitForTool() {
    ASSERT_TRUE(AdvanceUntil([this] { return Tool()->HandlersAttached(); }, 5)) << "the tool never took input";
  }
  // The tool's target and model on a world point of the goods' plane.
  void PutToolAt(const engine::Vector3& world) {
    engine::Transform* target = Tool()->_movementTargetTransform.Get();
    engine::Vector3 local = target->parent()->InverseTransformPoint(world);
    local.z = 0;
    target->SetLocalPosition(local);
    Tool()->_objectTransform->SetPosition(target->position());
  }
  void PressTool() {
    Touches().Press(0, engine::Vector2(540, 800));
    Frames(2);
  }
  void ReleaseTool() {
    Touches().Release(0);
    Frames(2);
  }
  // Every point of the good finished at once, as a hundred steps of contact would.
  void MeltAll(int good) {
    for (const auto& point : Good(good)->_controlPoints)
      while (!point->Checked()) point->RaiseUpMeltValue();
  }
  // The haptics front's priority window shrunk to nothing, so every request the game makes plays.
  static void EveryHapticPlays() {
    MiniGameSystem::Managers::VibrationManager::SetClock({[] { return engine::Time::unscaledTime() * 1000; }, {}});
  }
  std::vector<float> TransientIntensities() const {
    std::vector<float> out;
    for (const auto& c : engine::Haptics::calls())
      if (c.operation == "Transient" && c.sharpness == 1) out.push_back(c.intensity);
    return out;
  }
  std::vector<std::string> OutcomeWithoutDelay() const {
    auto outcome = Outcome();
    if (!outcome.empty() && outcome.back().rfind("finish delay", 0) == 0) {
      EXPECT_LE(FinishDelay(), MeltingGoodsMiniGameManager::FinishDelay + Frame);
      outcome.pop_back();
    }
    return outcome;
  }
};

}  // namespace meltinggoodstest
