// Main-thread cost of the vendor stand-ins: an analytics event with 10 typed parameters
// (without and with the events file), and a rewarded load-show-close cycle with zero
// simulated times (three frames; compare with the empty frame).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/services/StandInSetup.h"
#include "platform/services/appplatform/PlatformAnalytics.h"
#include "platform/services/common/EventsFile.h"
#include "platform/services/mediation/MediationSdk.h"

using namespace platform::services;

namespace {

// Builds five integer parameters, m_value0 to m_value4 holding 0, 17, 34, 51 and 68, then five
// text parameters that differ in name but share one value.
std::vector<AnalyticsParameter> TenParameters() {
  std::vector<AnalyticsParameter> p;
  for (int i = 0; i < 5; ++i) p.push_back(AnalyticsParameter::Int("m_value" + std::to_string(i), i * 17));
  for (int i = 0; i < 5; ++i) p.push_back(AnalyticsParameter::Text("Tag" + std::to_string(i), "LevelTagValue"));
  return p;
}

// Shared body of both analytics benchmarks; `file` decides whether the events file is opened. The
// opening comes after ResetAll, so the reset cannot undo it, and the parameters are built once
// before the loop, so their construction is not timed.
void AnalyticsLogEvent(benchmark::State& state, bool file) {
  engine::Debug::SetStderrEnabled(false);
  engine::Engine::Create({});
  StandInSetup::ResetAll();
  auto path = std::filesystem::temp_directory_path() / "verimo-bench-events.jsonl";
  if (file) EventsFile::Open(path);
  auto& analytics = PlatformAnalytics::Instance();
  auto params = TenParameters();
  for (auto _ : state) {
    analytics.LogEvent("LevelComplete", params);
    // Keeps the recorded events from growing with the iteration count: the 10,001st event triggers
    // a reset. That reset runs inside the timed loop, so its cost is spread over those events.
    if (analytics.events().size() > 10000) analytics.Reset();
  }
  StandInSetup::ResetAll();
  engine::Engine::Shutdown();
  std::filesystem::remove(path);
}

void BM_AnalyticsLogEvent10Parameters(benchmark::State& state) { AnalyticsLogEvent(state, false); }
void BM_AnalyticsLogEvent10ParametersToEventsFile(benchmark::State& state) { AnalyticsLogEvent(state, true); }

void BM_EmptyFrame(benchmark::State& state) {
  engine::Debug::SetStderrEnabled(false);
  auto& engine = engine::Engine::Create({});
  for (auto _ : state) engine.Tick();
  engine::Engine::Shutdown();
}

void BM_RewardedCycleThreeFrames(benchmark::State& state) {
  engine::Debug::SetStderrEnabled(false);
  auto& engine = engine::Engine::Create({});
  StandInSetup::ResetAll();
  auto& sdk = MediationSdk::Instance();
  // With both times at zero, a load or a show has no simulated delay to sit out, and a cycle fits
  // into the fixed number of ticks below.
  sdk.timing().loadSeconds = 0;
  sdk.timing().showSeconds = 0;
  sdk.SetManualLoadRewardedVideo(true);
  int results = 0;
  // The handler holds `results` by reference, so it must not fire after this function has
  // returned.
  sdk.Rewarded.OnAdClosed.Subscribe([&](const MediationAdInfo&) { ++results; });
  for (auto _ : state) {
    sdk.LoadRewardedVideo();
    // One tick follows the load and two follow the show. That makes three frames per iteration, so
    // three times BM_EmptyFrame is the share to subtract.
    engine.Tick();
    sdk.ShowRewardedVideo("Bench");
    engine.Tick();
    engine.Tick();
    if (sdk.calls().Size() > 10000) sdk.calls().Clear();
  }
  // Each iteration must have closed exactly one ad. A cycle that needed a fourth frame, or closed
  // twice, would make the timing meaningless, so a mismatch is reported as an error.
  if (results != static_cast<int>(state.iterations())) state.SkipWithError("a cycle did not close");
  StandInSetup::ResetAll();
  engine::Engine::Shutdown();
}

BENCHMARK(BM_AnalyticsLogEvent10Parameters);
BENCHMARK(BM_AnalyticsLogEvent10ParametersToEventsFile);
BENCHMARK(BM_EmptyFrame);
BENCHMARK(BM_RewardedCycleThreeFrames);

}  // namespace
