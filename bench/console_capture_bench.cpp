// The tester console's log capture: 8 threads log through the engine with the console attached
// (lines captured per second) and the cost of one logging call with and without the console.
#include <benchmark/benchmark.h>

#include <atomic>
#include <barrier>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "tools/console/InGameConsole.h"
#include "tools/console/InGameConsoleConfig.h"
#include "tools/console/extensions/StringExtensions.h"

namespace {

namespace igc = com::Quillop::InGameConsole;

void StartAllowedConsole() {
  engine::Debug::SetStderrEnabled(false);
  if (!engine::Engine::Exists()) engine::Engine::Create();
  engine::Resources::RegisterText(igc::InGameConsoleConfig::kResourcePath,
                                  "{\"_hashedIDFAs\": [\"" + igc::Extensions::StringExtensions::Sha256("bench") + "\"]}");
  igc::InGameConsole::SetAdvertisingIdReader([](std::function<void(std::string)> done) { done("bench"); });
  igc::InGameConsole::InGameConsoleInit();
  engine::Engine::Instance().Frames(3);
}

// The console detached, and the workers its set-up started (the command scan) joined, so the
// program ends with no thread left.
void StopConsole() {
  igc::InGameConsole::Shutdown();
  engine::WorkerThreads::JoinAll();
}

// Logs the marker of round `round` and waits until it is the console's last line: every line
// handed off before it has been appended.
void AppendMarker(int round) {
  const std::string marker = "end " + std::to_string(round);
  engine::Debug::Log(marker);
  igc::LogEntry e;
  while (!(igc::InGameConsole::TryGetLogItem(igc::InGameConsole::LogCount() - 1, e) && e.Condition == marker))
    std::this_thread::yield();
}

// 8 threads, each logging `state.range(0)` lines; items are captured lines.
void EightThreadsCapture(benchmark::State& state) {
  StartAllowedConsole();
  igc::InGameConsoleConfig::SetMaxTrackedLogCount(200);
  const int perThread = static_cast<int>(state.range(0));
  int round = 0;
  for (auto _ : state) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
      threads.emplace_back([perThread] {
        for (int i = 0; i < perThread; ++i) engine::Debug::Log("bench line");
      });
    for (auto& t : threads) t.join();
    AppendMarker(++round);
    state.PauseTiming();
    engine::Engine::Instance().Frames(1);  // the notices drain
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * (8 * perThread + 1));
  StopConsole();
}
BENCHMARK(EightThreadsCapture)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

void LogCallWithoutConsole(benchmark::State& state) {
  engine::Debug::SetStderrEnabled(false);
  for (auto _ : state) engine::Debug::Log("bench line");
}
BENCHMARK(LogCallWithoutConsole)->Threads(1)->Threads(8)->UseRealTime();

void LogCallWithConsole(benchmark::State& state) {
  if (state.thread_index() == 0) StartAllowedConsole();
  for (auto _ : state) engine::Debug::Log("bench line");
  if (state.thread_index() == 0) StopConsole();
}
BENCHMARK(LogCallWithConsole)->Threads(1)->Threads(8)->UseRealTime();

// As in play: a frame every 1024 calls drains the console's notices, as the game's frames do,
// so the list's updates do not pile up behind the calls. The frames are not timed.
void LogCallWithConsoleAndFrames(benchmark::State& state) {
  StartAllowedConsole();
  int calls = 0;
  for (auto _ : state) {
    engine::Debug::Log("bench line");
    if (++calls % 1024 == 0) {
      state.PauseTiming();
      engine::Engine::Instance().Frames(1);
      state.ResumeTiming();
    }
  }
  StopConsole();
}
BENCHMARK(LogCallWithConsoleAndFrames)->UseRealTime();

// The cost of a logging call to its caller, as a game logs: in bursts. Each of `state.range(0)`
// threads makes kBurst calls of a line of `state.range(1)` characters, all the threads starting
// together; between bursts the console's consumer takes every line and a frame drains its notices
// (neither is timed). Reported: the calls' own time per call ("ns_per_call", summed over the
// threads as CPU time is), and each burst's mean length as the iteration's time. Lines of 10
// characters fit the engine's entry without an allocation; the game's own lines have a median of
// 40 characters, which the engine's entry allocates for.
void BurstsOfCalls(benchmark::State& state, bool console) {
  constexpr int kBurst = 1024;
  const int threadCount = static_cast<int>(state.range(0));
  const std::string line(static_cast<std::size_t>(state.range(1)), 'x');
  if (console) StartAllowedConsole();
  std::barrier start(threadCount + 1), done(threadCount + 1);
  std::atomic<bool> running{true};
  std::vector<double> burstNs(static_cast<std::size_t>(threadCount));
  std::vector<std::thread> threads;
  for (int t = 0; t < threadCount; ++t)
    threads.emplace_back([&, t] {
      for (;;) {
        start.arrive_and_wait();
        if (!running) return;
        const auto began = std::chrono::steady_clock::now();
        for (int i = 0; i < kBurst; ++i) engine::Debug::Log(line);
        burstNs[static_cast<std::size_t>(t)] =
            std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - began).count();
        done.arrive_and_wait();
      }
    });
  double totalNs = 0;
  int round = 0;
  for (auto _ : state) {
    const auto began = std::chrono::steady_clock::now();
    start.arrive_and_wait();
    done.arrive_and_wait();
    double sum = 0;
    for (const double ns : burstNs) sum += ns;
    totalNs += sum;
    state.SetIterationTime(sum / threadCount * 1e-9);
    if (console) {
      AppendMarker(++round);
      engine::Engine::Instance().Frames(1);
    }
    // Bursts a few milliseconds apart with the console or without, so that both find the
    // threads and their caches alike.
    std::this_thread::sleep_until(began + std::chrono::milliseconds(3));
  }
  running = false;
  start.arrive_and_wait();
  for (auto& t : threads) t.join();
  state.counters["ns_per_call"] = totalNs / (static_cast<double>(state.iterations()) * threadCount * kBurst);
  if (console) StopConsole();
}
void BurstsWithoutConsole(benchmark::State& state) { BurstsOfCalls(state, false); }
void BurstsWithConsole(benchmark::State& state) { BurstsOfCalls(state, true); }
BENCHMARK(BurstsWithoutConsole)->ArgsProduct({{1, 8}, {10, 40}})->Iterations(300)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BurstsWithConsole)->ArgsProduct({{1, 8}, {10, 40}})->Iterations(300)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
