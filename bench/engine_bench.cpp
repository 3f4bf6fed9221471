// Frame cost of the engine core: a frame with many updating objects and waiting routines,
// instantiation from a template, and freezing and thawing a tree.
#include <benchmark/benchmark.h>

#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/tween/Tween.h"

namespace {

// Two small behaviours feed all three cases: one does a little arithmetic in every update, the
// other parks a routine in a wait. Each case creates an engine, fills it with objects through
// static calls, and shuts it down again, so no objects carry over into the next case. Building the
// scene stays outside the measured time, except in the instantiation case, where building is what
// is measured.
class Spinner : public engine::Behaviour {
 public:
  float angle = 0;
  void Update() override { angle += engine::Time::deltaTime(); }
};

class Waiter : public engine::Behaviour {
 public:
  engine::Routine Loop(double seconds) {
    // The loop has no exit of its own. With waits of 1000 s and more, a measured frame mostly pays
    // for routines that are still waiting.
    for (;;) co_await engine::Wait::Seconds(seconds);
  }
};

void BM_FrameWith2000ObjectsAnd200Routines(benchmark::State& state) {
  engine::Debug::SetStderrEnabled(false);
  auto& eng = engine::Engine::Create();
  for (int i = 0; i < 2000; ++i) engine::GameObject::Create("o" + std::to_string(i))->AddComponent<Spinner>();
  for (int i = 0; i < 200; ++i) {
    auto* w = engine::GameObject::Create("w")->AddComponent<Waiter>();
    // The waits run from 1000 to 1199 s, so the routines do not all share one due time.
    w->StartRoutine(w->Loop(1000.0 + i));
  }
  eng.Frames(2);
  for (auto _ : state) eng.Tick();
  engine::Engine::Shutdown();
}
BENCHMARK(BM_FrameWith2000ObjectsAnd200Routines)->Unit(benchmark::kMicrosecond);

void BM_Instantiate2000FromTemplate(benchmark::State& state) {
  engine::Debug::SetStderrEnabled(false);
  engine::Template tmpl{"Bench/Template", [](engine::Transform* parent) {
                          auto* root = engine::GameObject::Create("Root", parent);
                          root->AddComponent<Spinner>();
                          // The child needs the root's transform as its parent, so 2000 instances
                          // make 4000 objects.
                          engine::GameObject::Create("Child", root->transform());
                          return root;
                        }};
  for (auto _ : state) {
    state.PauseTiming();
    // A new engine for each iteration keeps instances from piling up; its creation and shutdown
    // fall in the paused stretches.
    engine::Engine::Create();
    state.ResumeTiming();
    for (int i = 0; i < 2000; ++i) engine::Assets::Instantiate(tmpl);
    state.PauseTiming();
    engine::Engine::Shutdown();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Instantiate2000FromTemplate)->Unit(benchmark::kMillisecond);

// A mini-game-sized tree (200 objects, each with a waiting routine and a tween) frozen and
// thawed, beside 200 routines and tweens elsewhere.
void BM_FreezeAndThawATreeOf200(benchmark::State& state) {
  engine::Debug::SetStderrEnabled(false);
  auto& eng = engine::Engine::Create();
  auto* root = engine::GameObject::Create("Game");
  for (int i = 0; i < 400; ++i) {
    // Objects 0 to 199 go under the root and 200 to 399 stay outside it, so the freeze has to deal
    // with half of the routines and tweens while the rest remain.
    auto* parent = i < 200 ? root->transform() : nullptr;
    auto* w = engine::GameObject::Create("w", parent)->AddComponent<Waiter>();
    w->StartRoutine(w->Loop(1000.0 + i));
    engine::Tween::MoveX(w->gameObject(), 1.0f, 1000.0f);
  }
  eng.Frames(2);
  for (auto _ : state) {
    root->Freeze();
    // Reactivating the root puts the tree back as it was, so the next iteration again freezes a
    // live tree.
    root->SetActive(true);
  }
  engine::Engine::Shutdown();
}
BENCHMARK(BM_FreezeAndThawATreeOf200)->Unit(benchmark::kMicrosecond);

}  // namespace
