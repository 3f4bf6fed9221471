// Cost of the static events: a raise to eight listeners of each form, and subscribing and
// unsubscribing by identity.
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace {

// Listeners are attached before timing starts, so the raise cases measure dispatch alone, and the
// last case measures a change to the listener list. Each listener adds the raised value to a
// running total, which is handed to DoNotOptimize so that the additions cannot be discarded.
// Listeners are registered by address or by reference, so their owners have to outlive the raises.
struct Counter {
  long long total = 0;
  void OnValue(int v) { total += v; }
};

class CountingBehaviour : public engine::Behaviour {
 public:
  long long total = 0;
  void OnValue(int v) { total += v; }
};

void BM_RaiseToEightPlainMembers(benchmark::State& state) {
  engine::Event<int> e;
  Counter counters[8];
  // The loop variable must be a reference: a copy would register the address of a temporary
  // instead of the array element.
  for (auto& c : counters) e.Subscribe<&Counter::OnValue>(&c);
  for (auto _ : state) e.Raise(1);
  benchmark::DoNotOptimize(counters[0].total);
}
BENCHMARK(BM_RaiseToEightPlainMembers);

void BM_RaiseToEightComponentMembers(benchmark::State& state) {
  engine::Debug::SetStderrEnabled(false);
  engine::Engine::Create();
  engine::Event<int> e;
  std::vector<CountingBehaviour*> owners;
  for (int i = 0; i < 8; ++i) {
    owners.push_back(engine::GameObject::Create("o")->AddComponent<CountingBehaviour>());
    e.Subscribe<&CountingBehaviour::OnValue>(owners.back());
  }
  for (auto _ : state) e.Raise(1);
  // The total is read before Shutdown because the vector holds plain pointers to components that
  // live in the engine.
  benchmark::DoNotOptimize(owners[0]->total);
  engine::Engine::Shutdown();
}
BENCHMARK(BM_RaiseToEightComponentMembers);

void BM_RaiseToEightLambdas(benchmark::State& state) {
  engine::Event<int> e;
  long long total = 0;
  // All eight lambdas add to the same total, so one raise of 1 increases it by 8.
  for (int i = 0; i < 8; ++i) e.Subscribe([&total](int v) { total += v; });
  for (auto _ : state) e.Raise(1);
  benchmark::DoNotOptimize(total);
}
BENCHMARK(BM_RaiseToEightLambdas);

void BM_SubscribeAndUnsubscribeAmong64(benchmark::State& state) {
  engine::Event<int> e;
  Counter counters[64];
  for (auto& c : counters) e.Subscribe<&Counter::OnValue>(&c);
  Counter extra;
  for (auto _ : state) {
    e.Subscribe<&Counter::OnValue>(&extra);
    // Removing the same member and object pair brings the list from 65 back to 64, so every
    // iteration starts at the same size.
    e.Unsubscribe<&Counter::OnValue>(&extra);
  }
}
BENCHMARK(BM_SubscribeAndUnsubscribeAmong64);

}  // namespace
