#pragma once
// The hand-off of captured messages from the logging threads to the console's one consumer.
//
// Each logging thread writes into a lane of its own, with no lock and no write that another
// logging thread makes too, so logging threads never wait for one another. Each entry is
// stamped with the processor's clock as it is handed off. At each look the consumer takes the
// entries stamped before the look began, merged by stamp: each thread keeps its own order, and
// a line logged after another line has been handed off, on any thread, comes after it (a line
// stamped after the look began waits for the next look, by which time every line handed off
// before it is in view). A thread whose lane holds `kMostPendingPerLane` entries waits for the
// consumer, so a log storm does not grow memory without end. A push marked last closes the
// hand-off: nothing taken after it.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "tools/console/ConsoleLogType.h"

namespace com::Quillop::InGameConsole {

struct LogHandoffLane;

class LogHandoff {
 public:
  static constexpr std::size_t kMostPendingPerLane = 1 << 16;

  LogHandoff();
  ~LogHandoff();
  LogHandoff(const LogHandoff&) = delete;
  LogHandoff& operator=(const LogHandoff&) = delete;

  // Any thread. Dropped once the hand-off is closed, and when the lane is full and nobody can
  // empty it (the hand-off stopped, or the consumer logging itself).
  void Push(ConsoleLogType type, std::string_view condition, std::string_view stackTrace, bool last);

  // The consumer only. Waits until entries are handed off or the hand-off stops; then replaces
  // the contents of `batch` with the entries next in hand-off order and returns true. False once
  // stopped with none left.
  bool Take(std::vector<LogEntry>& batch);
  // Any thread. Wakes the consumer for good: Take returns what is left, then false.
  void Stop();

 private:
  // The calling thread's lane once its lane for an earlier hand-off, if any, has ended; null when
  // the thread's own lane is gone (the thread is ending).
  LogHandoffLane* NewLaneOfThisThread();
  // False when the entry is to be dropped.
  bool PushTo(LogHandoffLane& lane, ConsoleLogType type, std::string_view condition, std::string_view stackTrace,
              bool last);
  bool WaitForRoom(LogHandoffLane& lane);
  void WakeConsumer();
  // The consumer's: moves the entries stamped before `horizon` to `batch`, merged by stamp, and
  // forgets the lanes of threads that have ended once they are empty. True while any lane holds
  // an entry it did not take.
  bool Gather(std::uint64_t horizon, std::vector<LogEntry>& batch);
  bool AnyPending();

  // Read by every push and written rarely, on a line of their own.
  alignas(64) const std::uint64_t _id;  // tells this hand-off from an earlier one at the same address
  std::atomic<bool> _closed{false};
  std::atomic<bool> _stopped{false};
  // The consumer's deep sleep: it raises _sleeping, looks once more, then waits (a while at most,
  // for a push that looked at the flag just before it rose); the pusher that lowers it wakes it.
  std::atomic<bool> _sleeping{false};
  std::atomic<std::thread::id> _consumer{};

  alignas(64) std::mutex _lanesMutex;
  std::vector<std::shared_ptr<LogHandoffLane>> _lanes;
  std::shared_ptr<LogHandoffLane> _sharedLane;  // for a thread whose own lane has ended
  std::mutex _sharedLaneMutex;                  // its pushers, one at a time

  // The consumer's.
  std::vector<std::shared_ptr<LogHandoffLane>> _looked;  // the lanes at this look
  std::vector<std::size_t> _ready;                       // per lane looked at, the entries to take
  bool _afterLast = false;
  std::mutex _wakeMutex;
  std::condition_variable _wake;
};

}  // namespace com::Quillop::InGameConsole
