// Pointer routing cost: one press that falls through 500 screen elements to one of 500
// colliders.
#include <benchmark/benchmark.h>

#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/input/PointerHandlers.h"
#include "platform/engine/input/PointerRouter.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace {

using namespace engine;

// Times pointer routing in a scene where the pressed point lies beside 500 images and in front of
// a wall of boxes. One benchmark asks the router only for what lies under the point; the other
// feeds a press and a release and has the router process each. Both build the scene and run two
// frames before they fetch the router. Counter implements the two pointer interfaces, so the boxes
// have handlers for the routed events.
class Counter : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  int presses = 0;
  void OnPointerDown(const PointerEventData&) override { ++presses; }
  void OnPointerUp(const PointerEventData&) override {}
};

// 500 images in 10 panels on the left half; 500 boxes in a 25 x 20 wall in front of the camera.
void BuildScene() {
  auto* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  for (int p = 0; p < 10; ++p) {
    auto* panel = GameObject::Create("Panel", canvas->transform());
    panel->AddComponent<RectTransform>()->Stretch();
    for (int i = 0; i < 50; ++i) {
      auto* go = GameObject::Create("Image", panel->transform());
      auto* rt = go->AddComponent<RectTransform>();
      rt->SetAnchors(Vector2(0.0f), Vector2(0.0f));
      rt->SetPivot(Vector2(0.0f));
      // Five columns, and rows counted from p * 5: image 7 of panel 1 is in column 2, row 6, at
      // (160, 180). The last column ends at 320 + 70 = 390, left of the pressed x of 800.
      rt->SetAnchoredPosition({static_cast<float>(i % 5) * 80.0f, static_cast<float>(p * 5 + i / 5) * 30.0f});
      rt->SetSizeDelta({70, 25});
      go->AddComponent<Image>();
    }
  }
  auto* cam = GameObject::Create("Camera");
  cam->AddComponent<Camera>();
  cam->AddComponent<PhysicsRaycaster>();
  for (int i = 0; i < 500; ++i) {
    auto* box = GameObject::Create("Box");
    // Centres run from -6 to 6 across and -5 to 4.5 up. With a size of 0.4 on a 0.5 pitch, gaps of
    // 0.1 remain between boxes.
    box->transform()->SetPosition({static_cast<float>(i % 25 - 12) * 0.5f, static_cast<float>(i / 25 - 10) * 0.5f, 10});
    box->AddComponent<BoxCollider>()->SetSize(Vector3(0.4f));
    box->AddComponent<Counter>();
  }
}

void BM_RaycastThrough500ElementsTo500Colliders(benchmark::State& state) {
  Debug::SetStderrEnabled(false);
  auto& eng = Engine::Create();
  BuildScene();
  eng.Frames(2);
  auto& router = *PointerRouter::Get();
  const Vector2 point{800, 960};
  // Checked before timing, because a point that hits nothing would measure a different path; after
  // SkipWithError the loop runs no iterations.
  if (!router.Raycast(point).isValid()) state.SkipWithError("the press hits nothing");
  for (auto _ : state) benchmark::DoNotOptimize(router.Raycast(point));
  Engine::Shutdown();
}
BENCHMARK(BM_RaycastThrough500ElementsTo500Colliders)->Unit(benchmark::kMicrosecond);

void BM_PressAndReleaseRouted(benchmark::State& state) {
  Debug::SetStderrEnabled(false);
  auto& eng = Engine::Create();
  BuildScene();
  eng.Frames(2);
  auto& router = *PointerRouter::Get();
  for (auto _ : state) {
    router.Feed(0, 0, {800, 960});
    // Press and release each get their own input pass, so one iteration covers two calls of
    // OnInput.
    router.OnInput();
    router.Feed(2, 0, {});
    router.OnInput();
  }
  Engine::Shutdown();
}
BENCHMARK(BM_PressAndReleaseRouted)->Unit(benchmark::kMicrosecond);

}  // namespace
