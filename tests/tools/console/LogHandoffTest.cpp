// The hand-off from logging threads to the console's consumer: hand-off order, each thread's
// order, the closing entry, and the consumer's sleep and wake-up.
#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tools/console/LogHandoff.h"

namespace consoletest {
namespace {

using com::Quillop::InGameConsole::LogEntry;
using com::Quillop::InGameConsole::LogHandoff;

LogEntry Line(std::string text) { return {com::Quillop::InGameConsole::ConsoleLogType::Log, std::move(text), {}}; }

// Takes until `count` entries have come (or the hand-off stops).
std::vector<std::string> TakeAll(LogHandoff& handoff, std::size_t count) {
  std::vector<std::string> out;
  std::vector<LogEntry> batch;
  while (out.size() < count && handoff.Take(batch))
    for (auto& e : batch) out.push_back(e.Condition);
  return out;
}

TEST(LogHandoffTest, TakesEveryThreadsLinesInItsOrderBetweenLinesLoggedBeforeAndAfter) {
  constexpr int kThreads = 8, kLines = 5000;
  LogHandoff handoff;
  handoff.Push(Line("before"), false);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&handoff, t] {
      for (int i = 0; i < kLines; ++i) handoff.Push(Line(std::to_string(t) + " " + std::to_string(i)), false);
    });
  for (auto& t : threads) t.join();
  handoff.Push(Line("after"), false);

  const auto lines = TakeAll(handoff, kThreads * kLines + 2);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kThreads * kLines + 2));
  EXPECT_EQ(lines.front(), "before");
  EXPECT_EQ(lines.back(), "after");
  std::map<int, int> next;  // per thread, the number expected next
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    const auto space = lines[i].find(' ');
    const int thread = std::stoi(lines[i].substr(0, space));
    ASSERT_EQ(std::stoi(lines[i].substr(space + 1)), next[thread]++) << "thread " << thread;
  }
}

TEST(LogHandoffTest, NothingHandedOffAfterTheClosingEntryIsTaken) {
  LogHandoff handoff;
  std::atomic<bool> stop{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      while (!stop) handoff.Push(Line("busy"), false);
    });
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  handoff.Push(Line("closing"), true);
  handoff.Push(Line("after closing"), false);
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  stop = true;
  for (auto& t : threads) t.join();
  handoff.Stop();

  std::vector<std::string> lines;
  std::vector<LogEntry> batch;
  while (handoff.Take(batch))
    for (auto& e : batch) lines.push_back(e.Condition);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "closing");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "closing"), 1);
}

TEST(LogHandoffTest, ASleepingConsumerWakesForALineAndForTheStop) {
  LogHandoff handoff;
  std::atomic<int> taken{0};
  std::atomic<bool> ended{false};
  std::thread consumer([&] {
    std::vector<LogEntry> batch;
    while (handoff.Take(batch)) taken += static_cast<int>(batch.size());
    ended = true;
  });
  for (int round = 0; round < 3; ++round) {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));  // the consumer has gone to sleep
    handoff.Push(Line("wake"), false);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (taken != round + 1 && std::chrono::steady_clock::now() < until) std::this_thread::yield();
    ASSERT_EQ(taken, round + 1);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  handoff.Stop();
  consumer.join();
  EXPECT_TRUE(ended);
}

TEST(LogHandoffTest, LinesOfThreadsThatHaveEndedAreAllTaken) {
  LogHandoff handoff;
  for (int t = 0; t < 200; ++t) std::thread([&handoff, t] { handoff.Push(Line(std::to_string(t)), false); }).join();
  const auto lines = TakeAll(handoff, 200);
  ASSERT_EQ(lines.size(), 200u);
  for (int t = 0; t < 200; ++t) EXPECT_EQ(lines[static_cast<std::size_t>(t)], std::to_string(t));
}

}  // namespace
}  // namespace consoletest
