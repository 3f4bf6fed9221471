// Parsing of level orders: the built-in fallback and remote orders of 300 and 1,000 items.
#include <string>

#include <benchmark/benchmark.h>

#include "game/framework/config/GameConfig.h"
#include "game/framework/gamedata/LevelIDs.h"

namespace {

using MiniGameSystem::Config::GameConfig;
using MiniGameSystem::GameData::LevelIDs;
using MiniGameSystem::GameData::LevelIDsCount;
using MiniGameSystem::GameData::ToString;

// A remote order of n items cycling through every identifier, every third with micro-games.
std::string RemoteOrder(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) {
    // The comma goes before each item but the first, so the text has no trailing separator.
    if (i) text += ',';
    text += '"';
    if (i % 3 == 0) text += std::to_string(i % 12 + 1);
    text += ToString(static_cast<LevelIDs>(i % LevelIDsCount));
    // Both numbers stay within 1 to 12 and differ by a shift of five: item 0 gets 1 before the
    // name and 6 after it, and item 9 gets 10 and, wrapping round, 3.
    if (i % 3 == 0) text += std::to_string((i + 5) % 12 + 1);
    text += '"';
  }
  return text;
}

void BM_BuiltInLevelOrder(benchmark::State& state) {
  for (auto _ : state) {
    // The order is emptied inside the loop so that each parse starts from the same state and not
    // from the previous result.
    GameConfig::SetLevelOrder({});
    GameConfig::LevelOrderParse();
    benchmark::DoNotOptimize(GameConfig::LevelOrder().size());
  }
}
BENCHMARK(BM_BuiltInLevelOrder)->Unit(benchmark::kMicrosecond);

void BM_RemoteLevelOrder(benchmark::State& state) {
  // The text is built once, outside the loop, so only the parsing is timed.
  const std::string text = RemoteOrder(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(GameConfig::LevelOrderParser(text));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RemoteLevelOrder)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_RemoteList(benchmark::State& state) {
  // This is the same text as the 300-item run of BM_RemoteLevelOrder, so the two timings refer to
  // equal input.
  const std::string text = RemoteOrder(300);
  for (auto _ : state) benchmark::DoNotOptimize(GameConfig::CSVToStringArray(text));
}
BENCHMARK(BM_RemoteList)->Unit(benchmark::kMicrosecond);

}  // namespace
