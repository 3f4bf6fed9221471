// The drag-and-place games' nine levels (the magnet, DNA, skeleton, unboxing and packing games)
// autoplayed by the app, as an operator runs it: `verimo --autoplay MODE --levels 9` on a fresh
// data folder with that remote order, in a child process of its own. Reported: game seconds
// played per wall second, and the child's peak resident memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const Levels[] = {"AHa", "AJa", "AJb", "AJc", "AKa", "AKb", "AMa", "AMb", "ANa"};
constexpr int LevelCount = sizeof(Levels) / sizeof(Levels[0]);
const char* const Modes[] = {"win", "lose"};

struct ChildRun {
  bool ok = false;
  double gameSeconds = 0;
  long peakKiB = 0;
};

// The game seconds of the run's summary line ("summary: 12.34 s of game time; ...").
double GameSecondsOf(const std::filesystem::path& out) {
  std::ifstream in(out);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("summary: ", 0) == 0) return std::stod(line.substr(9));
  return 0;
}

ChildRun RunApp(const std::filesystem::path& folder, const char* mode) {
  const std::filesystem::path data = folder / "data", out = folder / "out.txt";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(data);
  std::string order;
  for (const char* level : Levels) order += std::string(order.empty() ? "" : ",") + "\\\"" + level + "\\\"";
  std::ofstream(data / "remote-config.json") << "{\"LevelOrder\": \"" << order << "\"}";

  const std::string dataArg = data.string(), countArg = std::to_string(LevelCount);
  std::vector<const char*> argv{VERIMO_BINARY, "--data-dir", dataArg.c_str(), "--autoplay", mode, "--levels",
                                countArg.c_str(), "--log-level", "error", nullptr};
  const pid_t child = fork();
  if (child == 0) {
    FILE* sink = std::freopen(out.c_str(), "w", stdout);
    if (sink && std::freopen("/dev/null", "w", stderr)) execv(argv[0], const_cast<char* const*>(argv.data()));
    _exit(127);
  }
  ChildRun run;
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child) return run;
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  run.gameSeconds = GameSecondsOf(out);
  run.peakKiB = usage.ru_maxrss;
  return run;
}

void BM_NineLevelAutoplay(benchmark::State& state) {
  const char* mode = Modes[state.range(0)];
  state.SetLabel(mode);
  const auto folder = std::filesystem::temp_directory_path() / ("verimo-dragplace-bench-" + std::to_string(getpid()));
  double gameSeconds = 0;
  long peakKiB = 0;
  for (auto _ : state) {
    const ChildRun run = RunApp(folder, mode);
    if (!run.ok) {
      state.SkipWithError("the app run failed");
      break;
    }
    gameSeconds += run.gameSeconds;
    peakKiB = std::max(peakKiB, run.peakKiB);
  }
  std::filesystem::remove_all(folder);
  state.counters["gameSecondsPerWallSecond"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
  state.counters["gameSecondsPerRun"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
  state.counters["peakKiB"] = static_cast<double>(peakKiB);
}
BENCHMARK(BM_NineLevelAutoplay)->DenseRange(0, 1)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
