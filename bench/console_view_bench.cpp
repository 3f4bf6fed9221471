// The tester console's view on a bare engine (1080 x 1920): the set-up's frame and the longest
// of the frames after it, while the command rows are built; the main-thread cost of one
// captured line with the console closed and with the logs panel open, below the limit (each
// line grows the list) and at it (each line shifts the list); and the rows the logs panel
// creates while scrolling through 200 entries.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/ScrollRect.h"
#include "tools/console/ConsoleBootstrap.h"
#include "tools/console/InGameConsole.h"
#include "tools/console/InGameConsoleConfig.h"
#include "tools/console/InGameConsoleViewManager.h"
#include "tools/console/extensions/StringExtensions.h"
#include "tools/console/internal/Debugging.h"
#include "tools/console/viewelements/InGameConsoleLogItemPool.h"
#include "tools/console/viewelements/InGameConsoleLogsPanel.h"

namespace {

namespace igc = com::Quillop::InGameConsole;
using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void TimedFrame(double& longest) {
  const auto start = Clock::now();
  engine::Engine::Instance().Frames(1);
  longest = std::max(longest, Ms(Clock::now() - start));
}

// The console allowed, with the system's commands registered; the frame that runs the view's
// set-up is timed, and the longest of the 60 frames after it.
double g_setUpMs = 0, g_longestAfterMs = 0;
void EnsureView() {
  if (igc::InGameConsoleViewManager::Canvas()) return;
  engine::Debug::SetStderrEnabled(false);
  if (!engine::Engine::Exists()) engine::Engine::Create();
  igc::ConsoleBootstrap::RegisterCommands();
  com::quillop::sdk::Internal::Debugging::Register();
  engine::Resources::RegisterText(igc::InGameConsoleConfig::kResourcePath,
                                  "{\"_hashedIDFAs\": [\"" + igc::Extensions::StringExtensions::Sha256("bench") + "\"]}");
  igc::InGameConsole::SetAdvertisingIdReader([](std::function<void(std::string)> done) { done("bench"); });
  igc::InGameConsole::InGameConsoleInit();
  while (!igc::InGameConsoleViewManager::Canvas()) TimedFrame(g_setUpMs);
  for (int i = 0; i < 60; ++i) TimedFrame(g_longestAfterMs);
  // After the engine's worker list exists, so this runs before it goes: joins the capture
  // thread and the workers.
  std::atexit([] {
    igc::InGameConsole::Shutdown();
    engine::Engine::Shutdown();
  });
}

igc::InGameConsoleView& View() { return *igc::InGameConsoleViewManager::Instance(); }

void ShowPanel(igc::ActivePanelTypes panel) {
  while (View().ActivePanel != panel) View().SwitchToNextPanel();
}

// Logs lines on the main thread and waits until the capture has appended the last.
void LogAndWait(int count, int round) {
  const std::string last = "bench " + std::to_string(round);
  for (int i = 1; i < count; ++i) engine::Debug::Log("bench line " + std::to_string(i));
  engine::Debug::Log(last);
  igc::LogEntry e;
  while (!(igc::InGameConsole::TryGetLogItem(igc::InGameConsole::LogCount() - 1, e) && e.Condition == last))
    std::this_thread::yield();
}

void ViewSetUpAndCommandRows(benchmark::State& state) {
  for (auto _ : state) EnsureView();
  state.counters["set_up_frame_ms"] = g_setUpMs;
  state.counters["longest_frame_after_ms"] = g_longestAfterMs;
}
BENCHMARK(ViewSetUpAndCommandRows)->Iterations(1)->Unit(benchmark::kMillisecond);

// A frame with nothing captured: the base the per-line figures are read against.
void IdleFrameWithTheView(benchmark::State& state) {
  EnsureView();
  ShowPanel(static_cast<igc::ActivePanelTypes>(state.range(0)));
  for (auto _ : state) engine::Engine::Instance().Frames(1);
}
BENCHMARK(IdleFrameWithTheView)->ArgName("panel")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One frame that drains the notices of 100 lines; items are lines, so the time per item,
// less the idle frame's hundredth, is a line's main-thread cost. Args: the panel shown
// (0 closed, 1 logs) and whether the list is at its limit of 200.
void FrameDrainingCapturedLines(benchmark::State& state) {
  EnsureView();
  ShowPanel(static_cast<igc::ActivePanelTypes>(state.range(0)));
  const bool atLimit = state.range(1) != 0;
  igc::InGameConsoleConfig::SetMaxTrackedLogCount(atLimit ? 200 : 1000000);
  engine::Engine::Instance().Frames(1);
  static int round = 0;
  if (atLimit) {
    LogAndWait(200, ++round);
    engine::Engine::Instance().Frames(2);
  }
  constexpr int kLines = 100;
  for (auto _ : state) {
    state.PauseTiming();
    LogAndWait(kLines, ++round);
    state.ResumeTiming();
    engine::Engine::Instance().Frames(1);
  }
  state.SetItemsProcessed(state.iterations() * kLines);
  state.counters["rows_shown"] = static_cast<double>(View().LogsPanel->VisibleLogs().size());
}
BENCHMARK(FrameDrainingCapturedLines)
    ->ArgNames({"panel", "at_limit"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);

// Scrolls the logs list from the top to the bottom of 200 entries and back, 250 units a
// step; rows_created counts the rows the pool ever made.
void ScrollThroughTwoHundredEntries(benchmark::State& state) {
  EnsureView();
  ShowPanel(igc::ActivePanelTypes::Logs);
  igc::InGameConsoleConfig::SetMaxTrackedLogCount(200);
  static int round = 0;
  LogAndWait(200, ++round);
  engine::Engine::Instance().Frames(2);
  auto* scroll = View().LogsPanel->LogItemsScrollRect();
  const float steps = (8400 - View().LogsPanel->HeightOfLogsView()) / 250;
  for (auto _ : state) {
    for (float s = 0; s <= steps + 1; ++s) scroll->SetVerticalNormalizedPosition(1 - std::min(1.0f, s / steps));
    for (float s = steps + 1; s >= 0; --s) scroll->SetVerticalNormalizedPosition(1 - std::min(1.0f, s / steps));
  }
  state.counters["rows_created"] = static_cast<double>(igc::ViewElements::InGameConsoleLogItemPool::CreatedCount());
  state.counters["rows_shown"] = static_cast<double>(View().LogsPanel->VisibleLogs().size());
}
BENCHMARK(ScrollThroughTwoHundredEntries)->Unit(benchmark::kMicrosecond);

}  // namespace
