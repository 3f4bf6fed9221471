// Touch selection cost: two fingers, each dragging a selected object, among 200 selectables
// seen through an orthographic camera. The frames and the input steps are measured with the
// fingers on two pieces and, for comparison, on empty space, so the difference is the
// selection's own part.
#include <chrono>
#include <utility>

#include <benchmark/benchmark.h>

#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/input/PointerRouter.h"
#include "platform/engine/selection/FingerDrag.h"
#include "platform/engine/selection/FingerSelectable.h"
#include "platform/engine/selection/TouchSelectionSystem.h"

namespace {

using namespace engine;

// 200 pieces in a 20 x 10 grid on the lower half of the screen; the upper half is empty.
// Returns the screen points of two of them.
std::pair<Vector2, Vector2> BuildScene() {
  auto* cam = GameObject::Create("Camera");
  cam->tag = "MainCamera";
  cam->transform()->SetPosition({0, 0, -10});
  auto* camera = cam->AddComponent<Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 5;
  cam->AddComponent<PhysicsRaycaster>();
  for (int i = 0; i < 200; ++i) {
    auto* piece = GameObject::Create("Piece");
    piece->transform()->SetPosition({static_cast<float>(i % 20 - 10) * 0.25f + 0.125f,
                                     -4.5f + static_cast<float>(i / 20) * 0.4f, 0});
    piece->AddComponent<BoxCollider>()->SetSize(Vector3(0.2f));
    piece->AddComponent<FingerSelectable>();
    piece->AddComponent<FingerDrag>();
  }
  auto at = [camera](float x, float y) { return Vector2(camera->WorldToScreenPoint({x, y, 0})); };
  return {at(-1.125f, -3.3f), at(1.375f, -1.3f)};
}

struct Run {
  Engine& engine;
  PointerRouter& router;
  Vector2 fingers[2];
};

// Two fingers pressed on two pieces (or on empty space), the selections made.
Run Start(benchmark::State& state, bool onPieces) {
  Debug::SetStderrEnabled(false);
  auto& eng = Engine::Create();
  Application::SetMultiTouchEnabled(true);
  auto [first, second] = BuildScene();
  eng.Frames(2);
  auto& router = *PointerRouter::Get();
  Run run{eng, router, {first, second}};
  if (!onPieces) run.fingers[0] = {300, 1500}, run.fingers[1] = {800, 1600};
  for (int f = 0; f < 2; ++f) router.Feed(0, f, run.fingers[f]);
  eng.Frames(1);
  auto* selection = TouchSelectionSystem::IfExists();
  std::size_t held = selection ? selection->heldCount() : 0;
  if (held != (onPieces ? 2u : 0u)) state.SkipWithError("the presses did not select as planned");
  return run;
}

// Both fingers move a few pixels, back and forth.
void MoveFingers(Run& run, int frame) {
  float dx = (frame & 1) ? -4.0f : 4.0f;
  for (int f = 0; f < 2; ++f) {
    run.fingers[f].x += dx;
    run.fingers[f].y += dx * 0.5f;
    run.router.Feed(1, f, run.fingers[f]);
  }
}

void Frame(benchmark::State& state, bool onPieces) {
  Run run = Start(state, onPieces);
  int frame = 0;
  for (auto _ : state) {
    MoveFingers(run, frame++);
    run.engine.Tick();
  }
  Engine::Shutdown();
}

void BM_FrameTwoFingersDraggingAmong200Selectables(benchmark::State& state) { Frame(state, true); }
BENCHMARK(BM_FrameTwoFingersDraggingAmong200Selectables)->Unit(benchmark::kMicrosecond);

void BM_FrameTwoFingersMovingOverEmptySpace(benchmark::State& state) { Frame(state, false); }
BENCHMARK(BM_FrameTwoFingersMovingOverEmptySpace)->Unit(benchmark::kMicrosecond);

// The input step alone: pointer routing of the two moving fingers, then the selection's step;
// `Timed` measures the selection's step by itself (finger-ups checked, 200 drags walked, two
// held objects moved), timed around the call.
enum class Step { Routing, RoutingAndSelection, Timed };

void InputStep(benchmark::State& state, Step step) {
  Run run = Start(state, true);
  auto& selection = TouchSelectionSystem::Current();
  int frame = 0;
  for (auto _ : state) {
    MoveFingers(run, frame++);
    run.router.OnInput();
    if (step == Step::Routing) continue;
    auto begin = std::chrono::steady_clock::now();
    selection.OnAfterInput();
    if (step == Step::Timed)
      state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
  }
  Engine::Shutdown();
}

void BM_RoutingAndDragStepTwoHeldAmong200(benchmark::State& state) { InputStep(state, Step::RoutingAndSelection); }
BENCHMARK(BM_RoutingAndDragStepTwoHeldAmong200)->Unit(benchmark::kMicrosecond);

void BM_RoutingStepTwoFingersMoving(benchmark::State& state) { InputStep(state, Step::Routing); }
BENCHMARK(BM_RoutingStepTwoFingersMoving)->Unit(benchmark::kMicrosecond);

void BM_SelectionStepTwoHeldAmong200(benchmark::State& state) { InputStep(state, Step::Timed); }
BENCHMARK(BM_SelectionStepTwoHeldAmong200)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
