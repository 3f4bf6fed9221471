// The hand-over of work to the main thread: nothing is drained before the gate allows, then
// actions run in queue order; the one-shot pump starts one routine per wake and the looped
// pump runs its routine again each time its condition holds.
#include "tests/tools/console/ConsoleFixture.h"
#include "tools/console/viewelements/InGameConsoleCommandsPanel.h"

namespace consoletest {
namespace {

using igc::InGameConsole;
using igc::InGameConsoleViewManager;

engine::Routine Noted(testsupport::Journal* journal, std::string name) {
  journal->Add(name + " begins");
  co_await engine::Wait::NextFrame();
  journal->Add(name + " ends");
}

TEST_F(ConsoleFixture, NothingIsDrainedBeforeTheGateAllowsThenQueueOrderWithInitAfterTheEarlierNotices) {
  ListIds({kTesterId});
  HoldAnswer();
  engine::ScopedConnections c;
  c += InGameConsole::LogCountChanged.Subscribe(
      [this] { journal.Add("count, init " + std::to_string(InGameConsoleViewManager::InitCount())); });
  InGameConsole::InGameConsoleInit();
  Frames(2);
  engine::Debug::Log("early");
  Settle();
  InGameConsole::RunOnMainThread([this] { journal.Add("action, init " + std::to_string(InGameConsoleViewManager::InitCount())); });
  Frames(10);
  EXPECT_TRUE(journal.entries().empty());
  EXPECT_EQ(InGameConsole::MainThreadActionCount(), 2u);  // one count notice (coalesced) and the action

  Answer(kTesterId);
  Frames(4);
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"count, init 0", "action, init 0"}));
  EXPECT_EQ(InGameConsoleViewManager::InitCount(), 1);
  // Once allowed, every append has its own notice.
  journal.Clear();
  engine::Debug::Log("a");
  engine::Debug::Log("b");
  Settle();
  Frames(3);
  EXPECT_EQ(journal.Count("count, init 1"), 3u);
}

TEST_F(ConsoleFixture, TheOneShotPumpStartsOneRoutinePerWakeAndRunsItToItsEnd) {
  StartAllowed();
  // The view's set-up hands the commands' row builder to this pump from a worker: it runs first,
  // to its end, so that the pump is idle.
  ASSERT_TRUE(WaitFor([this] {
    Frames(1);
    return igc::ViewElements::InGameConsoleCommandsPanel::RowBuilderRuns() > 0 &&
           InGameConsoleViewManager::PendingRoutines() == 0;
  }));
  Frames(200);
  journal.Clear();
  for (const char* name : {"first", "second"})
    InGameConsole::RunRoutineOnMainThread([this, name = std::string(name)] { return Noted(&journal, name); });
  EXPECT_EQ(InGameConsoleViewManager::PendingRoutines(), 2u);
  Frames(1);
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"first begins"}));
  Frames(1);
  EXPECT_TRUE(journal.InOrder({"first begins", "second begins"}));
  Frames(3);
  EXPECT_EQ(journal.Count("first ends"), 1u);
  EXPECT_EQ(journal.Count("second ends"), 1u);
  EXPECT_EQ(InGameConsoleViewManager::PendingRoutines(), 0u);
}

TEST_F(ConsoleFixture, TheLoopedPumpRunsAFreshRoutineEachTimeTheConditionHolds) {
  StartAllowed();
  bool ready = false;
  int made = 0;
  InGameConsoleViewManager::StartLoopedRoutineOnMain([&ready] { return ready; },
                                                     [this, &made, &ready] {
                                                       ready = false;
                                                       return Noted(&journal, "run " + std::to_string(++made));
                                                     });
  Frames(5);
  EXPECT_EQ(made, 0);
  ready = true;
  Frames(3);
  EXPECT_EQ(made, 1);
  Frames(5);
  EXPECT_EQ(made, 1);
  ready = true;
  Frames(4);
  EXPECT_EQ(made, 2);
  EXPECT_TRUE(journal.InOrder({"run 1 begins", "run 1 ends", "run 2 begins", "run 2 ends"}));
}

TEST_F(ConsoleFixture, TheHostIsOnePersistentObject) {
  StartAllowed();
  auto* view = InGameConsoleViewManager::Instance();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->gameObject()->name, InGameConsoleViewManager::kObjectName);
  InGameConsoleViewManager::StartRoutineOnMain([this] { return Noted(&journal, "x"); });
  EXPECT_EQ(InGameConsoleViewManager::Instance(), view);
}

// Loggers can queue notices faster than their handlers run: the frame still ends.
TEST_F(ConsoleFixture, WhatIsQueuedWhileTheDrainRunsWaitsForALaterFrame) {
  StartAllowed();
  struct Requeue {
    int runs = 0;
    void operator()(const std::shared_ptr<Requeue>& self) {
      ++runs;
      InGameConsole::RunOnMainThread([self] { (*self)(self); });
    }
  };
  auto action = std::make_shared<Requeue>();
  InGameConsole::RunOnMainThread([action] { (*action)(action); });
  Frames(6);
  EXPECT_GE(action->runs, 2);
  EXPECT_LE(action->runs, 6);
  EXPECT_EQ(InGameConsole::MainThreadActionCount(), 1u);
}

}  // namespace
}  // namespace consoletest
