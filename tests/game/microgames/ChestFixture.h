#pragma once
// The key collection, the chest room and the money bubbles on the real scene: a FakeDetector
// level whose game code "A" has keys (and money bubbles when asked), the open key collection
// and room, taps on the floating items through their camera, and a journal of the analytics
// events ("event <name>", their parameters kept), the keys won ("key won"), the room's
// transition ("transition") and the mini-game's freeze.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "game/autoplay/FloatingItemTaps.h"
#include "game/framework/gamedata/GameDataManager.h"
#include "game/microgames/Chestroom/ChestroomMicroGame.h"
#include "game/microgames/ChestroomKeySystem/ChestroomKeySystemMicroGame.h"
#include "game/ui/overlays/Floating3DRewardedMoneyBubbleUIElement.h"
#include "platform/engine/SettingsStore.h"
#include "sdk/core/bus/EventPayloads.h"
#include "tests/game/microgames/MicroGameFixture.h"

namespace microgametest {

using MicroGames::ChestBehaviour;
using MicroGames::ChestroomKeySystemMicroGame;
using MicroGames::ChestroomMicroGame;
using MicroGames::RewardedChestBehaviour;
using MiniGameSystem::GameData::GameDataManager;
using MiniGameSystem::UI::OverlayTypes;
using MiniGameSystem::UI::Overlays::Floating3DRewardedMoneyBubbleUIElement;

class ChestFixture : public MicroGameFixture {
 protected:
  void SetUp() override {
    MicroGameFixture::SetUp();
    namespace sdk = com::quillop::sdk;
    sdk::QuillopSDK::AddListener(sdk::QuillopEvent::InternalAnalytic::EventOccured, sdk::SdkObjectCallback([this](const std::any& p) {
                                   if (const auto* e = std::any_cast<sdk::AnalyticEventData>(&p)) {
                                     journal.Add("event " + e->eventName);
                                     events.push_back(*e);
                                   }
                                 }));
    ChestroomKeySystemMicroGame::BubblePopped.Subscribe([this] { journal.Add("key won"); });
  }

  // Keys held before the game starts (the stored count).
  void HoldKeys(int keys) { engine::SettingsStore::SetInt("__REWARDEDKEYKEY__", keys); }

  // The game on the order with game code "A" naming key games, until the key bubble floats.
  void StartKeyLevel(const std::string& order = "\"Aa\",\"Ab\"") {
    remote["KeyUsingGames"] = "A";
    StartGame(order);
    ASSERT_TRUE(AdvanceUntil([this] { return Bubble() && Bubble()->IsFloating(); }, 3)) << journal.Joined();
    scene->canvas.particles->Opened.Subscribe([this] { journal.Add("transition"); });
  }

  ChestroomKeySystemMicroGame* Keys() const { return OpenOne<ChestroomKeySystemMicroGame>(); }
  ChestroomMicroGame* Room() const { return OpenOne<ChestroomMicroGame>(); }
  MicroGames::Floating3DRewardedKeyBubbleUIElement* Bubble() const {
    auto* keys = Keys();
    auto* overlay = keys ? keys->_keyBubbleOverlayUI.Get() : nullptr;
    return overlay ? overlay->KeyBubble() : nullptr;
  }
  Floating3DRewardedMoneyBubbleUIElement* MoneyBubble(OverlayTypes type) const {
    for (auto* overlay : scene->canvas.moneyBubbles)
      if (overlay->OverlayType() == type) return dynamic_cast<Floating3DRewardedMoneyBubbleUIElement*>(overlay->Element());
    return nullptr;
  }

  // A finger's tap on the floating item where it is now, once a tap can reach it.
  ::testing::AssertionResult TapFloating(engine::GameObject* item) {
    engine::Ref<engine::GameObject> ref(item);
    if (!AdvanceUntil([ref] { return ref && Autoplay::FloatingItemTapPoint(ref.Get()).has_value(); }, 5))
      return ::testing::AssertionFailure() << "the item never came within reach";
    Tap(*Autoplay::FloatingItemTapPoint(item), 5);
    return ::testing::AssertionSuccess();
  }

  // The parameter of the n-th (from 0) analytics event of the name; null when absent.
  nlohmann::json Parameter(const std::string& event, const std::string& key, int n = 0) const {
    for (const auto& e : events)
      if (e.eventName == event && n-- == 0) return e.parameters.is_object() && e.parameters.contains(key) ? e.parameters[key] : nullptr;
    return nullptr;
  }

  // The room opened straight from the host for the live mini-game.
  void OpenRoom() {
    Host()->OpenMicroGame(LiveGame(), MicroGameTypes::Chestroom);
    ASSERT_TRUE(AdvanceUntil([this] { return Room() != nullptr; }, 2)) << journal.Joined();
  }
  std::vector<ChestBehaviour*> KeyChests() const {
    std::vector<ChestBehaviour*> chests;
    for (const auto& chest : Room()->_chests)
      if (auto* c = dynamic_cast<ChestBehaviour*>(chest.Get())) chests.push_back(c);
    return chests;
  }
  RewardedChestBehaviour* RewardedChest() const {
    for (const auto& chest : Room()->_chests)
      if (auto* c = dynamic_cast<RewardedChestBehaviour*>(chest.Get())) return c;
    return nullptr;
  }
  // A tap on the chest through the room's camera.
  void TapChest(MicroGames::BaseChestBehaviour* chest) {
    ASSERT_TRUE(engine::TouchScript::Get().Tap(chest->gameObject(), 6));
    AdvanceUntil([] { return engine::TouchScript::Get().Idle(); }, 1);
    Frames(1);
  }

  std::vector<com::quillop::sdk::AnalyticEventData> events;
};

}  // namespace microgametest
