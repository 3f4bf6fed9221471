#pragma once
// The whole game in one process, as the app runs it, with the autoplayer and the level
// sessions' starts and results recorded.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/autoplay/Autoplayer.h"
#include "game/framework/gamedata/GameDataManager.h"
#include "game/framework/managers/LevelManager.h"
#include "game/framework/managers/MiniGameSystemManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/services/StandInSetup.h"
#include "tests/gamebench/WholeGameFixture.h"

namespace scenetest {

namespace ps = platform::services;
using namespace MiniGameSystem;
using Managers::LevelManager;

class GameSceneFixture : public gamebench::WholeGameFixture {
 protected:
  // The start order, the scene and an autoplayer in the mode.
  void Start(Autoplay::Autoplayer::Mode mode = Autoplay::Autoplayer::Mode::Win) {
    StartScene();
    player = engine::GameObject::Create("Players")->AddComponent<Autoplay::Autoplayer>();
    player->_mode = mode;
    LevelManager::LevelSessionStarted.Subscribe([this] { started.push_back(LevelManager::Session.CurrentLevelID()); });
    LevelManager::LevelSessionCompleted.Subscribe([this](const Managers::LevelEndParameters& p) {
      results.push_back(std::any_cast<bool>(p[0]));
    });
  }

  bool RunUntil(const std::function<bool()>& done, double maxSeconds = 600) { return AdvanceUntil(done, maxSeconds); }
  bool RunUntilLevelEnds(std::size_t count, double maxSeconds = 600) {
    return RunUntil([&] { return results.size() >= count; }, maxSeconds);
  }

  // The events the stand-ins appended to the data folder's events file, in order.
  std::vector<nlohmann::json> Events() const {
    std::vector<nlohmann::json> out;
    std::ifstream in(DataFolder() / ps::StandInSetup::kEventsFile);
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) out.push_back(nlohmann::json::parse(line));
    return out;
  }

  // The analytics events of the events file, in order.
  std::vector<nlohmann::json> AnalyticsEvents() const {
    std::vector<nlohmann::json> out;
    for (auto& e : Events())
      if (e["source"] == "analytics" && e["kind"] == "event") out.push_back(std::move(e));
    return out;
  }
  // An event's parameter as text (numbers in their JSON form); empty when absent.
  static std::string Parameter(const nlohmann::json& event, const std::string& name) {
    if (!event.contains("parameters")) return {};
    for (const auto& p : event["parameters"])
      if (p["name"] == name) return p["value"].is_string() ? p["value"].get<std::string>() : p["value"].dump();
    return {};
  }

  Autoplay::Autoplayer* player = nullptr;
  std::vector<GameData::LevelIDs> started;
  std::vector<bool> results;
};

}  // namespace scenetest
