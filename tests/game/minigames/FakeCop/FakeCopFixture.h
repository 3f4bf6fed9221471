#pragma once
// The fake-officer game on the mini-game bench (the real scene, host and contract), with the
// game's helpers: its controller, tool and items, the tool laid on an item or away from every
// item (as a finished drag would leave it), a count of each zone's physics steps of contact
// with the tool, and the transient haptics.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/framework/ui/LoadingScreenController.h"
#include "game/minigames/FakeCop/Controller.h"
#include "game/minigames/FakeCop/FakeCopMiniGameManager.h"
#include "game/minigames/FakeCop/FakeCopTemplate.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Haptics.h"
#include "platform/engine/Time.h"
#include "tests/gamebench/MiniGameBench.h"

namespace fakecoptest {

using namespace MiniGames::FakeCop_Minigame::FakeCopScripts;
namespace GameData = MiniGameSystem::GameData;

// Counts the physics steps of contact between its zone and the tool's volume.
class ContactSteps : public engine::Behaviour {
 public:
  ContactSteps() { SetFrameCallbacks(engine::CallbackNone); }
  int steps = 0;
  void OnTriggerStay(engine::Collider* other) override {
    if (other && other->gameObject()->GetComponent<ToolTrigger>()) ++steps;
  }
};

class FakeCopFixture : public gamebench::MiniGameBench {
 protected:
  // Starts as soon as the game is live, so that the test sees the start waits whole.
  void StartOn(int levelIndex) {
    Activate(GameData::MiniGameTypes::FakeCop, levelIndex, false);
    liveAt = engine::Time::unscaledTime();
    ASSERT_NE(Control(), nullptr);
    ASSERT_FALSE(Control()->Items().empty());
    for (const auto& item : Control()->Items()) contacts.push_back(ZoneOf(item.Get())->gameObject()->AddComponent<ContactSteps>());
    engine::Haptics::ClearCalls();
  }
  void UntilInputOn() { ASSERT_TRUE(AdvanceUntil([this] { return Tool()->IsControlEnabled(); }, 4)); }

  FakeCopMiniGameManager* Game() const { return MiniGameBench::Game<FakeCopMiniGameManager>(); }
  Controller* Control() const { return Game() ? Game()->_controller.Get() : nullptr; }
  ToolController* Tool() const { return Control()->_toolController.Get(); }
  ToolMovement* Movement() const { return Tool()->_toolMovement.Get(); }
  engine::Transform* Target() const { return Movement()->_movementTargetTransform.Get(); }
  engine::GameObject* Volume() const { return Tool()->_toolTrigger.Get(); }
  ItemToCheck* Item(std::size_t index) const { return Control()->Items()[index].Get(); }
  static ItemToCheckTrigger* ZoneOf(ItemToCheck* item) { return item->gameObject()->GetComponentInChildren<ItemToCheckTrigger>(true); }
  ItemToCheckTrigger* Zone(std::size_t index) const { return ZoneOf(Item(index)); }
  bool CircleShown(std::size_t index) const { return Item(index)->_fillRenderer->gameObject()->activeSelf(); }
  int Contacts(std::size_t index) const { return contacts[index]->steps; }

  // The tool and its target over the item's zone, or back at the middle of the reach.
  void PutToolOn(std::size_t index) { PutToolAt(Item(index)->transform()->position()); }
  void PutToolAway() { PutToolAt(Target()->parent()->position()); }
  void PutToolAt(const engine::Vector3& world) {
    Target()->SetPosition(world);
    Movement()->_objectTransform->SetPosition(world);
  }
  static engine::Vector2 Middle() { return {540, 960}; }
  static bool LoadingScreenGone() {
    return engine::Engine::Instance().scene().FindObjectOfType<MiniGameSystem::UI::LoadingScreenController>() == nullptr;
  }

  // The played transient haptics as (intensity, sharpness).
  std::vector<std::pair<float, float>> Transients() const {
    std::vector<std::pair<float, float>> out;
    for (const auto& c : engine::Haptics::calls())
      if (c.operation == "Transient") out.emplace_back(c.intensity, c.sharpness);
    return out;
  }
  double LastHaptic(engine::HapticTypes type) const {
    const auto times = HapticTimes(type);
    return times.empty() ? -1 : times.back();
  }

  double liveAt = -1;
  std::vector<ContactSteps*> contacts;
};

}  // namespace fakecoptest
