// Capture from many threads at once: nothing lost, each thread's order kept, the limit held,
// the stopping exception last, and no thread left behind.
#include <atomic>
#include <chrono>
#include <dirent.h>
#include <map>
#include <thread>

#include "tests/tools/console/ConsoleFixture.h"

namespace consoletest {
namespace {

using igc::InGameConsole;
using igc::InGameConsoleConfig;

constexpr int kThreads = 8;

// Logs `perThread` numbered lines on each of 8 threads. Until `stop`, when given, the lines come
// as a steady stream rather than a storm: every kept line queues a notice that the logs panel
// handles on the main thread at its next frame, and the tests' frames must keep up.
void LogFromThreads(int perThread, std::atomic<bool>* stop = nullptr) {
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([t, perThread, stop] {
      for (int i = 0; i < perThread && !(stop && *stop); ++i) {
        engine::Debug::Log("t" + std::to_string(t) + " " + std::to_string(i));
        if (stop && i % 32 == 31) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    });
  for (auto& t : threads) t.join();
}

// For each thread, the numbers of its lines in list order.
std::map<int, std::vector<int>> ByThread(const std::vector<std::string>& lines) {
  std::map<int, std::vector<int>> out;
  for (const auto& line : lines) {
    if (line.size() < 2 || line[0] != 't') continue;
    const auto space = line.find(' ');
    out[std::stoi(line.substr(1, space - 1))].push_back(std::stoi(line.substr(space + 1)));
  }
  return out;
}

bool Ascending(const std::vector<int>& numbers) { return std::is_sorted(numbers.begin(), numbers.end()); }

int ThreadsOfThisProcess() {
  int n = 0;
  if (DIR* dir = opendir("/proc/self/task")) {
    while (auto* e = readdir(dir))
      if (e->d_name[0] != '.') ++n;
    closedir(dir);
  }
  return n;
}

TEST_F(ConsoleFixture, EveryLineOfEightThreadsIsKeptInEachThreadsOrder) {
  StartAllowed();
  InGameConsoleConfig::SetMaxTrackedLogCount(100000);
  LogFromThreads(5000);
  Settle();
  const auto byThread = ByThread(Conditions());
  ASSERT_EQ(byThread.size(), static_cast<std::size_t>(kThreads));
  for (const auto& [thread, numbers] : byThread) {
    ASSERT_EQ(numbers.size(), 5000u) << "thread " << thread;
    EXPECT_TRUE(Ascending(numbers)) << "thread " << thread;
  }
}

TEST_F(ConsoleFixture, AtTheLimitExactlyThatManyAreKeptAndOnlyShiftsFollow) {
  StartAllowed();
  engine::ScopedConnections c;
  std::vector<char> notices;
  c += InGameConsole::LogCountChanged.Subscribe([&notices] { notices.push_back('c'); });
  c += InGameConsole::LogsShifted.Subscribe([&notices] { notices.push_back('s'); });
  LogFromThreads(1000);
  Settle();
  Frames(3);
  EXPECT_EQ(InGameConsole::LogCount(), 200);
  for (const auto& [thread, numbers] : ByThread(Conditions())) EXPECT_TRUE(Ascending(numbers)) << "thread " << thread;
  ASSERT_EQ(notices.size(), 8001u);  // every line and the marker
  EXPECT_EQ(std::count(notices.begin(), notices.begin() + 200, 'c'), 200);
  EXPECT_EQ(std::count(notices.begin() + 200, notices.end(), 's'), 7801);
}

TEST_F(ConsoleFixture, TheCountNeverExceedsTheLargestLimitWhileTheMainThreadReadsAndConfigures) {
  StartAllowed();
  // A bounded stream: each kept line costs the main thread's frames a notice.
  std::atomic<bool> stop{false}, logged{false};
  std::thread loggers([&stop, &logged] {
    LogFromThreads(2000, &stop);
    logged = true;
  });
  int largest = 200;
  igc::LogEntry entry;
  for (int round = 0; round < 400 || !logged; ++round) {
    const int limit = 1 + (round * 37) % 300;
    largest = std::max(largest, limit);
    InGameConsoleConfig::SetMaxTrackedLogCount(limit);
    InGameConsoleConfig::SetTrackingLogTypes(true, true, round % 2 == 0, true, true);
    for (int i = 0; i < 20; ++i) {
      ASSERT_LE(InGameConsole::LogCount(), largest);
      InGameConsole::TryGetLogItem(InGameConsole::LogCount() - 1, entry);
      InGameConsole::TryGetLogItem(i, entry);
    }
    if (round % 50 == 0) Frames(1);
  }
  stop = true;
  loggers.join();
  EXPECT_LE(InGameConsole::LogCount(), largest);
  auto logs = InGameConsole::Logs();
  ASSERT_TRUE(logs);
  EXPECT_LE(static_cast<int>(logs->size()), largest);
}

TEST_F(ConsoleFixture, AnExceptionAmidEightThreadsIsTheLastEntry) {
  ExpectErrors();
  StartAllowed();
  InGameConsoleConfig::SetMaxTrackedLogCount(100000);
  std::atomic<bool> stop{false};
  std::thread loggers([&stop] { LogFromThreads(1 << 30, &stop); });
  ASSERT_TRUE(WaitFor([] { return InGameConsole::LogCount() > 2000; }));
  engine::Debug::LogException(std::string_view("the crash"));
  ASSERT_TRUE(WaitFor([] { return !InGameConsole::IsAttached(); }));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  stop = true;
  loggers.join();
  ASSERT_TRUE(WaitFor([] { return LastCondition() == "the crash"; }, 5));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(LastCondition(), "the crash");
}

TEST_F(ConsoleFixture, ShutdownWhileLoggingLeavesNoThread) {
  // The thread sanitizer's runtime starts a thread of its own with the first one: start one first.
  std::thread([] {}).join();
  const int before = ThreadsOfThisProcess();
  StartAllowed();
  // The view's set-up scans for commands on a worker of its own, which ends.
  EXPECT_TRUE(WaitFor([before] { return ThreadsOfThisProcess() == before + 1; }));  // the consumer
  std::atomic<bool> stop{false};
  std::thread loggers([&stop] { LogFromThreads(1 << 30, &stop); });
  ASSERT_TRUE(WaitFor([] { return InGameConsole::LogCount() > 100; }));
  InGameConsole::Shutdown();
  stop = true;
  loggers.join();
  EXPECT_EQ(ThreadsOfThisProcess(), before);
  EXPECT_EQ(InGameConsole::LogCount(), 0);
}

}  // namespace
}  // namespace consoletest
