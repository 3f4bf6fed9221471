// The shoe-inspection mini-game on its own (no host): building the template and a level,
// one frame with a tool held over the shoe (trigger contacts, tweens, pointer routing), and a
// whole scripted level from the shoe's entrance to the verdict.
#include <benchmark/benchmark.h>

#include "game/minigames/FakeDetector/FakeDetectorPlayer.h"
#include "game/minigames/FakeDetector/FakeDetectorLevelManager.h"
#include "game/minigames/FakeDetector/FakeDetectorMinigameManager.h"
#include "game/minigames/FakeDetector/FakeDetectorTemplate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/input/TouchScript.h"

namespace {

using namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts;

struct Run {
  Run() {
    engine::Debug::SetStderrEnabled(false);
    engine::Engine::Create();
  }
  ~Run() { engine::Engine::Shutdown(); }
  static void Frames(int n) { engine::Engine::Instance().Frames(n); }

  // The mini-game with its level made and active.
  static FakeDetectorMinigameManager* Activate(int level) {
    auto* root = BuildFakeDetectorTemplate(nullptr);
    auto* game = root->GetComponent<FakeDetectorMinigameManager>();
    game->OnJustBeforeMiniGameActivated(level);
    root->SetActive(true);
    game->OnJustAfterMiniGameActivated();
    return game;
  }
};

void BM_BuildAndActivateLevel(benchmark::State& state) {
  Run run;
  int level = 0;
  for (auto _ : state) {
    auto* game = Run::Activate(level++ % FakeDetectorLevelCount);
    engine::Destroy(game->gameObject());
    Run::Frames(1);
  }
}
BENCHMARK(BM_BuildAndActivateLevel)->Unit(benchmark::kMicrosecond);

void BM_FrameWithAToolHeldOverTheShoe(benchmark::State& state) {
  Run run;
  auto* game = Run::Activate(2);
  Run::Frames(90);
  auto* level = game->CurrentLevel();
  auto screen = [game](engine::GameObject* o) {
    const auto p = game->_camera->WorldToScreenPoint(o->transform()->position());
    return engine::Vector2(p.x, p.y);
  };
  auto& touches = engine::TouchScript::Get();
  // The checker held over the magnifier's clue: contacts every step, nothing found.
  touches.Press(0, screen(level->MaterialCheckerController->gameObject()));
  Run::Frames(15);
  touches.MoveOver(0, screen(level->_clueBehaviours[0]->gameObject()), 0.2f);
  Run::Frames(20);
  for (auto _ : state) Run::Frames(1);
  state.counters["clues_found"] = level->CurrentCheckpointIndex();
}
BENCHMARK(BM_FrameWithAToolHeldOverTheShoe)->Unit(benchmark::kMicrosecond);

void BM_ScriptedLevelToVerdict(benchmark::State& state) {
  Run run;
  const int levelIndex = static_cast<int>(state.range(0));
  long long frames = 0;
  for (auto _ : state) {
    auto* game = Run::Activate(levelIndex);
    auto* player = engine::GameObject::Create("Player")->AddComponent<MiniGames::FakeDetector_Minigame::FakeDetectorScripts::FakeDetectorPlayer>();
    player->Play(game, MiniGames::FakeDetector_Minigame::FakeDetectorScripts::FakeDetectorPlayer::Options{});
    int n = 0;
    while (!player->Finished() && n < 6000) {
      Run::Frames(1);
      ++n;
    }
    frames += n;
    engine::Destroy(game->gameObject());
    engine::Destroy(player->gameObject());
    Run::Frames(1);
  }
  state.counters["frames_per_level"] = benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ScriptedLevelToVerdict)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
