#pragma once
// A fresh engine with a GameDataManager under a root object, the running level of the level
// chain set by the test, and the fake SDK behind the seam.
#include <any>
#include <filesystem>
#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

#include "game/framework/gamedata/AttributeLevels.h"
#include "game/framework/gamedata/GameDataManager.h"
#include "game/framework/managers/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SettingsStore.h"
#include "tests/game/FakeSdk.h"
#include "tests/support/EngineFixture.h"

namespace gametest {

// Sets what the level chain would: the running level and its initialisation flag.
class RunningLevel : public MiniGameSystem::Managers::LevelManager {
 public:
  static void Set(int levelIndex, MiniGameSystem::GameData::LevelIDs id = MiniGameSystem::GameData::LevelIDs::Aa) {
    CurrentSessionData session;
    session.CurrentLevelIndex = levelIndex;
    session.CurrentLevelId = id;
    _currentSession = session;
  }
  static void SetInitialized(bool value) { _isInitialized = value; }
};

class GameDataFixture : public testsupport::EngineFixture {
 protected:
  using GameDataManager = MiniGameSystem::GameData::GameDataManager;
  using LevelManager = MiniGameSystem::Managers::LevelManager;

  GameDataManager* StartManager() {
    auto* root = engine::GameObject::Create("GameDataManager");
    auto* manager = root->AddComponent<GameDataManager>();
    manager->Initialize();
    return manager;
  }

  // A finished level as the host reports it.
  static MiniGameSystem::Managers::LevelEndParameters LevelEnd(bool success) {
    return {std::any(success), std::any(false), std::any(MiniGameSystem::GameData::AttributeLevels()),
            std::any(0), std::any(MiniGameSystem::GameData::FeedbackTypeList{})};
  }

  // The value the settings file on disk holds for a key, if any.
  std::optional<int> IntOnDisk(const std::string& key) const {
    std::ifstream in(DataFolder() / "settings.json");
    if (!in) return std::nullopt;
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object() || !json.contains(key)) return std::nullopt;
    return json[key].value("i", -999999);
  }

  static int Stored(std::string_view key, int fallback = -12345) { return engine::SettingsStore::GetInt(key, fallback); }

  FakeSdk sdk;
};

}  // namespace gametest
