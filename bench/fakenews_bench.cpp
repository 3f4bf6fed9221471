// The newspaper game held out of reach: every frame the match test fails, so the bar's fill is
// stopped and hidden and every letter's settle tween restarts. One frame of the live level with
// 5 and 20 letters on the paper; the tween store's size after 60 s of such frames and at its
// largest during the measured frames.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "game/minigames/FakeNews/FakeNewsMinigameManager.h"
#include "game/minigames/FakeNews/FakeNewsTemplate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace {

using namespace MiniGames::FakeNews_Minigame::FakeNewsScripts;

void BM_FakeNewsOutOfReachFrame(benchmark::State& state) {
  engine::Debug::SetStderrEnabled(false);
  auto& engine = engine::Engine::Create();
  {
    auto* root = BuildFakeNewsTemplate(nullptr, static_cast<int>(state.range(0)));
    auto* game = root->GetComponent<FakeNewsMinigameManager>();
    root->SetActive(true);
    game->OnJustBeforeMiniGameActivated(0);
    game->OnJustAfterMiniGameActivated();
    engine.Frames(60 * 60);  // 60 s out of reach
    state.counters["tweens_after_60s"] = static_cast<double>(engine::Tween::Count());
    int largest = 0;
    for (auto _ : state) {
      engine.Frames(1);
      largest = std::max(largest, engine::Tween::Count());
    }
    state.counters["tweens_largest"] = static_cast<double>(largest);
  }
  engine::Engine::Shutdown();
}
BENCHMARK(BM_FakeNewsOutOfReachFrame)->Arg(5)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
