// The verimo app: builds the engine, starts the SDK on the vendor stand-ins in the app's
// start order and runs frames headless, printing the flow as it goes.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Bootstrap.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/services/StandInSetup.h"
#include "platform/services/appplatform/PlatformRemoteConfig.h"
#include "sdk/core/QuillopSDK.h"
#include "sdk/services/SdkServicesBootstrap.h"

namespace {

constexpr const char* kVersion = "0.1.0";

void Flow(const std::string& text) { std::printf("[%8.2fs] %s\n", engine::Time::time(), text.c_str()); }

// A folder the app can keep its files in, or the reason it cannot.
std::string CheckDataFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return "cannot create the data folder " + folder.string() + ": " + ec.message();
  auto probe = folder / ".verimo-write-test";
  {
    std::ofstream out(probe);
    if (!out) return "cannot write in the data folder " + folder.string();
  }
  std::filesystem::remove(probe, ec);
  return {};
}

engine::LogType ParseLogLevel(const std::string& level) {
  if (level == "debug" || level == "info") return engine::LogType::Log;
  if (level == "error") return engine::LogType::Error;
  return engine::LogType::Warning;
}

void Watch(const char* eventName, const char* line) {
  com::quillop::sdk::QuillopSDK::AddListener(
      eventName, com::quillop::sdk::QuillopSDK::Callback(std::function<void()>([line] { Flow(line); })));
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Verimo 3D, headless"};
  std::string dataDir = "./verimo-data";
  double seconds = 30.0;
  bool realtime = false;
  bool offline = false;
  std::string logLevel = "warning";
  app.add_option("--data-dir", dataDir, "Data folder (settings, playerData.bin, remote-config.json, events.jsonl)");
  app.add_option("--seconds", seconds, "Stop after this many seconds of game time")->check(CLI::PositiveNumber);
  app.add_flag("--realtime", realtime, "Run on the real clock instead of the simulated one");
  app.add_flag("--offline", offline, "Remote configuration never answers, so its time-out decides");
  app.add_option("--log-level", logLevel, "Lowest log level printed")
      ->check(CLI::IsMember({"debug", "info", "warning", "error"}));
  app.set_version_flag("--version", kVersion);
  CLI11_PARSE(app, argc, argv);

  if (auto problem = CheckDataFolder(dataDir); !problem.empty()) {
    std::fprintf(stderr, "verimo: %s\n", problem.c_str());
    return 2;
  }
  engine::Debug::SetStderrLevel(ParseLogLevel(logLevel));

  engine::EngineOptions options;
  options.dataFolder = dataDir;
  options.clock = realtime ? engine::ClockKind::Real : engine::ClockKind::Simulated;
  auto& eng = engine::Engine::Create(options);

  namespace ps = platform::services;
  ps::StandInSetup::ResetAll();
  ps::StandInSetup::Configure({dataDir});
  if (offline) ps::PlatformRemoteConfig::Instance().SetFetchBehaviour(ps::FetchBehaviour::NeverAnswer);

  engine::Bootstrap bootstrap;
  com::quillop::sdk::SdkServicesBootstrap::Register(bootstrap);
  bootstrap.RunThrough(engine::StartupStage::AfterAssembliesLoaded);
  Watch("RConf_FetchingCompleted", "remote configuration applied");
  Watch("InternalAppTracking_ATTResulted", "tracking authorisation known");
  Watch("OnMediationSdkInitializedEvent", "advertising mediation started");
  Watch("OnSDKReady", "SDK ready");
  Flow(std::string("start (data folder ") + dataDir + (offline ? ", offline" : "") + ")");
  bootstrap.RunThrough(engine::StartupStage::AfterSceneLoad);

  while (engine::Time::time() < seconds && !engine::Application::isQuitting()) eng.Tick();

  Flow("stop");
  std::printf("summary: %.2f s of game time, %llu frames\n", engine::Time::time(),
              static_cast<unsigned long long>(engine::Time::frameCount()));
  engine::Engine::Shutdown();
  return 0;
}
