// Log hooks on the logging thread and on the main thread.
#include <thread>

#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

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
  worker.join();
  EXPECT_TRUE(log.Contains("from worker"));  // the memory sink is a threaded hook
  EXPECT_TRUE(mainSeen.empty());
  Debug::Log("on main");
  EXPECT_EQ(mainSeen, std::vector<std::string>{"on main"});
  Frames(1);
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
    Debug::Log("inside hook");
    throw std::runtime_error("hook failed");
  });
  Debug::Log("outer");
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(log.Contains("outer"));
  Debug::RemoveHook(id);
}

TEST_F(LogTest, LevelsAreClassified) {
  ExpectErrors();
  Debug::Log("a");
  Debug::LogWarning("b");
  Debug::LogError("c");
  Debug::LogException(std::runtime_error("d"));
  auto errors = log.Errors();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].type, LogType::Error);
  EXPECT_EQ(errors[1].type, LogType::Exception);
}

}  // namespace
