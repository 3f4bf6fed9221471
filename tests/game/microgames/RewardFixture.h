#pragma once
// The reward micro-games on the real scene over a showcase mini-game: a template mini-game
// of the FakeDetector type with three rewarded items (the item count overridden before the
// game data initialises), three pictures and two customizable characters (one object per
// head item each), which notes the item it shows each time the selection changes, and whose
// player simply ends it. Helpers open a micro-game of a kind
// over the live showcase, read the analytics events sent and the game panel's money.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "game/framework/gamedata/GameDataManager.h"
#include "game/framework/managers/TemplateMiniGameManager.h"
#include "game/microgames/CustomizableCharacter/CustomizableCharacterBehaviour.h"
#include "game/minigames/MiniGameModule.h"
#include "game/minigames/ScriptedPlayer.h"
#include "game/ui/panels/GamePanelFeedbackHandler.h"
#include "game/ui/panels/GamePanelUI.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Sprite.h"
#include "sdk/core/bus/EventPayloads.h"
#include "tests/game/microgames/MicroGameFixture.h"

namespace microgametest {

using MiniGameSystem::GameData::GameDataManager;
using MiniGameSystem::GameData::ItemStatus;
using MiniGameSystem::GameData::MiniGameTypes;

using HeadSlotTypes = MiniGameSystem::GameData::CustomizableCharacterData::HeadSlotTypes;
inline constexpr HeadSlotTypes AllHeadItems[] = {HeadSlotTypes::DefaultItem, HeadSlotTypes::FirstItem,
                                                 HeadSlotTypes::SecondItem, HeadSlotTypes::ThirdItem};
inline std::string HeadObjectName(const std::string& character, HeadSlotTypes item) {
  return character + "_Head" + std::to_string(static_cast<int>(item));
}

class ShowcaseGame : public MiniGameSystem::Managers::TemplateMiniGameManager {
 public:
  static constexpr int ItemCount = 3;
  static constexpr int Price = 400;
  // The item shown after every change of selection, in order.
  std::vector<int> shown;

  void HandleRewardedObject() override { shown.push_back(GameDataManager::GetSelectedRewardedItem(GameType())); }
  void End(bool success) { FinishMiniGame(success, 0.5f); }
  // The head items each character shows, as "<character> <item>".
  std::vector<std::string> HeadsShown() const {
    std::vector<std::string> heads;
    for (const char* name : {"CharacterA", "CharacterB"})
      for (const auto item : AllHeadItems)
        for (auto* t : gameObject()->GetComponentsInChildren<engine::Transform>(true))
          if (t->gameObject()->name == HeadObjectName(name, item) && t->gameObject()->activeSelf())
            heads.push_back(std::string(name) + " " + std::to_string(static_cast<int>(item)));
    return heads;
  }
};

class ShowcasePlayer : public ::MiniGames::ScriptedPlayer {
 public:
  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override {
    if (auto* showcase = dynamic_cast<ShowcaseGame*>(game)) showcase->End(success);
    SetFinished(true);
  }
};

inline void RegisterShowcase(const std::string& address) {
  engine::Assets::RegisterTemplate(address, [](engine::Transform* parent) {
    auto* root = engine::GameObject::Create("Showcase", parent);
    root->SetActive(false);
    auto* game = root->AddComponent<ShowcaseGame>();
    game->_gameType = MiniGameTypes::FakeDetector;
    game->_hasRewardedObjects = true;
    game->RewardedObjectsShowIs2D = true;
    game->ObjectPrizeForRewardedObjectPopupWithMoney = ShowcaseGame::Price;
    for (int i = 0; i < ShowcaseGame::ItemCount; ++i)
      game->RewardedObjectSpritesHideable.push_back(engine::Sprite::Create("Picture_" + std::to_string(i), nullptr));
    auto* camera = engine::GameObject::Create("Camera", root->transform())->AddComponent<engine::Camera>();
    camera->depth = 1;
    game->_camera = camera;
    for (const char* name : {"CharacterA", "CharacterB"}) {
      auto* character = engine::GameObject::Create(name, root->transform())->AddComponent<MicroGames::CustomizableCharacterBehaviour>();
      for (const auto item : AllHeadItems) {
        auto* object = engine::GameObject::Create(HeadObjectName(name, item), character->transform());
        character->_headItems.push_back({MicroGames::HeadItemKey(item), {engine::Ref<engine::GameObject>(object)}});
      }
    }
    return root;
  });
}

inline const ::MiniGames::MiniGameModule& ShowcaseModule() {
  static const ::MiniGames::MiniGameModule module = [] {
    ::MiniGames::MiniGameModule m;
    m.Kind = MiniGameTypes::FakeDetector;
    m.RegisterTemplate = &RegisterShowcase;
    m.LevelCount = 1;
    m.AddPlayer = &::MiniGames::AddPlayerTo<ShowcasePlayer, ShowcaseGame>;
    return m;
  }();
  return module;
}

class RewardFixture : public MicroGameFixture {
 protected:
  void TearDown() override {
    MicroGameFixture::TearDown();
    GameDataManager::OverrideRewardedItemCountForTests(MiniGameTypes::FakeDetector, -1);
  }

  // The game started over the showcase with three items (stored statuses set before).
  void StartShowcase(const std::string& levelOrder = "\"Aa\"") {
    GameDataManager::OverrideRewardedItemCountForTests(MiniGameTypes::FakeDetector, ShowcaseGame::ItemCount);
    StartGame(levelOrder, &ShowcaseModule());
  }
  ShowcaseGame* Showcase() const { return Game<ShowcaseGame>(); }
  static ItemStatus Status(int item) { return GameDataManager::GetRewardedItemData(MiniGameTypes::FakeDetector, item); }
  static void StoreStatus(int item, ItemStatus status) {
    engine::SettingsStore::SetInt(GameDataManager::CastItemDataToString(MiniGameTypes::FakeDetector, item),
                                  static_cast<int>(status));
  }

  // A micro-game of the kind opened over the live mini-game, until it has started.
  template <class T>
  T* OpenOver(MicroGameTypes kind) {
    Host()->OpenMicroGame(LiveGame(), kind);
    AdvanceUntil([this] { return OpenOne<T>() != nullptr; }, 2);
    return OpenOne<T>();
  }

  // Analytics events as "event <name>"; the last one's options kept.
  void WatchAnalytics() {
    namespace sdk = com::quillop::sdk;
    sdk::QuillopSDK::AddListener(sdk::QuillopEvent::InternalAnalytic::EventOccured,
                                 sdk::SdkObjectCallback([this](const std::any& p) {
                                   if (const auto* e = std::any_cast<sdk::AnalyticEventData>(&p)) {
                                     journal.Add("event " + e->eventName);
                                     events.push_back(*e);
                                   }
                                 }));
  }
  const com::quillop::sdk::AnalyticEventData* Event(const std::string& name) const {
    for (const auto& e : events)
      if (e.eventName == name) return &e;
    return nullptr;
  }

  // The game panel's primary money counter shown.
  bool PanelMoneyShown() const {
    auto* panel = MiniGameSystem::UI::Panels::GamePanelUI::Instance();
    if (!panel) return false;
    auto* handler = panel->PrimaryFeedbackHandler();
    return handler && handler->MainObject() && handler->MainObject()->activeInHierarchy();
  }

  std::vector<com::quillop::sdk::AnalyticEventData> events;
};

}  // namespace microgametest
