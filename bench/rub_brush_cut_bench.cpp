// The rub, brush and cut games' costly frames, on their authored content: one cut of the
// katana game's vase with both pieces made and given their bodies; one frame of brushing the
// art piece's dust (the eraser moving a stroke step, the frame's dust check); one frame of
// rubbing the antique's grime with the tool's brush.
#include <benchmark/benchmark.h>

#include <string>

#include "game/minigames/ArtPiece/ArtPieceBrushController.h"
#include "game/minigames/ArtPiece/ArtPieceFrameBehaviour.h"
#include "game/minigames/ArtPiece/ArtPieceLevelManager.h"
#include "game/minigames/ArtPiece/ArtPieceMinigameManager.h"
#include "game/minigames/ArtPiece/ArtPieceTemplate.h"
#include "game/minigames/FakeKatana/FakeKatanaTemplate.h"
#include "game/minigames/FakeKatana/FakeKatana_KatanaController.h"
#include "game/minigames/FakeKatana/FakeKatana_Level.h"
#include "game/minigames/FakeKatana/FakeKatana_Slicer.h"
#include "game/minigames/FakeKatana/FakeKatana_VaseController.h"
#include "game/minigames/Fakeantics/FakeanticsTemplate.h"
#include "game/minigames/Fakeantics/Fakeantics_Gameplay.h"
#include "game/minigames/Fakeantics/Fakeantics_Level.h"
#include "game/minigames/Fakeantics/Fakeantics_RubberMovement.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/paint/PaintChangeCounter.h"
#include "platform/engine/paint/PaintableTexture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Times three minigame interactions on content built by the games' own templates. A vase can be
// cut afresh only if it is whole, so the cut benchmark rebuilds the template in each iteration
// with the clock stopped and times the slice alone. The dust and grime benchmarks build their
// content once, detach the painter and pass it with a paintable surface to PaintFrames, which
// moves it and ticks the engine in each timed step. What they build is destroyed before the engine
// shuts down.
void BM_CutOfTheAuthoredVase(benchmark::State& state) {
  engine::Debug::SetStderrEnabled(false);
  engine::Engine::Create();
  int pieces = 0;
  for (auto _ : state) {
    state.PauseTiming();
    GameObject* root = MiniGames::FakeKatana::BuildFakeKatanaTemplate(nullptr);
    auto* level = root->GetComponentInChildren<MiniGames::FakeKatana::FakeKatana_Level>(true);
    auto* katana = level->_katanas[0].Get();
    katana->transform()->SetPosition(Vector3(0, 1, 0));  // the blade over the vase
    auto* slicer = katana->GetComponentInChildren<MiniGames::FakeKatana::FakeKatana_Slicer>(true);
    GameObject* vase = level->_vases[0]->gameObject();
    GameObject* body = vase->transform()->GetChild(0)->gameObject();
    state.ResumeTiming();
    benchmark::DoNotOptimize(slicer->Slice(body));
    state.PauseTiming();
    // Set to zero in each iteration, so the reported counter is the piece count of the last cut
    // alone.
    pieces = 0;  // the cut object goes at the frame's end: count the pieces by name
    for (int i = 0; i < vase->transform()->childCount(); ++i)
      pieces += vase->transform()->GetChild(i)->gameObject()->name.find(" (") != std::string::npos ? 1 : 0;
    // The loop never ticks the engine and builds a new template each time, so the old one is
    // destroyed at once to keep them from piling up.
    engine::DestroyImmediate(root);
    // The clock must run again before the iteration ends, since the next one opens with
    // PauseTiming, which expects a running timer.
    state.ResumeTiming();
  }
  state.counters["pieces"] = pieces;
  engine::Engine::Shutdown();
}
BENCHMARK(BM_CutOfTheAuthoredVase)->Unit(benchmark::kMicrosecond);

// A painter moved along rows over a surface, one frame a step.
void PaintFrames(benchmark::State& state, engine::Engine& eng, GameObject* painter, engine::PaintableTexture* surface, float halfWidth,
                 float halfHeight, float step) {
  // The path starts at the upper left corner of the area and runs towards positive x.
  float x = -halfWidth, y = halfHeight;
  painter->SetActive(true);
  for (auto _ : state) {
    x += step;
    if (x > halfWidth) {
      x = -halfWidth;
      // Rows lie two steps apart: with a half-height of 2.5 and a step of 0.1 they go 2.5, 2.3,
      // 2.1 and so on. Once the next row would fall below -halfHeight the path returns to the top,
      // so a long run passes over ground already covered.
      y = y - 2 * step < -halfHeight ? halfHeight : y - 2 * step;
    }
    // The offset is added to the surface's position along x and y; its rotation and scale do not
    // enter the path, so the half sizes must suit the surface as it stands.
    painter->transform()->SetPosition(surface->transform()->position() + Vector3(x, y, 0));
    // The whole engine tick is timed, including whatever else in the scene runs in a frame.
    eng.Tick();
  }
  // Read once at the end, so the ratio depends on how many iterations the benchmark chose to run.
  state.counters["changedRatio"] = surface->changedRatio();
  state.counters["texels"] = surface->paintableCount();
}

void BM_OneFrameOfBrushingTheDust(benchmark::State& state) {
  engine::Debug::SetStderrEnabled(false);
  auto& eng = engine::Engine::Create();
  {
    using namespace MiniGames::ArtPiece_Minigame::ArtPieceScripts;
    GameObject* root = BuildArtPieceTemplate(nullptr);
    auto* manager = root->GetComponent<ArtPieceMinigameManager>();
    // The level is a separate instance of the manager's template, which is why it is destroyed on
    // its own as well as the root.
    GameObject* levelObject = engine::Assets::Instantiate(manager->_levelTemplates[0]);
    auto* level = levelObject->GetComponent<ArtPieceLevelManager>();
    auto* dust = level->_frameBehaviour->_dustLayer->GetComponent<engine::PaintableTexture>();
    // Called before the loop so that preparing the surface is not charged to the first timed
    // frame.
    dust->Prepare();
    GameObject* eraser = level->_brushController->_painterParent.Get();
    // Detached so that only PaintFrames places it. It no longer belongs to the level, so
    // destroying the level would not remove it and it needs its own DestroyImmediate.
    eraser->transform()->SetParent(nullptr, true);
    PaintFrames(state, eng, eraser, dust, 2, 2.5f, 0.1f);
    engine::DestroyImmediate(eraser);
    engine::DestroyImmediate(levelObject);
    engine::DestroyImmediate(root);
  }
  engine::Engine::Shutdown();
}
BENCHMARK(BM_OneFrameOfBrushingTheDust)->Unit(benchmark::kMicrosecond);

void BM_OneFrameOfRubbingTheGrime(benchmark::State& state) {
  engine::Debug::SetStderrEnabled(false);
  auto& eng = engine::Engine::Create();
  {
    using namespace MiniGames::Fakeantics;
    GameObject* root = BuildFakeanticsTemplate(nullptr);
    auto* gameplay = root->GetComponentInChildren<Fakeantics_Gameplay>(true);
    // The counter is the way to the grime: it sits on the same object as the paintable texture.
    auto* counter = gameplay->_levels[0]->GetComponentInChildren<engine::PaintChangeCounter>(true);
    GameObject* grime = counter->gameObject();
    // The grime leaves the template's hierarchy just as the painter does below, so both are
    // destroyed separately from the root.
    grime->transform()->SetParent(nullptr, true);
    auto* surface = grime->GetComponent<engine::PaintableTexture>();
    surface->Prepare();
    GameObject* painter = gameplay->_rubber->_painter.Get();
    painter->transform()->SetParent(nullptr, true);
    // A sweep covers 3 by 3 units here, against 4 by 5 for the dust.
    PaintFrames(state, eng, painter, surface, 1.5f, 1.5f, 0.1f);
    engine::DestroyImmediate(painter);
    engine::DestroyImmediate(grime);
    engine::DestroyImmediate(root);
  }
  engine::Engine::Shutdown();
}
BENCHMARK(BM_OneFrameOfRubbingTheGrime)->Unit(benchmark::kMicrosecond);

}  // namespace
