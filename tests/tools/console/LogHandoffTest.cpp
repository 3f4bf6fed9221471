// The hand-off from logging threads to the console's consumer: hand-off order, each thread's
// order, the closing entry, and the consumer's sleep and wake-up.
#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tools/console/LogHandoff.h"

namespace consoletest {
namespace {

using com::Quillop::InGameConsole::LogEntry;
using com::Quillop::InGameConsole::LogHandoff;

// Hands off a line of `text`.
void Push(LogHandoff& handoff, const std::string& text, bool last = false) {
  handoff.Push(com::Quillop::InGameConsole::ConsoleLogType::Log, text, {}, last);
}

// Takes until `count` entries have come (or the hand-off stops).
std::vector<LogEntry> TakeEntries(LogHandoff& handoff, std::size_t count) {
  std::vector<LogEntry> out;
  std::vector<LogEntry> batch;
  while (out.size() < count && handoff.Take(batch)) out.insert(out.end(), batch.begin(), batch.end());
  return out;
}

// The conditions of the entries TakeEntries takes.
std::vector<std::string> TakeAll(LogHandoff& handoff, std::size_t count) {
  std::vector<std::string> out;
  for (auto& e : TakeEntries(handoff, count)) out.push_back(std::move(e.Condition));
  return out;
}

TEST(LogHandoffTest, TakesEveryThreadsLinesInItsOrderBetweenLinesLoggedBeforeAndAfter) {
  constexpr int kThreads = 8, kLines = 5000;
  LogHandoff handoff;
  Push(handoff, "before");
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&handoff, t] {
      for (int i = 0; i < kLines; ++i) Push(handoff, std::to_string(t) + " " + std::to_string(i));
    });
  for (auto& t : threads) t.join();
  Push(handoff, "after");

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
      while (!stop) Push(handoff, "busy");
    });
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  Push(handoff, "closing", true);
  Push(handoff, "after closing");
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
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // past its naps: asleep
    Push(handoff, "wake");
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
  for (int t = 0; t < 200; ++t) std::thread([&handoff, t] { Push(handoff, std::to_string(t)); }).join();
  const auto lines = TakeAll(handoff, 200);
  ASSERT_EQ(lines.size(), 200u);
  for (int t = 0; t < 200; ++t) EXPECT_EQ(lines[static_cast<std::size_t>(t)], std::to_string(t));
}

// Two threads take turns, each logging once per turn: each line is handed off after the other
// thread's previous one, so they must come out strictly alternating, while a consumer takes.
TEST(LogHandoffTest, LinesLoggedInTurnOnTwoThreadsComeInTheirTurnOrder) {
  constexpr int kLines = 4000;
  LogHandoff handoff;
  std::vector<std::string> lines;
  std::thread consumer([&] {
    std::vector<LogEntry> batch;
    while (lines.size() < kLines && handoff.Take(batch))
      for (auto& e : batch) lines.push_back(e.Condition);
  });
  std::atomic<int> turn{0};
  const auto player = [&](int parity) {
    for (int i = parity; i < kLines; i += 2) {
      while (turn.load() != i) {
      }
      Push(handoff, std::to_string(i));
      turn.store(i + 1);
    }
  };
  std::thread even(player, 0), odd(player, 1);
  even.join();
  odd.join();
  consumer.join();
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kLines));
  for (int i = 0; i < kLines; ++i) ASSERT_EQ(lines[static_cast<std::size_t>(i)], std::to_string(i));
}

// Texts of any length come through whole, the long ones beside the short in their order.
TEST(LogHandoffTest, LongAndEmptyTextsComeThroughWholeInOrder) {
  LogHandoff handoff;
  const std::string longText(70000, 'x');
  const std::string trace = "at Game.Update()\nat Engine.Frame()";
  handoff.Push(com::Quillop::InGameConsole::ConsoleLogType::Error, "short", trace, false);
  handoff.Push(com::Quillop::InGameConsole::ConsoleLogType::Warning, longText, longText, false);
  handoff.Push(com::Quillop::InGameConsole::ConsoleLogType::Log, "", "", false);
  // Texts of 1,024 bytes together are the most a record holds in place; one more is held apart.
  const std::string trace24(24, 't');
  handoff.Push(com::Quillop::InGameConsole::ConsoleLogType::Log, std::string(1000, 'p'), trace24, false);
  handoff.Push(com::Quillop::InGameConsole::ConsoleLogType::Assert, std::string(1001, 'q'), trace24, false);
  for (int i = 0; i < 2000; ++i) Push(handoff, std::string(static_cast<std::size_t>(i % 700), 'a' + i % 26));
  const auto entries = TakeEntries(handoff, 2005);
  ASSERT_EQ(entries.size(), 2005u);
  EXPECT_EQ(entries[0].Type, com::Quillop::InGameConsole::ConsoleLogType::Error);
  EXPECT_EQ(entries[0].Condition, "short");
  EXPECT_EQ(entries[0].StackTrace, trace);
  EXPECT_EQ(entries[1].Type, com::Quillop::InGameConsole::ConsoleLogType::Warning);
  EXPECT_EQ(entries[1].Condition, longText);
  EXPECT_EQ(entries[1].StackTrace, longText);
  EXPECT_TRUE(entries[2].Condition.empty() && entries[2].StackTrace.empty());
  EXPECT_EQ(entries[3].Condition, std::string(1000, 'p'));
  EXPECT_EQ(entries[3].StackTrace, trace24);
  EXPECT_EQ(entries[4].Type, com::Quillop::InGameConsole::ConsoleLogType::Assert);
  EXPECT_EQ(entries[4].Condition, std::string(1001, 'q'));
  EXPECT_EQ(entries[4].StackTrace, trace24);
  for (int i = 0; i < 2000; ++i)
    ASSERT_EQ(entries[static_cast<std::size_t>(i) + 5].Condition, std::string(static_cast<std::size_t>(i % 700), 'a' + i % 26));
}

// A thread whose lane is full waits for the consumer rather than growing it, and loses nothing;
// once the hand-off has stopped, nobody will take, and a full lane drops instead of waiting.
TEST(LogHandoffTest, AFullLaneWaitsForTheConsumerAndDropsOnceStopped) {
  constexpr auto kPushes = LogHandoff::kMostPendingPerLane + 500;
  LogHandoff handoff;
  std::atomic<bool> pushed{false};
  std::thread pusher([&] {
    for (std::size_t i = 0; i < kPushes; ++i) Push(handoff, std::to_string(i));
    pushed = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(pushed) << "the lane grew past its bound";
  const auto lines = TakeAll(handoff, kPushes);
  pusher.join();
  ASSERT_EQ(lines.size(), kPushes);
  for (std::size_t i = 0; i < kPushes; ++i) ASSERT_EQ(lines[i], std::to_string(i));

  LogHandoff stopped;
  stopped.Stop();
  std::thread([&] {
    for (std::size_t i = 0; i < kPushes; ++i) Push(stopped, "dropped when full");
  }).join();  // returns: nothing waits for a consumer that has stopped
  std::vector<LogEntry> batch;
  std::size_t left = 0;
  while (stopped.Take(batch)) left += batch.size();
  EXPECT_EQ(left, LogHandoff::kMostPendingPerLane);
}

}  // namespace
}  // namespace consoletest
