#pragma once
// The whole game in one process, as the app runs it: the vendor stand-ins configured on the
// test's data folder, the load-stage registrations through the start-up stages, the real
// scene, and the autoplayer. Errors the game logs by design are allowed; any other error
// fails the test.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/LoadStages.h"
#include "game/autoplay/Autoplayer.h"
#include "game/framework/gamedata/GameDataManager.h"
#include "game/framework/managers/LevelManager.h"
#include "game/framework/managers/MiniGameSystemManager.h"
#include "game/scene/GameScene.h"
#include "platform/engine/Bootstrap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/services/StandInSetup.h"
#include "sdk/services/SdkServicesBootstrap.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameErrorsByDesign.h"

namespace scenetest {

namespace sdk = com::quillop::sdk;
namespace ps = platform::services;
using namespace MiniGameSystem;
using Managers::LevelManager;

class GameSceneFixture : public testsupport::EngineFixture {
 protected:
  void SetUp() override {
    sdk::SdkServicesBootstrap::ResetForTests();
    EngineFixture::SetUp();
    ExpectErrors();
    ps::StandInSetup::Configure({DataFolder()});
  }

  void TearDown() override {
    for (const auto& e : log.Errors()) {
      bool byDesign = testsupport::IsGameErrorByDesign(e.message);
      for (const auto& text : expectedErrors) byDesign |= e.message.find(text) != std::string::npos;
      EXPECT_TRUE(byDesign) << "unexpected error: " << e.message;
    }
    EngineFixture::TearDown();
    sdk::SdkServicesBootstrap::ResetForTests();
  }

  // Errors a test's scenario expects besides those by design.
  std::vector<std::string> expectedErrors;

  void WriteRemoteConfig(const nlohmann::json& values) {
    std::ofstream(DataFolder() / ps::StandInSetup::kRemoteConfigFile) << values.dump();
  }

  // The start order, the scene and an autoplayer in the mode.
  void Start(Autoplay::Autoplayer::Mode mode = Autoplay::Autoplayer::Mode::Win) {
    engine::Bootstrap bootstrap;
    verimo::RegisterLoadStages(bootstrap);
    bootstrap.RunThrough(engine::StartupStage::BeforeSceneLoad);
    scene = Scene::GameScene::Build();
    bootstrap.RunThrough(engine::StartupStage::AfterSceneLoad);
    player = engine::GameObject::Create("Players")->AddComponent<Autoplay::Autoplayer>();
    player->_mode = mode;
    LevelManager::LevelSessionStarted.Subscribe([this] { started.push_back(LevelManager::Session.CurrentLevelID()); });
    LevelManager::LevelSessionCompleted.Subscribe([this](const Managers::LevelEndParameters& p) {
      results.push_back(std::any_cast<bool>(p[0]));
    });
  }

  // Runs frames until the condition holds; false after the game seconds ran out.
  bool RunUntil(const std::function<bool()>& done, double maxSeconds = 600) {
    const double end = engine::Time::time() + maxSeconds;
    while (!done()) {
      if (engine::Time::time() > end) return false;
      Frames(1);
    }
    return true;
  }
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

  std::unique_ptr<Scene::GameScene> scene;
  Autoplay::Autoplayer* player = nullptr;
  std::vector<GameData::LevelIDs> started;
  std::vector<bool> results;
};

}  // namespace scenetest
