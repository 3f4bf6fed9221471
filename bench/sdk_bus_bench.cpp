// The SDK foundation's hot paths: bus raises, named-function calls, store saves and the
// store's background write.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "sdk/core/QuillopSDK.h"
#include "sdk/core/SdkCoreBootstrap.h"
#include "sdk/core/store/UserData.h"

using namespace com::quillop::sdk;

namespace {

// Times the SDK's event bus, its named-function binder and its key-value store. The bus and binder
// benchmarks reset the SDK core first, register their listeners or functions, run the timed calls
// and reset again, so nothing registered outlives the locals it refers to. The two store
// benchmarks share StoreWorld, which fills a store on a scratch folder and removes the folder
// afterwards.
struct Counter {
  long n = 0;
  void Hear() { ++n; }
};

void RaiseToPlainListeners(benchmark::State& state) {
  SdkCoreBootstrap::ResetForTests();
  // Sized once, before any listener is added: the callbacks hold the elements' addresses, which a
  // later reallocation would leave dangling.
  std::vector<Counter> counters(static_cast<std::size_t>(state.range(0)));
  for (auto& c : counters) QuillopSDK::AddListener("Bench_Event", QuillopSDK::Callback::Of<&Counter::Hear>(&c));
  for (auto _ : state) QuillopSDK::SendSDKEvent("Bench_Event");
  benchmark::DoNotOptimize(counters.front().n);
  SdkCoreBootstrap::ResetForTests();
}
BENCHMARK(RaiseToPlainListeners)->Arg(10)->Arg(50);

void RaiseThroughInvoker(benchmark::State& state) {
  SdkCoreBootstrap::ResetForTests();
  std::vector<Counter> counters(10);
  for (auto& c : counters) QuillopSDK::AddListener("Bench_Frame", QuillopSDK::Callback::Of<&Counter::Hear>(&c));
  // Bound once outside the loop, so only the calls through the invoker are timed, not the binding.
  auto invoker = QuillopSDK::BindSDKEventInvoker("Bench_Frame");
  for (auto _ : state) invoker();
  SdkCoreBootstrap::ResetForTests();
}
BENCHMARK(RaiseThroughInvoker);

void SafeRunOfABoundFunction(benchmark::State& state) {
  SdkCoreBootstrap::ResetForTests();
  long calls = 0;
  FunctionBinder::Bind("Bench_Action", [&calls] { ++calls; });
  for (auto _ : state) benchmark::DoNotOptimize(FunctionBinder::SafeRun("Bench_Action"));
  benchmark::DoNotOptimize(calls);
  // The bound lambda refers to the local counter, so the binding is dropped before the function
  // returns.
  SdkCoreBootstrap::ResetForTests();
}
BENCHMARK(SafeRunOfABoundFunction);

void SafeRunWithTextArgument(benchmark::State& state) {
  SdkCoreBootstrap::ResetForTests();
  std::size_t length = 0;
  // The parameter is taken by value, so each call gets a string of its own; "FakeID" adds 6 to the
  // length.
  FunctionBinder::Bind("Bench_Show", [&length](std::string placement) { length += placement.size(); });
  const std::string placement = "FakeID";
  for (auto _ : state) benchmark::DoNotOptimize(FunctionBinder::SafeRun("Bench_Show", placement));
  SdkCoreBootstrap::ResetForTests();
}
BENCHMARK(SafeRunWithTextArgument);

// An engine on a scratch folder with the store holding 1,000 keys.
struct StoreWorld {
  std::filesystem::path folder;
  StoreWorld() {
    // The process id keeps benchmark processes that run at the same time out of each other's
    // folders.
    folder = std::filesystem::temp_directory_path() / ("verimo-bench-" + std::to_string(::getpid()));
    // Process ids are reused, so a folder left by an earlier run is cleared to start from an empty
    // store.
    std::filesystem::remove_all(folder);
    engine::Debug::SetStderrEnabled(false);
    SdkCoreBootstrap::ResetForTests();
    engine::EngineOptions options;
    options.dataFolder = folder;
    engine::Engine::Create(options);
    UserData::Init();
    for (int i = 0; i < 1000; ++i) UserData::Save("Key_" + std::to_string(i), "value number " + std::to_string(i));
  }
  ~StoreWorld() {
    engine::Engine::Shutdown();
    // A background write may still be going on; it must end before the folder is deleted, or it
    // could fail or leave files behind.
    UserData::FinishWrites();
    SdkCoreBootstrap::ResetForTests();
    std::filesystem::remove_all(folder);
  }
};

void SaveWithThousandKeys(benchmark::State& state) {
  StoreWorld world;
  int i = 0;
  // The keys cycle from Key_0 to Key_999 and start over, all of them already stored, so the store
  // stays at a thousand keys however long the run.
  for (auto _ : state) UserData::Save("Key_" + std::to_string(i++ % 1000), i);
}
BENCHMARK(SaveWithThousandKeys);

void BackgroundWriteOfThousandKeys(benchmark::State& state) {
  // The loop changes no key, so every pass starts from the same contents.
  StoreWorld world;
  for (auto _ : state) UserData::ForceSyncSaveData();  // snapshot, serialise, encode, write, rename
}
BENCHMARK(BackgroundWriteOfThousandKeys)->Unit(benchmark::kMillisecond);

}  // namespace
