// Framework helpers: popup switching through the screen manager, haptics requests against the
// priority window, the tracked-finger dispatch and line smoothing.
#include <any>
#include <vector>

#include <benchmark/benchmark.h>

#include "game/framework/gamedata/GameDataManager.h"
#include "game/framework/input/GenericInputHandler.h"
#include "game/framework/managers/UIManager.h"
#include "game/framework/managers/VibrationManager.h"
#include "game/framework/widgets/LineSmoother.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Haptics.h"
#include "platform/engine/Log.h"

namespace {

using namespace MiniGameSystem;

// Four unrelated cases each drive one framework helper directly, without a running game around it.
// Those that need objects or components hold an engine for the length of the function, build what
// they need, and then call the helper in the loop; line smoothing works on plain points and needs
// no engine. The popup's hooks are empty, so a switch costs only what the manager and the base
// class do.
class BenchPopup : public UI::PopupUI {
 protected:
  void OnBeforeOpen(const std::any&) override {}
  void OnAfterOpen(const std::any&) override {}
  void OnBeforeClose() override {}
  void OnAfterClose() override {}
};

// Declare it first in a case: locals are destroyed in reverse order, so the engine then outlives
// everything declared after it.
struct EngineRun {
  EngineRun() { engine::Engine::Create(); }
  ~EngineRun() { engine::Engine::Shutdown(); }
};

void BM_ChangeToPopupAlternating(benchmark::State& state) {
  EngineRun run;
  auto* root = engine::GameObject::Create("UIManager");
  auto* manager = root->AddComponent<Managers::UIManager>();
  for (int i = 0; i < 6; ++i) {
    auto* popup = engine::GameObject::Create("Popup", root->transform())->AddComponent<BenchPopup>();
    // The six types, 0 to 5, are set before Initialize so that they are in place when the manager
    // starts.
    popup->_type = static_cast<UI::PopupTypes>(i);
  }
  engine::Debug::SetStderrEnabled(false);  // no panel is authored here
  manager->Initialize();
  int i = 0;
  for (auto _ : state) {
    // The type runs from 0 to 5 and wraps, so consecutive iterations ask for different popups.
    manager->ChangeToPopup(static_cast<UI::PopupTypes>(i++ % 6), i);
    benchmark::DoNotOptimize(Managers::UIManager::ActivePopupType());
  }
}
BENCHMARK(BM_ChangeToPopupAlternating);

// Requests 1 ms apart: one in 200 opens a window and plays, the rest are dropped by it.
void BM_HapticsRequestsInsideTheWindow(benchmark::State& state) {
  EngineRun run;
  engine::GameObject::Create("GameDataManager")->AddComponent<GameData::GameDataManager>()->Initialize();
  double now = 0;
  // Both clock functions read the same local, so stepping it moves them together and the result
  // does not depend on how long an iteration really takes.
  Managers::VibrationManager::SetClock({[&now] { return now; }, [&now] { return now; }});
  for (auto _ : state) {
    Managers::VibrationManager::Vibrate(engine::HapticTypes::LightImpact);
    now += 0.001;
  }
  // The recorded calls are counted before Reset, so the counter covers the whole run.
  state.counters["played"] = static_cast<double>(engine::Haptics::calls().size());
  engine::Haptics::Reset();
}
BENCHMARK(BM_HapticsRequestsInsideTheWindow);

// It adds nothing to the base; the counting is done by the listener attached to OnDrag in the case
// below.
class CountingHandler : public Input::GenericInputHandler {};

void BM_TrackedFingerDispatch(benchmark::State& state) {
  EngineRun run;
  auto* handler = engine::GameObject::Create("Area")->AddComponent<CountingHandler>();
  handler->_multiTouchEnabled = true;
  engine::Engine::Instance().Frames(1);
  long drags = 0;
  handler->OnDrag.Subscribe([&drags](const Input::PointerData&) { ++drags; });
  auto* receiver = handler->inputEventHandler.Get();
  engine::PointerEventData a, b;
  a.pointerId = 0;
  b.pointerId = 1;
  for (auto _ : state) {
    // Finger 1 drags once while finger 0 is down and once after it has lifted, which covers
    // dispatch before and after the set of fingers changes. Both are up at the end, so the next
    // iteration starts with none held.
    receiver->OnPointerDown(a);
    receiver->OnPointerDown(b);
    receiver->OnDrag(b);
    receiver->OnPointerUp(a);
    receiver->OnDrag(b);
    receiver->OnPointerUp(b);
  }
  benchmark::DoNotOptimize(drags);
}
BENCHMARK(BM_TrackedFingerDispatch);

void BM_SmoothLine(benchmark::State& state) {
  std::vector<engine::Vector3> points;
  // The height repeats 0, 1, 2, which gives the line corners to smooth; a straight row would not.
  for (int i = 0; i < state.range(0); ++i)
    points.emplace_back(static_cast<float>(i), static_cast<float>(i % 3), 0.0f);
  for (auto _ : state) benchmark::DoNotOptimize(Widgets::LineSmoother::SmoothLine(points, 0.1f));
  // Items are input points, so the runs of 100 and 1000 can be compared per point.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SmoothLine)->Arg(100)->Arg(1000);

}  // namespace
