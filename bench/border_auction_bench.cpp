// The border check and the auction on their own (no host): building the template and a level,
// one frame of the border check while a connection's line fills, and whole scripted levels of
// both (the border check stamped rightly, the auction's every last offer accepted).
#include <benchmark/benchmark.h>

#include "game/minigames/AuctionSale/AuctionSaleMinigameManager.h"
#include "game/minigames/AuctionSale/AuctionSalePlayer.h"
#include "game/minigames/AuctionSale/AuctionSaleTemplate.h"
#include "game/minigames/PassportsPlease/PassportController.h"
#include "game/minigames/PassportsPlease/PassportsPleaseLevelManager.h"
#include "game/minigames/PassportsPlease/PassportsPleaseMinigameManager.h"
#include "game/minigames/PassportsPlease/PassportsPleasePlayer.h"
#include "game/minigames/PassportsPlease/PassportsPleaseTabletController.h"
#include "game/minigames/PassportsPlease/PassportsPleaseTemplate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/input/TouchScript.h"

namespace {

namespace Border = MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts;
namespace Auction = MiniGames::AuctionSale_Minigame::AuctionSaleScripts;

// Ties the engine's life to a local variable. Each benchmark declares it first, so the engine
// exists before anything is built and is shut down when the function ends.
struct Run {
  Run() {
    engine::Debug::SetStderrEnabled(false);
    engine::Engine::Create();
  }
  ~Run() { engine::Engine::Shutdown(); }
  static void Frames(int n) { engine::Engine::Instance().Frames(n); }

  // The mini-game's template with its level made and active.
  template <class Game>
  static Game* Activate(engine::GameObject* root, int level) {
    // The order matters: the level's index is handed over before the object becomes active, and
    // the after-hook runs once it is.
    auto* game = root->GetComponent<Game>();
    game->OnJustBeforeMiniGameActivated(level);
    root->SetActive(true);
    game->OnJustAfterMiniGameActivated();
    return game;
  }

  // Plays the level with the game's own player; the frames it took.
  template <class Player>
  static int Play(MiniGames::ScriptedPlayer* player, MiniGameSystem::Managers::MiniGameManager* game, bool success) {
    player->Play(game, success);
    int n = 0;
    // The cap of 6000 frames keeps a level that never finishes from hanging the benchmark. Such a
    // level returns 6000, so an average near that value means levels were cut off.
    for (; !player->Finished() && n < 6000; ++n) Frames(1);
    return n;
  }
};

void BM_BorderCheckBuildAndActivateLevel(benchmark::State& state) {
  Run run;
  int level = 0;
  for (auto _ : state) {
    // The index cycles 0, 1, 2, 0 and so on, so the time is a mean over the three levels.
    // Destroying the game and the frame after it are timed too.
    auto* game = Run::Activate<Border::PassportsPleaseMinigameManager>(Border::BuildPassportsPleaseTemplate(nullptr), level++ % 3);
    engine::Destroy(game->gameObject());
    Run::Frames(1);
  }
}
BENCHMARK(BM_BorderCheckBuildAndActivateLevel)->Unit(benchmark::kMicrosecond);

void BM_BorderCheckFrameWhileALineFills(benchmark::State& state) {
  Run run;
  auto* game = Run::Activate<Border::PassportsPleaseMinigameManager>(Border::BuildPassportsPleaseTemplate(nullptr), 1);
  // These frames run before the timed loop, so the level's opening is not part of the figure.
  Run::Frames(60);
  auto* level = game->CurrentLevel();
  auto& touches = engine::TouchScript::Get();
  long long frames = 0;
  for (auto _ : state) {
    // The pause keeps the touches and their six frames out of the time. Only the single frame
    // after ResumeTiming is measured and counted, so new touches come at counts 0, 30, 60 and so
    // on.
    state.PauseTiming();
    // A fresh connection every 30 frames: both name entries touched, the line fills.
    if (frames % 30 == 0) {
      touches.Tap(level->_passportController->HintOf(Border::HintType::Name)->gameObject());
      Run::Frames(3);
      touches.Tap(level->_tabletController->HintOf(Border::HintType::Name)->gameObject());
      Run::Frames(3);
    }
    state.ResumeTiming();
    Run::Frames(1);
    ++frames;
  }
}
BENCHMARK(BM_BorderCheckFrameWhileALineFills)->Unit(benchmark::kMicrosecond);

void BM_BorderCheckScriptedLevel(benchmark::State& state) {
  Run run;
  // Each Arg below is a level index, so the levels get separate results, unlike the cycling build
  // benchmark above.
  const int levelIndex = static_cast<int>(state.range(0));
  long long frames = 0;
  for (auto _ : state) {
    auto* game = Run::Activate<Border::PassportsPleaseMinigameManager>(Border::BuildPassportsPleaseTemplate(nullptr), levelIndex);
    // The player lives on an object of its own, so destroying the game does not remove it; both
    // are destroyed to keep them from piling up over the iterations.
    auto* player = engine::GameObject::Create("Player")->AddComponent<Border::PassportsPleasePlayer>();
    frames += Run::Play<Border::PassportsPleasePlayer>(player, game, true);
    engine::Destroy(game->gameObject());
    engine::Destroy(player->gameObject());
    Run::Frames(1);
  }
  // Only frames spent playing are counted, not the clean-up frame: 4000 frames over 10 iterations
  // give 400.
  state.counters["frames_per_level"] = benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_BorderCheckScriptedLevel)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_AuctionBuildAndActivateLevel(benchmark::State& state) {
  Run run;
  int level = 0;
  for (auto _ : state) {
    auto* game = Run::Activate<Auction::AuctionSaleMinigameManager>(Auction::BuildAuctionSaleTemplate(nullptr), level++ % 5);
    engine::Destroy(game->gameObject());
    Run::Frames(1);
  }
}
BENCHMARK(BM_AuctionBuildAndActivateLevel)->Unit(benchmark::kMicrosecond);

void BM_AuctionScriptedLevel(benchmark::State& state) {
  Run run;
  long long frames = 0;
  int level = 0;
  for (auto _ : state) {
    auto* game = Run::Activate<Auction::AuctionSaleMinigameManager>(Auction::BuildAuctionSaleTemplate(nullptr), level++ % 5);
    auto* player = engine::GameObject::Create("Player")->AddComponent<Auction::AuctionSalePlayer>();
    // The false asks the scripted player for an unsuccessful level, where the border check above
    // asks for a successful one.
    frames += Run::Play<Auction::AuctionSalePlayer>(player, game, false);
    engine::Destroy(game->gameObject());
    engine::Destroy(player->gameObject());
    Run::Frames(1);
  }
  // This average mixes the five levels. When the iterations are not a multiple of five, the first
  // levels weigh more: 7 iterations play levels 0 and 1 twice and the others once.
  state.counters["frames_per_level"] = benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_AuctionScriptedLevel)->Unit(benchmark::kMillisecond);

}  // namespace
