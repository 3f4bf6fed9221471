// Tween update cost: 5,000 running tweens advanced in one frame.
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"
#include "platform/engine/tween/TweenSystem.h"

namespace {

// Starts 1,250 tweens of each of four kinds, chosen by i % 4, with durations from 0.3 to 5
// seconds. All of them get a loop mode, so the short ones are not simply used up while the long
// ones still run.
void BM_Advance5000Tweens(benchmark::State& state) {
  engine::Debug::SetStderrEnabled(false);
  auto& eng = engine::Engine::Create();
  engine::Tween::Init(5000);
  for (int i = 0; i < 5000; ++i) {
    auto* o = engine::GameObject::Create("t" + std::to_string(i));
    switch (i % 4) {
      case 0: engine::Tween::MoveLocal(o, {1, 2, 3}, 1.0f).SetEase(engine::Ease::OutBack).SetLoopPingPong(); break;
      case 1: engine::Tween::Scale(o, engine::Vector3(2), 0.7f).SetEase(engine::Ease::InOutQuad).SetLoopPingPong(); break;
      case 2: engine::Tween::RotateAroundWorld(o, engine::Vectors::Up, 360, 5.0f).SetLoopClamp(); break;
      default: {
        float sink = 0;
        // `sink` is captured by value and the lambda is mutable, so each callback writes to its
        // own copy and not to a local that is gone after this case.
        engine::Tween::Value(o, 0.0f, 99.0f, 0.3f, [sink](float v) mutable { sink = v; }).SetLoopPingPong();
      }
    }
  }
  eng.Frames(2);
  auto& tweens = eng.System<engine::TweenSystem>();
  // Calls the tween system's step directly, leaving the rest of a frame out of the measurement.
  for (auto _ : state) tweens.OnAfterUpdate();
  state.counters["tweens"] = engine::Tween::Count();
  engine::Engine::Shutdown();
}
BENCHMARK(BM_Advance5000Tweens)->Unit(benchmark::kMicrosecond);

// All 1,000 tweens of an iteration sit on one object, so a single Cancel by owner covers the
// batch. The engine is not ticked in between, which leaves only starting and cancelling in the
// timing.
void BM_StartAndCancel1000Tweens(benchmark::State& state) {
  engine::Debug::SetStderrEnabled(false);
  engine::Engine::Create();
  auto* o = engine::GameObject::Create("owner");
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) engine::Tween::MoveX(o, 1, 1.0f).SetEase(engine::Ease::OutCubic);
    engine::Tween::Cancel(o);
  }
  engine::Engine::Shutdown();
}
BENCHMARK(BM_StartAndCancel1000Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace
