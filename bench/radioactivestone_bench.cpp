// The radioactive stones' spectrum line on its own: one frame step of the whole 400-point
// buffer (easing towards the wave, smoothing, handing the points to the line) at the authored
// length and at the buffer's full length.
#include <benchmark/benchmark.h>

#include "game/minigames/RadioactiveStone/SpectrumBehaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

namespace {

using MiniGames::RadioactiveStone_Minigame::RadioactiveStoneScripts::SpectrumBehaviour;

void BM_SpectrumFrameStep(benchmark::State& state) {
  engine::Debug::SetStderrEnabled(false);
  engine::Engine::Create();
  {
    auto* o = engine::GameObject::Create("Spectrum");
    o->AddComponent<engine::LineRenderer>();
    auto* spectrum = o->AddComponent<SpectrumBehaviour>();
    spectrum->Length = static_cast<int>(state.range(0));
    spectrum->Start();
    // A radioactive stone's wave.
    spectrum->SinY = 0.6f;
    spectrum->SinX = 0.04f;
    spectrum->Noise = 0.15f;
    engine::Random::InitState(3);
    float time = 0;
    for (auto _ : state) {
      spectrum->Step(1.0f / 60, time);
      time += 1.0f / 60;
      benchmark::DoNotOptimize(spectrum->Line()->positions().data());
    }
    state.counters["points_shown"] = static_cast<double>(spectrum->Line()->positionCount());
  }
  engine::Engine::Shutdown();
}
BENCHMARK(BM_SpectrumFrameStep)->Arg(150)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace
