#pragma once
// The hand-off of captured messages from the logging threads to the console's one consumer.
//
// Each logging thread pushes onto a lane of its own, under the lane's own short lock, so the
// threads do not queue for one lock. A push takes the next number of the hand-off (one atomic
// increment): hand-off order is number order, and the consumer takes the entries in it, so each
// thread keeps its own order and a line logged after another on any thread comes after it. A
// push marked last closes the hand-off: nothing numbered after it is taken.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "tools/console/ConsoleLogType.h"

namespace com::Quillop::InGameConsole {

struct LogHandoffLane;

class LogHandoff {
 public:
  LogHandoff();
  ~LogHandoff();
  LogHandoff(const LogHandoff&) = delete;
  LogHandoff& operator=(const LogHandoff&) = delete;

  // Any thread. Dropped once the hand-off is closed.
  void Push(LogEntry entry, bool last);

  // The consumer only. Waits until entries are handed off or the hand-off stops; then replaces
  // the contents of `batch` with the entries next in hand-off order and returns true. False once
  // stopped with none ready.
  bool Take(std::vector<LogEntry>& batch);
  // Any thread. Wakes the consumer for good: Take returns what is ready, then false.
  void Stop();

  struct Numbered {
    std::uint64_t number = 0;
    bool last = false;
    LogEntry entry;
  };

 private:
  LogHandoffLane& LaneOfThisThread();
  // The consumer's: moves what the lanes hold to _pending, in number order, and forgets the
  // lanes of threads that have ended once they are empty.
  void Gather();
  // The consumer's: moves the entries numbered from _taken on without a gap to `batch`.
  void TakeInOrder(std::vector<LogEntry>& batch);

  const std::uint64_t _id;  // tells this hand-off from an earlier one at the same address

  alignas(64) std::atomic<std::uint64_t> _numbers{0};  // numbers handed out

  alignas(64) std::mutex _lanesMutex;
  std::vector<std::shared_ptr<LogHandoffLane>> _lanes;
  std::shared_ptr<LogHandoffLane> _sharedLane;  // for a thread whose own lane has ended

  // The consumer's.
  std::vector<Numbered> _pending;
  std::vector<Numbered> _gathered;
  std::uint64_t _taken = 0;
  bool _afterLast = false;

  // The consumer's sleep: it raises _sleeping, looks once more, then waits; the pusher that
  // lowers the flag wakes it.
  alignas(64) std::atomic<bool> _sleeping{false};
  std::atomic<bool> _stopped{false};
  std::atomic<bool> _closed{false};  // read by every push: away from the numbers' line
  std::mutex _wakeMutex;
  std::condition_variable _wake;
};

}  // namespace com::Quillop::InGameConsole
