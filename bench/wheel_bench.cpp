// The wheel of fortune: one visit from OpenMicroGame to its destruction on a bare host (the
// load's frame and the destruction's frame included, no turning frames), and one frame of the
// wheel turning.
#include <benchmark/benchmark.h>

#include "bench/MicroGameBench.h"
#include "game/microgames/MicroGameSystemManager.h"
#include "game/microgames/Spinner/SpinnerTemplate.h"
#include "game/microgames/Spinner/WheelOfFortuneManager.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace {

namespace MicroGames = MiniGameSystem::GameMechBehaviours::MicroGames;

using microgamebench::Run;

// The host is reused for all iterations while the wheel is opened and destroyed in each. The frame
// after OpenMicroGame lets the load finish, and the one after DeActivateMicroGame lets the
// destruction happen before the next visit opens.
void BM_WheelFromOpenToDestruction(benchmark::State& state) {
  Run run;
  auto* host = microgamebench::BareHost(MicroGames::MicroGameTypes::Spinner, "MicroGames/Spinner", &MicroGames::Spinner::BuildSpinnerTemplate);
  for (auto _ : state) {
    host->OpenMicroGame(nullptr, MicroGames::MicroGameTypes::Spinner);
    Run::Frames(1);
    // Fetched anew in each iteration, since the previous visit's wheel has been destroyed; an
    // empty list is checked before its first element is read.
    auto* wheel = host->OpenMicroGames().empty() ? nullptr : host->OpenMicroGames()[0].Get();
    if (!wheel) {
      state.SkipWithError("the wheel did not open");
      // SkipWithError does not leave the loop by itself; without the break the null wheel would be
      // used below.
      break;
    }
    wheel->DeActivateMicroGame(false);
    Run::Frames(1);
  }
}
BENCHMARK(BM_WheelFromOpenToDestruction)->Unit(benchmark::kMicrosecond);

void BM_FrameWithTheWheelTurning(benchmark::State& state) {
  Run run;
  auto* root = MicroGames::Spinner::BuildSpinnerTemplate(nullptr);
  // The `true` includes inactive objects in the search, which matters because the root is
  // activated only afterwards.
  auto* manager = root->GetComponentInChildren<MicroGames::Spinner::WheelOfFortuneManager>(true);
  root->SetActive(true);
  manager->_mainObject->SetActive(true);
  auto* wheel = manager->_currentLevel->SoftWheel.Get();
  long long turns = 0;
  for (auto _ : state) {
    // Starts a new turn as soon as the last one has ended, so each measured frame has a turning
    // wheel. The start itself is timed too, and the "turns" counter shows how many there were.
    if (!wheel->rotateStarted) {
      wheel->RotateWheel();
      ++turns;
    }
    Run::Frames(1);
  }
  state.counters["turns"] = static_cast<double>(turns);
}
BENCHMARK(BM_FrameWithTheWheelTurning)->Unit(benchmark::kMicrosecond);

}  // namespace
