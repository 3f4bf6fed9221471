// A frame of the whole game with the tester console closed, in three cases: without the
// console, with the device refused, and allowed with the view closed. Each case needs a
// process of its own, so run one case at a time:
//   console_closed_frame_bench --benchmark_filter=Without
//   console_closed_frame_bench --benchmark_filter=Refused
//   console_closed_frame_bench --benchmark_filter=AllowedClosed
// Each case times a frame while the autoplayer plays the levels, and then an idle frame (the
// autoplayer gone, the level waits for touches).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

#include "app/LoadStages.h"
#include "game/autoplay/Autoplayer.h"
#include "game/framework/managers/LevelManager.h"
#include "platform/engine/Bootstrap.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/services/StandInSetup.h"
#include "platform/services/attribution/AttributionSdk.h"
#include "tools/console/InGameConsole.h"
#include "tools/console/InGameConsoleViewManager.h"

namespace {

namespace igc = com::Quillop::InGameConsole;
namespace ps = platform::services;

enum class ConsoleCase { Without, Refused, AllowedClosed };

struct Game {
  ConsoleCase which;
  std::unique_ptr<MiniGameSystem::Scene::GameScene> scene;
  Autoplay::Autoplayer* player = nullptr;
};
std::optional<Game> g_game;
int g_levelsStarted = 0;

// The game started once in this process, until its first level plays; null when another case
// runs here already.
Game* StartGame(ConsoleCase which) {
  if (g_game) return g_game->which == which ? &*g_game : nullptr;
  engine::Debug::SetStderrEnabled(false);
  const auto folder = std::filesystem::temp_directory_path() / ("verimo-console-frame-bench-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  engine::EngineOptions options;
  options.dataFolder = folder.string();
  engine::Engine::Create(options);
  ps::StandInSetup::ResetAll();
  ps::StandInSetup::Configure({folder.string()});
  ps::AttributionSdk::Instance().SetAdvertisingId(which == ConsoleCase::AllowedClosed ? "verimo-tester-0001"
                                                                                      : "player-device-42");
  engine::Bootstrap bootstrap;
  if (which == ConsoleCase::Without) {
    com::quillop::sdk::SdkServicesBootstrap::Register(bootstrap);
    MiniGameSystem::Scene::GameScene::RegisterLoadStages(bootstrap);
  } else {
    verimo::RegisterLoadStages(bootstrap);
  }
  bootstrap.RunThrough(engine::StartupStage::BeforeSceneLoad);
  g_game = Game{which, MiniGameSystem::Scene::GameScene::Build(), nullptr};
  bootstrap.RunThrough(engine::StartupStage::AfterSceneLoad);
  // The autoplayer plays from the first level on; the idle frames come once it is gone.
  g_game->player = engine::GameObject::Create("Players")->AddComponent<Autoplay::Autoplayer>();
  g_game->player->_mode = Autoplay::Autoplayer::Mode::Win;
  MiniGameSystem::Managers::LevelManager::LevelSessionStarted.Subscribe([] { ++g_levelsStarted; });
  while (g_levelsStarted == 0 && engine::Time::unscaledTime() < 60) engine::Engine::Instance().Frames(1);
  engine::Engine::Instance().AdvanceSeconds(2);
  std::atexit([] {
    igc::InGameConsole::Shutdown();
    engine::Engine::Shutdown();
    g_game.reset();
  });
  return &*g_game;
}

void GameFrame(benchmark::State& state, ConsoleCase which, bool autoplay) {
  Game* game = StartGame(which);
  if (!game) {
    state.SkipWithError("one case per process: use --benchmark_filter");
    return;
  }
  if (!autoplay && game->player) {
    engine::DestroyImmediate(game->player->gameObject());
    game->player = nullptr;
    engine::Engine::Instance().AdvanceSeconds(2);
  }
  const int levelsBefore = g_levelsStarted;
  for (auto _ : state) engine::Engine::Instance().Frames(1);
  state.counters["levels_started"] = g_levelsStarted - levelsBefore;
  const bool allowed = igc::InGameConsole::Gate() == igc::InGameConsole::GateState::Allowed;
  state.counters["console_view"] = igc::InGameConsoleViewManager::Canvas() ? 1 : 0;
  state.counters["allowed"] = allowed ? 1 : 0;
}

void Without_Idle(benchmark::State& s) { GameFrame(s, ConsoleCase::Without, false); }
void Without_Autoplay(benchmark::State& s) { GameFrame(s, ConsoleCase::Without, true); }
void Refused_Idle(benchmark::State& s) { GameFrame(s, ConsoleCase::Refused, false); }
void Refused_Autoplay(benchmark::State& s) { GameFrame(s, ConsoleCase::Refused, true); }
void AllowedClosed_Idle(benchmark::State& s) { GameFrame(s, ConsoleCase::AllowedClosed, false); }
void AllowedClosed_Autoplay(benchmark::State& s) { GameFrame(s, ConsoleCase::AllowedClosed, true); }

// Autoplay first: the idle frames follow once the autoplayer is gone.
BENCHMARK(Without_Autoplay)->Iterations(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Without_Idle)->Iterations(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Refused_Autoplay)->Iterations(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Refused_Idle)->Iterations(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(AllowedClosed_Autoplay)->Iterations(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(AllowedClosed_Idle)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
