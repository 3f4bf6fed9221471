// Log hooks on the logging thread and on the main thread.
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Registers lambdas as log hooks, logs from the main thread and from workers, and checks which
// hooks ran, when and how often. Threaded hooks run within the logging call; main-thread hooks run
// at once for a call on the main thread and in the next frame for entries from elsewhere. The
// lambdas capture locals by reference, so each such hook has to be removed before those locals go
// out of scope. The fixture's log serves as a second record beside the hook under test.
class LogTest : public testsupport::EngineFixture {};

TEST_F(LogTest, OffMainThreadEntriesReachThreadedHooksAtOnceAndMainThreadHooksNextFrame) {
  std::vector<std::string> mainSeen;
  std::thread::id mainId = std::this_thread::get_id();
  bool mainHookOnMain = true;
  auto id = Debug::AddMainThreadHook([&](const LogEntry& e) {
    mainSeen.push_back(e.message);
    mainHookOnMain = mainHookOnMain && std::this_thread::get_id() == mainId;
  });
  std::thread worker([] { Debug::LogWarning("from worker"); });
  // Joined before any frame runs, so an empty mainSeen means that the entry is waiting, not that
  // the worker has yet to log it.
  worker.join();
  EXPECT_TRUE(log.Contains("from worker"));  // the memory sink is a threaded hook
  EXPECT_TRUE(mainSeen.empty());
  Debug::Log("on main");
  EXPECT_EQ(mainSeen, std::vector<std::string>{"on main"});
  Frames(1);
  // The worker logged first but comes second, because its entry waited for the frame while "on
  // main" was delivered directly.
  EXPECT_EQ(mainSeen, (std::vector<std::string>{"on main", "from worker"}));
  EXPECT_TRUE(mainHookOnMain);
  Debug::RemoveHook(id);
  Debug::Log("after removal");
  EXPECT_EQ(mainSeen.size(), 2u);
}

TEST_F(LogTest, HookThatLogsOrThrowsDoesNotReenterOrBreakLogging) {
  int calls = 0;
  auto id = Debug::AddThreadedHook([&](const LogEntry&) {
    ++calls;
    // This nested call does not run the hook again, or calls would pass 1. The exception below
    // does not reach the caller of Debug::Log either, which would end the test.
    Debug::Log("inside hook");
    throw std::runtime_error("hook failed");
  });
  Debug::Log("outer");
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(log.Contains("outer"));
  Debug::RemoveHook(id);
}

// A thread keeps the hook lists it loaded last: a removal or an addition made elsewhere must
// still reach its next call.
TEST_F(LogTest, ALaterCallOnAnyThreadSeesHooksAddedAndRemovedElsewhere) {
  std::atomic<int> first{0}, second{0};
  auto firstId = Debug::AddThreadedHook([&](const LogEntry&) { ++first; });
  // Handshake between the threads: the worker sets 1 after its first line, the main thread sets 2
  // after swapping the hooks. "two" is therefore logged only once the swap is complete.
  std::atomic<int> step{0};
  std::thread worker([&] {
    Debug::Log("one");  // loads the lists with the first hook
    step = 1;
    while (step != 2) std::this_thread::yield();
    Debug::Log("two");
  });
  while (step != 1) std::this_thread::yield();
  Debug::RemoveHook(firstId);
  auto secondId = Debug::AddThreadedHook([&](const LogEntry&) { ++second; });
  step = 2;
  worker.join();
  // The first hook saw only "one" and the second only "two".
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  Debug::RemoveHook(secondId);
  Debug::Log("three");
  EXPECT_EQ(second, 1);
}

TEST_F(LogTest, AHookPresentThroughoutSeesEveryLineWhileOthersComeAndGo) {
  constexpr int kThreads = 8, kLines = 2000;
  std::atomic<int> seen{0};
  auto id = Debug::AddThreadedHook([&](const LogEntry& e) {
    // Counts only the loggers' own text, so an unrelated entry cannot upset the exact total.
    if (e.message == "line") ++seen;
  });
  std::atomic<bool> stop{false};
  std::thread churn([&] {
    while (!stop) Debug::RemoveHook(Debug::AddThreadedHook([](const LogEntry&) {}));
  });
  std::vector<std::thread> loggers;
  for (int t = 0; t < kThreads; ++t)
    loggers.emplace_back([] {
      for (int i = 0; i < kLines; ++i) Debug::Log("line");
    });
  for (auto& t : loggers) t.join();
  // Set only after the loggers have finished, so the hook list keeps changing for as long as lines
  // are being written.
  stop = true;
  churn.join();
  EXPECT_EQ(seen, kThreads * kLines);
  Debug::RemoveHook(id);
}

TEST_F(LogTest, AHookMayRemoveItselfWhileItRuns) {
  int calls = 0;
  LogHookId id = 0;
  // The lambda reads id by reference because its value exists only once AddThreadedHook has
  // returned. Nothing is logged in between, so the hook removes the right id.
  id = Debug::AddThreadedHook([&](const LogEntry&) {
    ++calls;
    Debug::RemoveHook(id);
  });
  Debug::Log("first");
  Debug::Log("second");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(log.Count("second"), 1u);
}

TEST_F(LogTest, LevelsAreClassified) {
  ExpectErrors();
  Debug::Log("a");
  Debug::LogWarning("b");
  Debug::LogError("c");
  Debug::LogException(std::runtime_error("d"));
  auto errors = log.Errors();
  // Of the four calls only the last two count as errors. The assertion stops the test before a
  // shorter list is indexed.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].type, LogType::Error);
  EXPECT_EQ(errors[1].type, LogType::Exception);
}

}  // namespace
