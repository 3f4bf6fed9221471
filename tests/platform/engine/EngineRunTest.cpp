// Engine lifetime, bootstrap stages, posted work, background notifications and transforms.
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Bootstrap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// These tests stop, restart and reconfigure the engine itself, using the fixture's options and
// Restart. Time is simulated in fixed frames, so frame counts translate directly into expected
// times.
class EngineRunTest : public testsupport::EngineFixture {};

TEST_F(EngineRunTest, BootstrapRunsEachStagesRegistrationsOnceInTheListedOrder) {
  Bootstrap boot;
  // The stages are registered out of order on purpose. They run by stage, and within a stage in
  // the order they were added, so Runtime comes before Ads although Bus and Reset overtake both.
  boot.Add(StartupStage::BeforeSceneLoad, "Runtime", [&] { journal.Add("Runtime"); })
      .Add(StartupStage::AfterAssembliesLoaded, "Bus", [&] { journal.Add("Bus"); })
      .Add(StartupStage::BeforeSceneLoad, "Ads", [&] { journal.Add("Ads"); })
      .Add(StartupStage::SubsystemRegistration, "Reset", [&] { journal.Add("Reset"); })
      .Add(StartupStage::AfterSceneLoad, "Console", [&] { throw std::runtime_error("console failed"); })
      .Add(StartupStage::AfterSceneLoad, "Touch", [&] { journal.Add("Touch"); });
  ExpectErrors();
  boot.RunThrough(StartupStage::BeforeSceneLoad);
  // This stage has already run, so calling it again must add nothing to the journal.
  boot.Run(StartupStage::BeforeSceneLoad);
  EXPECT_EQ(journal.Joined(), "Reset, Bus, Runtime, Ads");
  // Starts again from the earliest stage, but only registrations that have not run yet are called.
  // The exception from Console becomes a logged error and does not leave this call, so Touch still
  // runs.
  boot.RunThrough(StartupStage::AfterSceneLoad);
  EXPECT_EQ(journal.Joined(), "Reset, Bus, Runtime, Ads, Touch");  // a failing one does not stop the stage
  EXPECT_TRUE(log.ContainsError("console failed"));
}

TEST_F(EngineRunTest, ShutdownThenCreateStartsACleanRunAndOldRefsTestFalse) {
  auto* go = GameObject::Create("old");
  // The Ref outlives the engine that owned its object. It has to test false after the restart,
  // where a raw pointer would dangle.
  Ref<GameObject> ref(go);
  Frames(5);
  Time::SetTimeScale(0.5f);
  Restart();
  EXPECT_FALSE(ref);
  EXPECT_EQ(Time::frameCount(), 0u);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(Engine().scene().objectCount(), 0u);
  EXPECT_EQ(GameObject::Find("old"), nullptr);
  Frames(1);
  EXPECT_EQ(Time::frameCount(), 1u);
}

TEST_F(EngineRunTest, WorkPostedFromAnotherThreadRunsOnTheNextFrameAndIsRefusedAfterShutdown) {
  // Written on the worker thread, hence atomic. The two plain variables below are written only by
  // the posted work, which runs on the thread that reads them.
  std::atomic<bool> posted{false};
  bool ran = false;
  std::thread::id ranOn;
  WorkerThreads::Start([&] {
    posted = MainThread::Post([&] {
      ran = true;
      ranOn = std::this_thread::get_id();
    });
  });
  WorkerThreads::JoinAll();
  EXPECT_TRUE(posted);
  // The worker has been joined, so the work is surely queued by now, yet nothing runs it before a
  // frame does.
  EXPECT_FALSE(ran);
  Frames(1);
  EXPECT_TRUE(ran);
  EXPECT_EQ(ranOn, std::this_thread::get_id());

  auto* owner = GameObject::Create("owner");
  bool ownedRan = false;
  // Work posted with an owner is dropped if the owner is destroyed before the frame that would run
  // it.
  MainThread::Post([&] { ownedRan = true; }, owner);
  DestroyImmediate(owner);
  Frames(1);
  EXPECT_FALSE(ownedRan);

  Engine::Shutdown();
  EXPECT_FALSE(MainThread::Post([] {}));
  // Leaves a running engine behind for whatever follows the test body.
  engine::Engine::Create(options);
}

TEST_F(EngineRunTest, BackgroundSendsFocusAndPauseInOrderWhileGameTimeStandsStill) {
  struct Listener : Behaviour {
    testsupport::Journal* j = nullptr;
    void OnApplicationFocus(bool f) override { j->Add(f ? "focus" : "unfocus"); }
    void OnApplicationPause(bool p) override { j->Add(p ? "pause" : "unpause"); }
    void OnApplicationQuit() override { j->Add("quit"); }
  };
  auto* l = GameObject::Create("l")->AddComponent<Listener>();
  // The pointer starts null and every callback uses it, so it is set before any frame or
  // notification.
  l->j = &journal;
  Frames(1);
  double gameTime = Time::time();
  Application::SimulateBackground(30);
  EXPECT_EQ(Time::time(), gameTime);
  // The quit notification is sent within this call: no frame runs before the journal is read.
  Application::Quit();
  EXPECT_EQ(journal.Joined(), "unfocus, pause, unpause, focus, quit");
  EXPECT_TRUE(Application::isQuitting());
}

TEST_F(EngineRunTest, RealDeltaIsCappedAndFixedStepsAreLimitedPerFrame) {
  Engine::Shutdown();
  // Options are read when an engine is created, so the running one is shut down before this change
  // and a new one made after it.
  options.simulatedFrameSeconds = 2.0;  // a frame that took far too long
  engine::Engine::Create(options);
  struct Fixed : Behaviour {
    int n = 0;
    void FixedUpdate() override { ++n; }
  };
  auto* f = GameObject::Create("f")->AddComponent<Fixed>();
  Frames(2);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), Time::kMaxDelta);
  // At most 8 steps in each of two frames gives 16, so this bound and the next one together pin
  // the count.
  EXPECT_LE(f->n, 2 * Time::kMaxFixedStepsPerFrame);
  EXPECT_GE(f->n, 16);  // 1/3 s holds 16 steps of 0.02 s, of which at most 8 run a frame
  // Real time is not capped: two frames of 2 s count as about 4 s, while the delta seen by game
  // code stays at its limit.
  EXPECT_GT(Time::realtimeSinceStartup(), 3.9);
}

TEST_F(EngineRunTest, TimeScaleZeroStopsGameTimeButNotUnscaledTime) {
  Time::SetTimeScale(0.0f);
  Frames(60);
  EXPECT_EQ(Time::time(), 0.0);
  // Sixty simulated frames make one second of unscaled time.
  EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-6);
  // A negative scale is clamped to 0, not refused or applied backwards.
  Time::SetTimeScale(-2.0f);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  // The wall clock is simulated too: it moves with the frames, even while the time scale is 0.
  auto start = Time::UtcNow();
  Frames(60);
  EXPECT_NEAR(std::chrono::duration<double>(Time::UtcNow() - start).count(), 1.0, 1e-3);
}

TEST_F(EngineRunTest, SetParentKeepsOrResetsTheWorldPlacement) {
  auto* parent = GameObject::Create("parent");
  parent->transform()->SetPosition({10, 0, 0});
  parent->transform()->SetEulerAngles({0, 90, 0});
  parent->transform()->SetLocalScale({2, 2, 2});
  auto* kept = GameObject::Create("kept");
  kept->transform()->SetPosition({10, 0, 5});
  kept->transform()->SetParent(parent->transform(), true);
  auto p = kept->transform()->position();
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.z, 5, 1e-4);
  auto lp = kept->transform()->localPosition();  // 5 along world z is -2.5 along the parent's x
  EXPECT_NEAR(lp.x, -2.5, 1e-4);
  // The world size is kept although the parent is scaled by 2, so the child's local scale has
  // become one half.
  EXPECT_NEAR(kept->transform()->lossyScale().x, 1.0, 1e-4);

  auto* local = GameObject::Create("local");
  local->transform()->SetPosition({0, 0, 1});
  // With false, the local values are kept and reinterpreted in the parent's space, so the object
  // moves in the world.
  local->transform()->SetParent(parent->transform(), false);
  auto wp = local->transform()->position();  // local (0,0,1) scaled by 2, turned 90 degrees: +2 on x
  EXPECT_NEAR(wp.x, 12, 1e-4);
  EXPECT_NEAR(wp.z, 0, 1e-4);

  EXPECT_EQ(local->transform()->GetSiblingIndex(), 1);
  local->transform()->SetAsFirstSibling();
  EXPECT_EQ(parent->transform()->GetChild(0), local->transform());
  ExpectErrors();
  // The new parent is already a child of this object. The refused call leaves the object a root,
  // as before.
  parent->transform()->SetParent(local->transform());  // a cycle is refused
  EXPECT_EQ(parent->transform()->parent(), nullptr);
}

TEST_F(EngineRunTest, ReparentingUnderAnInactiveParentDisablesAndBackEnables) {
  struct Flag : Behaviour {
    int enables = 0, disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
  };
  auto* inactive = GameObject::Create("inactive");
  inactive->SetActive(false);
  auto* f = GameObject::Create("f")->AddComponent<Flag>();
  f->transform()->SetParent(inactive->transform());
  // Adding the component enabled it once. Moving it under the inactive parent disables it within
  // the call, and moving it back gives the second enable, with no frame in between.
  EXPECT_EQ(f->disables, 1);
  f->transform()->SetParent(nullptr);
  EXPECT_EQ(f->enables, 2);
}

}  // namespace
