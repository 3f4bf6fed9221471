// The verimo app: builds the engine and the game scene, starts the SDK on the vendor
// stand-ins in the game's start order and runs the level chain headless, printing the flow
// as it goes and a summary at the end.
#include <CLI/CLI.hpp>
#include <charconv>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "app/FlowReport.h"
#include "app/LoadStages.h"
#include "game/autoplay/Autoplayer.h"
#include "game/autoplay/MonkeyPlayer.h"
#include "game/scene/GameScene.h"
#include "platform/engine/Application.h"
#include "platform/engine/Bootstrap.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/services/StandInSetup.h"
#include "platform/services/attribution/AttributionSdk.h"
#include "tools/console/InGameConsole.h"
#include "platform/services/appplatform/PlatformRemoteConfig.h"

namespace {

constexpr const char* kVersion = "0.2.0";
// Game time a run lasts when neither --seconds nor --levels bounds it, and the bound of a run
// that only counts level ends (so a run whose input never ends a level still stops).
constexpr double kDefaultSeconds = 60.0;
constexpr double kLevelRunLimitSeconds = 3600.0;

// A folder the app can keep its files in, or the reason it cannot.
std::string CheckDataFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  // The error_code form reports failure instead of throwing. A folder that already exists is not
  // an error, so repeated runs pass.
  std::filesystem::create_directories(folder, ec);
  if (ec) return "cannot create the data folder " + folder.string() + ": " + ec.message();
  // Creating the folder does not prove that files can be written in it, as an existing one may be
  // read-only, so a small file is opened there too.
  auto probe = folder / ".verimo-write-test";
  {
    // The inner block closes the file before it is removed, which some platforms require. A failed
    // removal is not treated as a problem.
    std::ofstream out(probe);
    if (!out) return "cannot write in the data folder " + folder.string();
  }
  std::filesystem::remove(probe, ec);
  return {};
}

// Returns nullopt only when the file cannot be opened; an empty file gives an empty string.
std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The run bounds' checks, with the reason in words ("--levels: expected ..., got -3").
const CLI::Validator LevelCount(
    [](std::string& text) -> std::string {
      // Parsed as long long so that numbers just above INT_MAX are still read and then refused by
      // the range check. The end must be reached as well: "3x" parses as 3 but stops early and is
      // refused.
      long long value = 0;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
      if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > INT_MAX)
        return "expected a whole number of at least 1, got " + text;
      return {};
    },
    "N>=1");
const CLI::Validator SecondCount(
    [](std::string& text) -> std::string {
      // from_chars also accepts "inf" and "nan", hence the isfinite test; an infinite bound would
      // never stop the run.
      double value = 0;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
      if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value <= 0)
        return "expected a number of seconds above 0, got " + text;
      return {};
    },
    "SECONDS>0");

engine::LogType ParseLogLevel(const std::string& level) {
  if (level == "debug" || level == "info") return engine::LogType::Log;
  if (level == "error") return engine::LogType::Error;
  // "warning" ends up here, together with any text not matched above; the option's own check
  // limits what can arrive.
  return engine::LogType::Warning;
}

Autoplay::Autoplayer::Mode ParseMode(const std::string& mode) {
  if (mode == "lose") return Autoplay::Autoplayer::Mode::Lose;
  if (mode == "mixed") return Autoplay::Autoplayer::Mode::Mixed;
  // Covers "win" and also the empty text left by a bare --autoplay.
  return Autoplay::Autoplayer::Mode::Win;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Verimo 3D, headless: plays the level chain on the vendor stand-ins and prints the game's flow"};
  std::string dataDir = "./verimo-data";
  std::string autoplay;
  std::optional<std::uint64_t> monkeySeed;
  std::string scriptFile;
  int levels = 0;
  double seconds = 0;
  bool realtime = false;
  bool offline = false;
  std::string advertisingId;
  std::string logLevel = "warning";
  app.add_option("--data-dir", dataDir, "Data folder (settings, playerData.bin, remote-config.json, events.jsonl)");
  // The value is optional, so a bare --autoplay is valid and leaves the text empty. That looks the
  // same as not giving the option, which is why count() is asked after parsing.
  auto* autoplayOption = app.add_option("--autoplay", autoplay, "Scripted players play every built mini-game: win, lose or mixed")
                             ->expected(0, 1)
                             ->check(CLI::IsMember({"", "win", "lose", "mixed"}));
  app.add_option("--monkey", monkeySeed, "Random touches anywhere at a human rate, from this seed");
  app.add_option("--script", scriptFile, "Touches from a touch-script file")->check(CLI::ExistingFile);
  app.add_option("--levels", levels, "Stop after this many level ends")->check(LevelCount);
  app.add_option("--seconds", seconds, "Stop after this many seconds of game time (unscaled)")->check(SecondCount);
  app.add_flag("--realtime", realtime, "Run on the real clock instead of the simulated one");
  app.add_flag("--offline", offline, "Remote configuration never answers, so its time-out decides");
  app.add_option("--advertising-id", advertisingId, "The device's advertising id (a listed tester id opens the console)");
  app.add_option("--log-level", logLevel, "Lowest log level printed")
      ->check(CLI::IsMember({"debug", "info", "warning", "error"}));
  app.set_version_flag("--version", kVersion);
  // This macro returns from main by itself on a parse error and also after --help or --version, so
  // nothing that needs shutting down may be started before it.
  CLI11_PARSE(app, argc, argv);
  const bool autoplayOn = autoplayOption->count() > 0;
  // The validator refuses 0 and below, so 0 here means that --seconds was not given. --levels 3
  // alone gets the 3600 second limit, no bound at all gets 60, and with both given whichever is
  // reached first ends the run.
  if (seconds <= 0) seconds = levels > 0 ? kLevelRunLimitSeconds : kDefaultSeconds;

  // The folder and the script are checked before the engine exists, so these early returns with
  // code 2 leave nothing to shut down.
  if (auto problem = CheckDataFolder(dataDir); !problem.empty()) {
    std::fprintf(stderr, "verimo: %s\n", problem.c_str());
    return 2;
  }
  std::optional<std::string> script;
  if (!scriptFile.empty() && !(script = ReadFile(scriptFile))) {
    std::fprintf(stderr, "verimo: cannot read the touch script %s\n", scriptFile.c_str());
    return 2;
  }
  engine::Debug::SetStderrLevel(ParseLogLevel(logLevel));

  engine::EngineOptions options;
  options.dataFolder = dataDir;
  options.clock = realtime ? engine::ClockKind::Real : engine::ClockKind::Simulated;
  auto& eng = engine::Engine::Create(options);

  namespace ps = platform::services;
  // Reset and configuration come before the --offline and --advertising-id settings below, so
  // neither can overwrite them.
  ps::StandInSetup::ResetAll();
  ps::StandInSetup::Configure({dataDir});
  if (offline) ps::PlatformRemoteConfig::Instance().SetFetchBehaviour(ps::FetchBehaviour::NeverAnswer);
  if (!advertisingId.empty()) ps::AttributionSdk::Instance().SetAdvertisingId(advertisingId);

  // Declared before the scene and the players whose callbacks use it, and still alive when the
  // engine shuts down at the end of main.
  verimo::FlowReport flow(stdout);
  flow.WatchStartUp();
  flow.Line(std::string("start (data folder ") + dataDir + (offline ? ", offline" : "") + ")");
  engine::Bootstrap bootstrap;
  verimo::RegisterLoadStages(bootstrap);
  // The first stages run before the scene is built and the rest after the report has subscribed to
  // it, so lines about the scene's events are not missed during the later stages.
  bootstrap.RunThrough(engine::StartupStage::BeforeSceneLoad);
  auto scene = MiniGameSystem::Scene::GameScene::Build();
  flow.WatchScene(*scene);
  flow.WatchConsole();
  bootstrap.RunThrough(engine::StartupStage::AfterSceneLoad);

  auto* players = engine::GameObject::Create("Players");
  if (autoplayOn) {
    auto* player = players->AddComponent<Autoplay::Autoplayer>();
    player->_mode = ParseMode(autoplay);
    player->OnStep = [&flow](const std::string& step) { flow.Line(step); };
    flow.Line("autoplay: " + (autoplay.empty() ? std::string("win") : autoplay));
  }
  // Independent of --autoplay: with both options the two players sit on the same object and both
  // act.
  if (monkeySeed) {
    auto* monkey = players->AddComponent<Autoplay::MonkeyPlayer>();
    monkey->Seed = *monkeySeed;
    flow.Line("monkey: seed " + std::to_string(*monkeySeed));
  }
  if (script) {
    // Unreadable lines do not end the run; they are only reported.
    if (!engine::TouchScript::Get().Load(*script)) flow.Line("touch script: some lines could not be read (see the log)");
    flow.Line("touch script: " + scriptFile);
  }

  const auto frame = std::chrono::duration<double>(1.0 / 60.0);
  auto next = std::chrono::steady_clock::now();
  namespace igc = com::Quillop::InGameConsole;
  bool consoleReported = false;
  // The bounds are checked between frames, so a frame under way is completed, and several level
  // ends within one frame can overshoot --levels.
  while (engine::Time::unscaledTime() < seconds && !engine::Application::isQuitting() &&
         (levels <= 0 || flow.LevelEnds() < levels)) {
    eng.Tick();
    flow.Poll();
    // The gate may stay undecided for some frames, so it is asked after each one until it settles,
    // and the flag keeps the answer to a single line.
    if (!consoleReported && igc::InGameConsole::Gate() != igc::InGameConsole::GateState::Undecided) {
      consoleReported = true;
      flow.Line(igc::InGameConsole::Gate() == igc::InGameConsole::GateState::Allowed
                    ? "tester console: device allowed"
                    : "tester console: device not listed, console off");
    }
    if (realtime) {
      // The deadline advances by a fixed 1/60 second from the previous deadline, not from now, so
      // oversleeping does not add up. After a slow frame the deadline may already have passed;
      // sleep_until then returns at once and the loop catches up.
      next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(frame);
      std::this_thread::sleep_until(next);
    }
  }

  flow.Line("stop");
  // Printed before the shutdowns, since it reads the engine's clock and the game data.
  flow.PrintSummary();
  igc::InGameConsole::Shutdown();
  engine::Engine::Shutdown();
  return 0;
}
