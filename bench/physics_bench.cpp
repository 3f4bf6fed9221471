// Cost of the physics world: one fixed step with 300 moving colliders (100 of them
// triggers, a third of the rest on dynamic bodies), and 10,000 ray casts against 300
// colliders.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/engine/Collider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Physics.h"
#include "platform/engine/PhysicsWorld.h"
#include "platform/engine/Random.h"
#include "platform/engine/Rigidbody.h"

namespace {

using namespace engine;

// Times two physics workloads on the same field of 300 colliders: a fixed step taken after all of
// them are displaced, and a batch of 10,000 ray casts. Each benchmark creates the engine, builds
// the field and shuts the engine down at its end. Every object carries a Counter, whose enter,
// exit and stay callbacks feed one tally; the step benchmark sums these after the loop and reports
// them per iteration.
class Counter : public Behaviour {
 public:
  int contacts = 0;
  void OnTriggerEnter(Collider*) override { ++contacts; }
  void OnTriggerExit(Collider*) override { ++contacts; }
  void OnTriggerStay(Collider*) override { ++contacts; }
  void OnCollisionEnter(const Collision&) override { ++contacts; }
};

// 300 colliders on a 10 x 6 x 5 grid, 2 apart: boxes, spheres and capsules of unit size.
std::vector<Transform*> BuildField() {
  std::vector<Transform*> moved;
  for (int i = 0; i < 300; ++i) {
    GameObject* go = GameObject::Create("C" + std::to_string(i));
    // The index unpacks into column, row and layer: i = 75 gives column 5, row 1, layer 1, hence
    // (10, 3, 2).
    go->transform()->SetPosition({static_cast<float>(i % 10) * 2.0f, 1.0f + static_cast<float>((i / 10) % 6) * 2.0f,
                                  static_cast<float>(i / 60) * 2.0f});
    Collider* c = nullptr;
    switch (i % 3) {
      case 0: c = go->AddComponent<BoxCollider>(); break;
      case 1: c = go->AddComponent<SphereCollider>(); break;
      default: c = go->AddComponent<CapsuleCollider>(); break;
    }
    c->isTrigger = i % 3 == 0;
    // i % 9 == 1 implies i % 3 == 1, so bodies go only to spheres and never to a trigger box.
    if (i % 9 == 1) {
      auto* rb = go->AddComponent<Rigidbody>();
      rb->useGravity = false;
    }
    go->AddComponent<Counter>();
    moved.push_back(go->transform());
  }
  return moved;
}

void BM_FixedStep300MovingColliders(benchmark::State& state) {
  Debug::SetStderrEnabled(false);
  auto& eng = Engine::Create();
  auto moved = BuildField();
  eng.Frames(2);
  auto& world = PhysicsWorld::Current();
  // Offsets are added to these fixed positions, so neither the sine nor the physics can make the
  // field drift over a long run.
  std::vector<Vector3> base;
  for (Transform* t : moved) base.push_back(t->position());
  float phase = 0;
  for (auto _ : state) {
    phase += 0.02f;
    // Neighbours in a row are one radian apart in phase, so their spacing of 2 swings by up to
    // about 1.44 either way and contacts keep starting and ending.
    for (std::size_t i = 0; i < moved.size(); ++i)
      moved[i]->SetPosition(base[i] + Vector3(1.5f * std::sin(phase + static_cast<float>(i)), 0, 0));
    world.OnFixedStep();
  }
  int contacts = 0;
  for (Transform* t : moved) contacts += t->gameObject()->GetComponent<Counter>()->contacts;
  state.counters["contactsPerStep"] = static_cast<double>(contacts) / static_cast<double>(state.iterations());
  Engine::Shutdown();
}
BENCHMARK(BM_FixedStep300MovingColliders)->Unit(benchmark::kMicrosecond);

void BM_10000RaycastsAgainst300Colliders(benchmark::State& state) {
  Debug::SetStderrEnabled(false);
  Engine::Create();
  BuildField();
  std::vector<Ray> rays;
  // A fixed seed gives the same rays on each run, which keeps the hit count comparable.
  Random::InitState(7);
  for (int i = 0; i < 10000; ++i) {
    Vector3 target(Random::Range(-2.0f, 25.0f), Random::Range(0.0f, 15.0f), Random::Range(0.0f, 12.0f));
    rays.emplace_back(Vector3(11, 8, -20), target - Vector3(11, 8, -20));
  }
  int hits = 0;
  for (auto _ : state) {
    // Reset on each pass, so the counter reports the hits of one batch and not a running total.
    hits = 0;
    for (const Ray& r : rays)
      if (Physics::Raycast(r)) ++hits;
    benchmark::DoNotOptimize(hits);
  }
  state.counters["hits"] = hits;
  Engine::Shutdown();
}
BENCHMARK(BM_10000RaycastsAgainst300Colliders)->Unit(benchmark::kMillisecond);

}  // namespace
