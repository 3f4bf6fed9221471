// The on-screen keyboard: building and initialising the authored keyboard, a layout change
// (every character key relabelled), placing the expected-letter hint (every touch area put
// back, one lifted), and one key tapped through the touch script and the routing, frames
// included.
#include <benchmark/benchmark.h>

#include "game/ui/keyboard/KeyFunction.h"
#include "game/ui/keyboard/KeyboardFunction.h"
#include "game/ui/keyboard/KeyboardTemplate.h"
#include "platform/engine/Application.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/input/TouchScript.h"
#include "tests/support/UiScene.h"

namespace {

using namespace MiniGameSystem::UI::KeyboardUI;

// A run object brings up the engine, a canvas and the registered keyboard template, and its Build
// makes an initialised keyboard under that canvas. The first case builds and destroys a keyboard
// in each iteration; the others keep one and act on it repeatedly. Layout and hint are changed by
// direct calls that alternate between two values, so each request differs from the one before,
// while the tap goes in as touch input and needs frames to arrive.
struct KeyboardRun {
  KeyboardRun() {
    engine::Engine::Create();
    engine::Debug::SetStderrLevel(engine::LogType::Error);
    engine::Application::SetMultiTouchEnabled(true);
    canvas = testsupport::MakeCanvas();
    // The template must be registered before Build, which looks it up by address.
    KeyboardTemplate::Register();
  }
  ~KeyboardRun() { engine::Engine::Shutdown(); }
  KeyboardFunction* Build() {
    auto* root = engine::Assets::InstantiateAddress(KeyboardTemplate::Address, canvas->transform());
    auto* keyboard = root->GetComponent<KeyboardFunction>();
    keyboard->Initialize();
    return keyboard;
  }
  // Filled in the constructor's body, after the engine exists; it is a plain pointer and is not
  // deleted here.
  engine::GameObject* canvas = nullptr;
};

void BM_KeyboardBuildAndInitialize(benchmark::State& state) {
  KeyboardRun run;
  for (auto _ : state) {
    KeyboardFunction* keyboard = run.Build();
    benchmark::DoNotOptimize(keyboard);
    // No frame runs in this loop, so the keyboard is destroyed at once instead of being left for a
    // frame to collect. The teardown is part of the measured time.
    engine::DestroyImmediate(keyboard->gameObject());
  }
}
BENCHMARK(BM_KeyboardBuildAndInitialize);

void BM_KeyboardLayoutChange(benchmark::State& state) {
  KeyboardRun run;
  KeyboardFunction* keyboard = run.Build();
  bool numbers = false;
  for (auto _ : state) {
    numbers = !numbers;
    keyboard->setLayout(numbers ? KeyboardFunction::KeyboardLayout::Numbers : KeyboardFunction::KeyboardLayout::Characters);
  }
}
BENCHMARK(BM_KeyboardLayoutChange);

void BM_KeyboardHintPlacement(benchmark::State& state) {
  KeyboardRun run;
  KeyboardFunction* keyboard = run.Build();
  keyboard->ExpectNewLetter("e");
  engine::Engine::Instance().Frames(1);  // the first hint waits for the end of the frame
  bool hinted = false;
  for (auto _ : state) {
    hinted = !hinted;
    // The hint already stands on "e", so the first measured call moves it to "s", the second back
    // to "e", and so on.
    keyboard->ExpectNewLetter(hinted ? "s" : "e");
  }
}
BENCHMARK(BM_KeyboardHintPlacement);

void BM_KeyboardKeyTap(benchmark::State& state) {
  KeyboardRun run;
  KeyboardFunction* keyboard = run.Build();
  int typed = 0;
  keyboard->onKeyPressEvent.Subscribe([&](const std::string&) { ++typed; });
  engine::Engine::Instance().Frames(1);
  // The point is taken after a frame has run and is reused for every tap. Index 12 needs at least
  // 13 normal keys.
  const auto at = keyboard->NormalKeys()[12]->GetInputAreaTransform()->ScreenRect().center();
  for (auto _ : state) {
    engine::TouchScript::Get().Tap(at);
    engine::Engine::Instance().Frames(2);
  }
  // Compared with the iteration count, this shows whether the taps really reached the key.
  state.counters["typed"] = typed;
}
BENCHMARK(BM_KeyboardKeyTap);

}  // namespace
