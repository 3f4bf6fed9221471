// One full level cycle of the template mini-game: finish, finish delay, freeze-frame hold,
// deactivation, disposal, level end, next load through the gate, instantiation, activation.
// BM_LevelCycle counts the frames the cycle needs (its simulated waits); BM_IdleFrame is the
// cost of such a frame with nothing to do, so the cycle's own cost is the difference.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "game/framework/config/GameConfig.h"
#include "game/framework/gamedata/GameDataManager.h"
#include "game/framework/managers/GameManager.h"
#include "game/framework/managers/LevelManager.h"
#include "game/framework/managers/MiniGameSystemManager.h"
#include "game/framework/managers/TemplateMiniGameManager.h"
#include "game/microgames/MicroGameSystemManager.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Bootstrap.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "sdk/core/QuillopSDK.h"
#include "sdk/core/SdkCoreBootstrap.h"

namespace {

using namespace MiniGameSystem;
using namespace MiniGameSystem::Managers;
using com::quillop::sdk::FunctionBinder;
using com::quillop::sdk::QuillopSDK;

// Builds a complete host around placeholder mini-games: SDK start-up, remote-config stubs, one
// template per mini-game type, and the tree of managers. From there everything advances by frames:
// StartUp waits for the first mini-game, then Cycle finishes it, waits for the session-completed
// event, asks for the next level and waits for its mini-game. StartUp has to come before Cycle,
// which uses the current mini-game at once. Progress is read from a static pointer and from a
// counter raised by a static event, so use one instance at a time.
struct Road {
  LevelManager* levels = nullptr;
  int completed = 0;

  Road() {
    engine::Debug::SetStderrEnabled(false);
    // The SDK core's state is not tied to an engine, so it is reset here and again in the
    // destructor to give each case the same start.
    com::quillop::sdk::SdkCoreBootstrap::ResetForTests();
    engine::Engine::Create();
    engine::Bootstrap bootstrap;
    com::quillop::sdk::SdkCoreBootstrap::Register(bootstrap);
    bootstrap.RunThrough(engine::StartupStage::AfterSceneLoad);
    // The three stubs ignore the key and hand back the caller's default, so the game runs on its
    // own default settings.
    FunctionBinder::Bind("RC_GetString", [](std::string, std::string def) { return def; });
    FunctionBinder::Bind("RC_GetBool", [](std::string, bool def) { return def; });
    FunctionBinder::Bind("RC_GetInt", [](std::string, int def) { return def; });

    auto list = std::make_shared<MiniGamesTemplateList>();
    for (int t = 0; t < GameData::MiniGameTypesCount; ++t) {
      const auto type = static_cast<GameData::MiniGameTypes>(t);
      const std::string address = "MiniGames/" + std::to_string(t);
      // The type is captured by value because the builder is called later, when the loop variable
      // is gone.
      engine::Assets::RegisterTemplate(address, [type](engine::Transform* parent) {
        auto* root = engine::GameObject::Create("MiniGame", parent);
        // Switched off before the manager is added, so the manager's fields are filled in while
        // the object is inactive.
        root->SetActive(false);
        auto* game = root->AddComponent<TemplateMiniGameManager>();
        game->_camera = engine::GameObject::Create("Camera", root->transform())->AddComponent<engine::Camera>();
        game->_gameType = type;
        game->_endGameScore = 10;
        return root;
      });
      // Entries are added in enum order, so the position in the list equals the type's value, and
      // each carries the address just registered.
      list->MiniGameTemplates.push_back({address});
    }
    engine::Assets::RegisterData<MiniGamesTemplateList>("Lists/MiniGames", list);
    // The list is empty, yet registered, so that the game manager's reference to it has something
    // to resolve to.
    engine::Assets::RegisterData<GameMechBehaviours::MicroGames::MicroGamesTemplateList>(
        "Lists/MicroGames", std::make_shared<GameMechBehaviours::MicroGames::MicroGamesTemplateList>());

    // Sent after the stubs are bound and before any manager is made, so the fetch is already over
    // when the managers start.
    QuillopSDK::SendSDKEvent("RConf_FetchingCompleted");
    // It lasts until the constructor returns, so the whole tree is built, and the completion
    // listener attached, inside this scope.
    engine::BuildScope scope;
    auto* root = engine::GameObject::Create("GameRoot");
    auto* gameManager = root->AddComponent<GameManager>();
    gameManager->MiniGamesTemplateListReference = {"Lists/MiniGames"};
    gameManager->MicroGamesTemplateListReference = {"Lists/MicroGames"};
    for (int i = 0; i < GameData::LevelIDsCount; ++i) {
      const auto id = static_cast<GameData::LevelIDs>(i);
      // The type follows from the identifier's game code; an identifier whose code maps to no type
      // falls back to FakeDetector, so every identifier gets an entry.
      const auto type = GameData::MiniGameTypeOfGameCode(GameData::GameCode(id)).value_or(GameData::MiniGameTypes::FakeDetector);
      gameManager->LevelManagerLevelList.Levels.emplace_back(std::string(GameData::ToString(id)), id, type, 0);
    }
    auto child = [root](const char* name) { return engine::GameObject::Create(name, root->transform()); };
    child("GameDataManager")->AddComponent<GameData::GameDataManager>();
    auto* host = child("MiniGameSystemManager")->AddComponent<MiniGameSystemManager>();
    host->_snapshotCamera = engine::GameObject::Create("Snapshot", host->transform())->AddComponent<engine::Camera>();
    host->_transitionCamera = engine::GameObject::Create("Transition", host->transform())->AddComponent<engine::Camera>();
    child("MicroGameSystemManager")->AddComponent<GameMechBehaviours::MicroGames::MicroGameSystemManager>();
    levels = child("LevelManager")->AddComponent<LevelManager>();
    // The listener keeps this object's address, so a Road must not be copied or moved while levels
    // can still complete.
    LevelManager::LevelSessionCompleted.Subscribe([this](const LevelEndParameters&) { ++completed; });
  }

  ~Road() {
    // The engine goes first, so its objects are torn down before the SDK state is reset.
    engine::Engine::Shutdown();
    com::quillop::sdk::SdkCoreBootstrap::ResetForTests();
  }

  void StartUp() {
    // Stops at the first frame with a current mini-game, or after 10 frames without one. Nothing
    // is reported in the second case, so a caller that needs the mini-game has to check the
    // pointer.
    for (int i = 0; i < 10 && !MiniGameSystemManager::CurrentMiniGameManager; ++i) engine::Engine::Instance().Frames(1);
  }

  // Returns the frames the cycle took.
  int Cycle() {
    int frames = 0;
    // The counter runs on across cycles, so this cycle's completion shows as a change from the
    // value noted here.
    const int before = completed;
    // A current mini-game must exist here, as the pointer is used without a check.
    MiniGameSystemManager::CurrentMiniGameManager->FinishMiniGame(true, 0);
    while (completed == before && frames < 200) {
      engine::Engine::Instance().Frames(1);
      ++frames;
    }
    levels->LoadNextLevel();
    // The frame count carries on from the first wait, so 400 bounds the whole cycle: after 150
    // frames there, 250 are left here. The wait relies on the finished mini-game having been
    // cleared from the pointer; if it were still set, the loop would end at once.
    while (!MiniGameSystemManager::CurrentMiniGameManager && frames < 400) {
      engine::Engine::Instance().Frames(1);
      ++frames;
    }
    return frames;
  }
};

void BM_LevelCycle(benchmark::State& state) {
  Road road;
  road.StartUp();
  if (!MiniGameSystemManager::CurrentMiniGameManager) {
    // Cycle would use a null pointer without a first mini-game, so the case ends with an error
    // before the loop starts.
    state.SkipWithError("the first level did not start");
    return;
  }
  long long frames = 0;
  for (auto _ : state) frames += road.Cycle();
  // The average over all cycles: 3 cycles that took 90 frames together give 30.
  state.counters["frames_per_cycle"] = benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
  // Counts completion events, so it matches the iterations when every cycle finished its level
  // within the limit.
  state.counters["levels"] = static_cast<double>(road.completed);
}
BENCHMARK(BM_LevelCycle)->Unit(benchmark::kMicrosecond);

void BM_IdleFrame(benchmark::State& state) {
  Road road;
  road.StartUp();
  // The first level is left unfinished, so these frames run with the same managers in place but no
  // cycle under way.
  for (auto _ : state) engine::Engine::Instance().Frames(1);
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
