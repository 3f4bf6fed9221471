// The shirt ironing: one frame of ironing on the authored shirt (the iron's brush moved along a
// row of the board, its stamps, and the shirt's read of its change counter), rows after rows
// over the same print.
#include <benchmark/benchmark.h>

#include "game/minigames/IronTshirt/IronTshirtLevelManager.h"
#include "game/minigames/IronTshirt/IronTshirtMinigameManager.h"
#include "game/minigames/IronTshirt/IronTshirtTemplate.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/paint/PaintableTexture.h"

namespace {

using namespace MiniGames::IronTshirt_Minigame::IronTshirtScripts;

void BM_IroningFrame(benchmark::State& state) {
  engine::Debug::SetStderrEnabled(false);
  auto& eng = engine::Engine::Create();
  {
    engine::GameObject* game = BuildIronTshirtTemplate(nullptr);
    auto* manager = game->GetComponent<IronTshirtMinigameManager>();
    engine::GameObject* levelObject = engine::Assets::Instantiate(manager->_levelTemplates[0], nullptr);
    auto* level = levelObject->GetComponent<IronTshirtLevelManager>();
    auto* shirt = level->_customerBehaviours[0]->_tshirtController.Get();
    auto* iron = level->_ironController.Get();
    shirt->_targetChangeValue = 1 << 30;  // ironing never ends here
    shirt->Activate();
    iron->ShowBrush(true);
    const engine::Vector3 start = iron->transform()->position();
    int frame = 0;
    for (auto _ : state) {
      // Rows across the board, a tenth of a unit a frame.
      const int row = (frame / 20) % 5;
      const float x = -1 + 0.1f * static_cast<float>(frame % 20);
      iron->transform()->SetPosition(engine::Vector3(row % 2 == 0 ? x : -x, start.y, -2.8f + 0.4f * static_cast<float>(row)));
      eng.Tick();
      benchmark::DoNotOptimize(shirt->IsActive());
      ++frame;
    }
    state.counters["changedTexels"] = shirt->_changeCounter->changedCount();
    state.counters["paintableTexels"] = shirt->_changeCounter->paintableTexture->paintableCount();
  }
  engine::Engine::Shutdown();
}
BENCHMARK(BM_IroningFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
