#pragma once
// The lightweight game on the mini-game bench (the real scene, host and contract), with its
// own helpers: the controller, the tool and the items, the tool put on a world point, the
// finger held and lifted, and the physics steps counted.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/LightweightFake/LightweightFakesMiniGameManager.h"
#include "platform/engine/Haptics.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/TouchScript.h"
#include "tests/gamebench/MiniGameBench.h"

namespace lightweightfaketest {

using namespace MiniGames::LightweightFakes_Minigame;
using namespace MiniGames::LightweightFakes_Minigame::LightweightFakesScripts;
using Kind = MiniGameSystem::GameData::MiniGameTypes;

// Counts the physics steps of the run.
class StepCounter : public engine::Behaviour {
 public:
  StepCounter() { SetFrameCallbacks(engine::CallbackFixedUpdate); }
  void FixedUpdate() override { ++steps; }
  int steps = 0;
};

class LightweightFakeFixture : public gamebench::MiniGameBench {
 protected:
  static constexpr double Frame = 1.0 / 60;
  const engine::Vector2 PressPoint{540, 960};

  void StartOn(int levelIndex = 0) {
    Activate(Kind::LightweightFake, levelIndex);
    ASSERT_NE(Game(), nullptr);
    ASSERT_NE(Ctrl()->CurrentLevel(), nullptr);
    engine::Haptics::ClearCalls();
  }

  LightweightFakesMiniGameManager* Game() const { return MiniGameBench::Game<LightweightFakesMiniGameManager>(); }
  Controller* Ctrl() const { return Game()->_controller.Get(); }
  ToolController* Tool() const { return Ctrl()->_toolController.Get(); }
  ToolMagnet* Magnet() const { return Tool()->_toolMagnet.Get(); }
  CollectibleObject* Item(int i) const { return Ctrl()->CurrentLevel()->_collectibleObjectList[static_cast<std::size_t>(i)].Get(); }
  int ItemCount() const { return static_cast<int>(Ctrl()->CurrentLevel()->_collectibleObjectList.size()); }
  engine::Vector3 Area() const { return Game()->GetComponentInChildren<CollectionAreaTrigger>()->transform()->position(); }
  static bool Picked(const CollectibleObject* item) { return !item->_collectibleTrigger->gameObject()->activeSelf(); }
  static engine::TouchScript& Touches() { return engine::TouchScript::Get(); }
  static double Now() { return engine::Time::unscaledTime(); }

  void WaitForControl() {
    ASSERT_TRUE(AdvanceUntil([this] { return Tool()->ControlEnabled(); }, 5)) << "the tool never took control";
  }
  // The tool's target and object on the world point (at the tool's height).
  void PutToolAt(engine::Vector3 world) {
    engine::Transform* target = Tool()->_toolMovement->_movementTargetTransform.Get();
    engine::Vector3 local = target->parent()->InverseTransformPoint(world);
    local.y = 0;
    target->SetLocalPosition(local);
    Tool()->_toolMovement->_objectTransform->SetPosition(target->position());
  }
  void Hold() {
    Touches().Press(0, PressPoint);
    Frames(2);
  }
  void Lift() {
    Touches().Release(0);
    Frames(2);
  }
  // The tool over the item for a few physics steps.
  void PickUp(int i) {
    PutToolAt(Item(i)->transform()->position());
    Advance(0.1);
  }
  // The tool in the collection area until the magnet is empty.
  void EmptyInTheArea() {
    PutToolAt(Area());
    ASSERT_TRUE(AdvanceUntil([this] { return Magnet()->MagnetCurrentSize() == 0; }, 3));
  }
  StepCounter* CountSteps() { return Game()->gameObject()->AddComponent<StepCounter>(); }
  // The haptics front's priority window shrunk to nothing, so every request the game makes plays.
  static void EveryHapticPlays() {
    MiniGameSystem::Managers::VibrationManager::SetClock({[] { return engine::Time::unscaledTime() * 1000; }, {}});
  }
};

}  // namespace lightweightfaketest
