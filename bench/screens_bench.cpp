// Screens: a money event on the game panel (counter tween and feedback triggers), one
// level-end popup cycle (variant instantiated, its animation played, closed and destroyed),
// and a tutorial-hand movement replaced while it loops.
#include <any>

#include <benchmark/benchmark.h>

#include "game/framework/managers/ScreenCalls.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "tests/game/ui/ScreensFixture.h"
#include "tests/support/RaiseEvent.h"

namespace {

using namespace MiniGameSystem;

// Times three screen interactions against a UI manager wired as the game calls it. ScreensRun is
// the shared setup: it starts the engine, builds the screens, binds the ScreenCalls functions to
// the manager and then initialises it, and its destructor undoes this. Each benchmark keeps one
// ScreensRun for all its iterations and advances the engine inside the timed loop, so the frames
// are part of the result.
struct ScreensRun : screentest::ScreenScene {
  ScreensRun() {
    engine::Engine::Create();
    engine::Debug::SetStderrLevel(engine::LogType::Error);
    BuildScreens(nullptr);
    Managers::ScreenCalls::Bindings b;
    b.ChangeToPopup = [this](UI::PopupTypes p, const std::any& a) { manager->ChangeToPopup(p, a); };
    b.CloseCurrentPopup = [this](std::function<void()> done) { manager->CloseCurrentPopup(std::move(done)); };
    b.OpenOverlay = [this](UI::OverlayTypes o) { manager->OpenOverlay(o); };
    b.CloseOverlay = [this](UI::OverlayTypes o) { manager->CloseOverlay(o); };
    b.ShowTransition = [this](UI::TransitionParticleTypes t) { manager->ShowTransition(t); };
    // Bound before Initialize, so a screen call made while the manager initialises already reaches
    // it.
    Managers::ScreenCalls::Bind(std::move(b));
    manager->Initialize();
  }
  ~ScreensRun() {
    // The bound lambdas capture this object's address, so they must be gone before it is.
    Managers::ScreenCalls::Unbind();
    Managers::UIManager::ResetRecords();
    engine::Engine::Shutdown();
  }
};

void BM_GamePanelMoneyEvent(benchmark::State& state) {
  ScreensRun run;
  const GameData::FeedbackTypeList kinds{GameData::FeedbackType::ImageParticleFeedback, GameData::FeedbackType::TextFeedback};
  for (auto _ : state) {
    testsupport::RaiseEvent(Managers::LevelManager::Scored, 5, kinds);
    // Only one frame follows each event, so effects that last longer are still under way when the
    // next event arrives.
    engine::Engine::Instance().Frames(1);
  }
}
BENCHMARK(BM_GamePanelMoneyEvent);

void BM_LevelCompletePopupCycle(benchmark::State& state) {
  ScreensRun run;
  // std::any gives a value back only as its exact type, so the element types and their order must
  // match what the popup reads.
  const Managers::LevelEndParameters parameters{std::any(true), std::any(false), std::any(GameData::AttributeLevels()),
                                                std::any(0), std::any(GameData::FeedbackTypeList{})};
  for (auto _ : state) {
    run.manager->ChangeToPopup(UI::PopupTypes::LevelCompletePopup, std::any(parameters));
    // The popup has to close by itself; the limit of 120 frames ends the wait if it stays open.
    int frames = 0;
    while (run.levelEnd->IsOpen() && frames++ < 120) engine::Engine::Instance().Frames(1);
  }
}
BENCHMARK(BM_LevelCompletePopupCycle);

void BM_TutorialHandReplacedWhileLooping(benchmark::State& state) {
  ScreensRun run;
  auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
  run.hand->Open();
  const Managers::TutorialManager::HandMovementData data(camera, Managers::TutorialManager::HandActionTypes::Drag,
                                                         {-1, 0, 10}, {1, 0, 10},
                                                         Managers::TutorialManager::LoopTypes::PingPong, 1);
  for (auto _ : state) {
    // The movement loops, so from the second iteration on each call finds the previous one still
    // running and has to replace it.
    run.hand->DoHandMovement(data);
    engine::Engine::Instance().Frames(1);
  }
}
BENCHMARK(BM_TutorialHandReplacedWhileLooping);

}  // namespace
