// The console's commands panel: the frames while the row builder makes the system's rows (a
// header per group, two steps per command), with the panel hidden as the view builds it and
// shown; and a frame with the built panel shown (its layout and the refreshed values).
// Counters: the longest and the mean frame of the build, in microseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/core/utilities/MemberRegistry.h"
#include "tools/console/ConsoleBootstrap.h"
#include "tools/console/InGameConsole.h"
#include "tools/console/InGameConsoleConfig.h"
#include "tools/console/InGameConsoleViewManager.h"
#include "tools/console/extensions/StringExtensions.h"
#include "tools/console/internal/Debugging.h"
#include "tools/console/viewelements/InGameConsoleCommandsPanel.h"

namespace {

namespace igc = com::Quillop::InGameConsole;
using igc::ViewElements::InGameConsoleCommandsPanel;
using Clock = std::chrono::steady_clock;

// A fresh run: the console allowed, the system's commands registered, the view's canvas on
// the console's object; returns the panel's object (its rows not yet built).
engine::GameObject* FreshPanel() {
  engine::Debug::SetStderrEnabled(false);
  igc::InGameConsole::Shutdown();
  if (engine::Engine::Exists()) engine::Engine::Shutdown();
  com::quillop::sdk::utilities::MemberRegistry::ResetForTests();
  InGameConsoleCommandsPanel::ResetForTests();
  igc::InGameConsoleViewManager::Reset();
  engine::Engine::Create();
  igc::ConsoleBootstrap::RegisterCommands();
  com::quillop::sdk::Internal::Debugging::Register();
  engine::Resources::RegisterText(igc::InGameConsoleConfig::kResourcePath,
                                  "{\"_hashedIDFAs\": [\"" + igc::Extensions::StringExtensions::Sha256("bench") + "\"]}");
  igc::InGameConsole::SetAdvertisingIdReader([](std::function<void(std::string)> done) { done("bench"); });
  igc::InGameConsole::InGameConsoleInit();
  engine::Engine::Instance().Frames(3);
  engine::GameObject* host = igc::InGameConsoleViewManager::Instance()->gameObject();
  host->AddComponent<engine::RectTransform>();
  host->AddComponent<engine::Canvas>()->sortingOrder = 32766;
  auto* scaler = host->AddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {2436, 1125};
  scaler->matchWidthOrHeight = 0.5f;
  return InGameConsoleCommandsPanel::InitializePanel(host->transform());
}

// Frames until the scan has handed the row builder over (not timed).
void AwaitHandOver() {
  while (InGameConsoleCommandsPanel::RowBuilderRuns() == 0 && igc::InGameConsoleViewManager::PendingRoutines() == 0)
    std::this_thread::yield();
}

void BuildRows(benchmark::State& state) {
  const bool shown = state.range(0) != 0;
  double longest = 0, total = 0;
  long frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::GameObject* panel = FreshPanel();
    if (shown) panel->SetActive(true);
    AwaitHandOver();
    state.ResumeTiming();
    while (!InGameConsoleCommandsPanel::RowsBuilt()) {
      const auto start = Clock::now();
      engine::Engine::Instance().Frames(1);
      const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
      longest = std::max(longest, us);
      total += us;
      ++frames;
    }
  }
  state.counters["longest_frame_us"] = longest;
  state.counters["mean_frame_us"] = frames ? total / static_cast<double>(frames) : 0;
  state.counters["frames_per_build"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  igc::InGameConsole::Shutdown();
  engine::Engine::Shutdown();
}
BENCHMARK(BuildRows)->Arg(0)->Arg(1)->ArgName("shown")->Unit(benchmark::kMillisecond)->Iterations(20);

// One frame with every row built and the panel shown.
void ShownPanelFrame(benchmark::State& state) {
  engine::GameObject* panel = FreshPanel();
  AwaitHandOver();
  while (!InGameConsoleCommandsPanel::RowsBuilt()) engine::Engine::Instance().Frames(1);
  panel->SetActive(true);
  for (auto _ : state) engine::Engine::Instance().Frames(1);
  igc::InGameConsole::Shutdown();
  engine::Engine::Shutdown();
}
BENCHMARK(ShownPanelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
