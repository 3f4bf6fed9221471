#include "tests/gamebench/WholeGameFixture.h"

#include <fstream>

#include "app/LoadStages.h"
#include "platform/engine/Bootstrap.h"
#include "platform/engine/Time.h"
#include "platform/services/StandInSetup.h"
#include "sdk/services/SdkServicesBootstrap.h"
#include "tools/console/InGameConsole.h"
#include "tests/support/GameErrorsByDesign.h"

namespace gamebench {

namespace ps = platform::services;

void WholeGameFixture::SetUp() {
  com::quillop::sdk::SdkServicesBootstrap::ResetForTests();
  EngineFixture::SetUp();
  ExpectErrors();
  ps::StandInSetup::Configure({DataFolder()});
}

void WholeGameFixture::TearDown() {
  // Runs before the shutdown calls below, so errors they log are not judged. ADD_FAILURE does not
  // return, so the clean-up still follows.
  for (const auto& e : UnexpectedErrors()) ADD_FAILURE() << "unexpected error: " << e;
  com::Quillop::InGameConsole::InGameConsole::Shutdown();
  EngineFixture::TearDown();
  scene.reset();
  com::quillop::sdk::SdkServicesBootstrap::ResetForTests();
}

std::vector<std::string> WholeGameFixture::UnexpectedErrors() const {
  std::vector<std::string> unexpected;
  for (const auto& e : log.Errors()) {
    bool allowed = testsupport::IsGameErrorByDesign(e.message);
    for (const auto& text : _allowedErrors) allowed |= e.message.find(text) != std::string::npos;
    if (!allowed) unexpected.push_back(e.message);
  }
  return unexpected;
}

void WholeGameFixture::WriteRemoteConfig(const nlohmann::json& values) {
  std::ofstream(DataFolder() / ps::StandInSetup::kRemoteConfigFile) << values.dump();
}

void WholeGameFixture::StartScene() {
  engine::Bootstrap bootstrap;
  verimo::RegisterLoadStages(bootstrap);
  bootstrap.RunThrough(engine::StartupStage::BeforeSceneLoad);
  scene = MiniGameSystem::Scene::GameScene::Build();
  bootstrap.RunThrough(engine::StartupStage::AfterSceneLoad);
}

bool WholeGameFixture::AdvanceUntil(const std::function<bool()>& condition, double limitSeconds) {
  const double end = engine::Time::unscaledTime() + limitSeconds;
  // The condition is tested before the limit: one that already holds costs no frame, and one that
  // comes true on the last frame still counts.
  while (!condition()) {
    if (engine::Time::unscaledTime() >= end) return false;
    Frames(1);
  }
  return true;
}

}  // namespace gamebench
