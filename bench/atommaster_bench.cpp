// The atom game's aiming step on its own: one physics step of the injector's turn (the
// proximity query into its one-entry buffer, the look towards the atom found, a third of the
// way there) among 3 and 30 atoms on the atoms' layer, with the heap allocations each step
// makes, counted by a replaced operator new (expected 0); beside it, the listing overlap the
// step does without, to show what the counter sees.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "game/minigames/AtomMaster/AtomMasterTemplate.h"
#include "game/minigames/AtomMaster/InjectorBehaviour.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Physics.h"

namespace {

std::atomic<long> g_allocations{0};

}  // namespace

// Out of line, so that the compiler does not pair an inlined free with a new it knows.
[[gnu::noinline]] void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using MiniGames::AtomMaster_Minigame::AtomMasterScripts::AtomLayer;
using MiniGames::AtomMaster_Minigame::AtomMasterScripts::InjectorBehaviour;

// Atoms on a grid 1.5 apart on the atoms' layer, and the injector (with its own trigger, on
// another layer) in reach of the first.
InjectorBehaviour* BuildTable(int atoms) {
  for (int i = 0; i < atoms; ++i) {
    auto* atom = engine::GameObject::Create("Atom");
    atom->layer = AtomLayer;
    atom->transform()->SetPosition(engine::Vector3(1.5f * static_cast<float>(i % 6), 0, 1.5f * static_cast<float>(i / 6)));
    auto* volume = atom->AddComponent<engine::SphereCollider>();
    volume->SetRadius(0.35f);
    volume->isTrigger = true;
  }
  auto* o = engine::GameObject::Create("Injector");
  o->transform()->SetPosition(engine::Vector3(0.4f, 0, -1.0f));
  o->AddComponent<engine::SphereCollider>()->isTrigger = true;
  auto* injector = o->AddComponent<InjectorBehaviour>();
  injector->_atomLayers = engine::LayerMask(1 << AtomLayer);
  injector->_initialRotation = engine::Quat::Euler(20, 0, 0);
  for (int i = 0; i < 4; ++i) injector->Aim();  // the physics world's buffers are sized
  return injector;
}

template <class Step>
void Measure(benchmark::State& state, Step step) {
  engine::Debug::SetStderrEnabled(false);
  engine::Engine::Create();
  {
    InjectorBehaviour* injector = BuildTable(static_cast<int>(state.range(0)));
    const long before = g_allocations.load();
    for (auto _ : state) step(injector);
    const long made = g_allocations.load() - before;
    state.counters["allocations_per_step"] = static_cast<double>(made) / static_cast<double>(state.iterations());
  }
  engine::Engine::Shutdown();
}

void BM_InjectorAimingStep(benchmark::State& state) {
  Measure(state, [](InjectorBehaviour* injector) {
    injector->Aim();
    benchmark::DoNotOptimize(injector->transform()->localRotation());
  });
}
BENCHMARK(BM_InjectorAimingStep)->Arg(3)->Arg(30)->Unit(benchmark::kNanosecond);

void BM_ListingOverlapQuery(benchmark::State& state) {
  Measure(state, [](InjectorBehaviour* injector) {
    auto found = engine::Physics::OverlapSphere(injector->transform()->position(), InjectorBehaviour::AimRadius, injector->_atomLayers);
    benchmark::DoNotOptimize(found.data());
  });
}
BENCHMARK(BM_ListingOverlapQuery)->Arg(3)->Arg(30)->Unit(benchmark::kNanosecond);

}  // namespace
