// The card, banknote, code reader, tape measure and spot-the-differences templates: building
// each authored tree (what the host pays when it instantiates the game), and the tape
// measure's display format for a value.
#include <benchmark/benchmark.h>

#include "game/minigames/CardSmuggler/CardSmugglerTemplate.h"
#include "game/minigames/FakeMoney/FakeMoneyTemplate.h"
#include "game/minigames/FindDifferences/FindDifferencesTemplate.h"
#include "game/minigames/QRCode/QRCodeTemplate.h"
#include "game/minigames/TapeMeasure/MeasureTypes.h"
#include "game/minigames/TapeMeasure/TapeMeasureTemplate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace {

using Builder = engine::GameObject* (*)(engine::Transform*);

// These wrappers give the five builders, each in its own namespace, one signature that fits the
// Builder table.
engine::GameObject* CardSmuggler(engine::Transform* p) { return MiniGames::CardSmuggler_Minigame::CardSmugglerScripts::BuildCardSmugglerTemplate(p); }
engine::GameObject* FakeMoney(engine::Transform* p) { return MiniGames::FakeMoney_Minigame::FakeMoneyScripts::BuildFakeMoneyTemplate(p); }
engine::GameObject* QRCode(engine::Transform* p) { return MiniGames::QRCode_Minigame::QRCodeScripts::BuildQRCodeTemplate(p); }
engine::GameObject* TapeMeasure(engine::Transform* p) { return MiniGames::TapeMeasure_Minigame::TapeMeasureScripts::BuildTapeMeasureTemplate(p); }
engine::GameObject* FindDifferences(engine::Transform* p) {
  return MiniGames::FindDifferences_Minigame::FindDifferencesScripts::BuildFindDifferencesTemplate(p);
}

// Both tables are indexed by the benchmark's argument and must keep the same order: argument 3
// builds TapeMeasure and labels it so. A new entry also needs the upper bound of DenseRange
// raised.
const Builder Builders[] = {CardSmuggler, FakeMoney, QRCode, TapeMeasure, FindDifferences};
const char* Names[] = {"CardSmuggler", "FakeMoney", "QRCode", "TapeMeasure", "FindDifferences"};

// The engine is created and shut down on every call, outside the timed loop, so each template
// starts on a fresh one.
void BM_BuildTemplate(benchmark::State& state) {
  engine::Debug::SetStderrEnabled(false);
  engine::Engine::Create();
  const auto build = Builders[state.range(0)];
  state.SetLabel(Names[state.range(0)]);
  for (auto _ : state) {
    engine::GameObject* root = build(nullptr);
    benchmark::DoNotOptimize(root);
    // No frames run here, so the tree is destroyed on the spot and trees do not pile up. The time
    // reported therefore includes the teardown.
    engine::DestroyImmediate(root);
  }
  engine::Engine::Shutdown();
}
BENCHMARK(BM_BuildTemplate)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

void BM_FormatMeasurement(benchmark::State& state) {
  float value = 1234.56f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(MiniGames::TapeMeasure_Minigame::TapeMeasureScripts::FormatMeasurement(value));
    // The input moves on from 1234.56 to about 1234.66 and so on, so the formatter is not measured
    // on one constant.
    value += 0.1f;
  }
}
BENCHMARK(BM_FormatMeasurement);

}  // namespace
