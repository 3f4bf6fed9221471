#include "tools/console/LogHandoff.h"

#include <algorithm>
#include <iterator>
#include <thread>
#include <utility>

namespace com::Quillop::InGameConsole {

// One thread's pushes, numbered in increasing order.
struct LogHandoffLane {
  std::mutex mutex;
  std::vector<LogHandoff::Numbered> entries;
  bool ended = false;  // its thread has ended: nothing more comes
};

namespace {

// Looks for entries before sleeping: while threads log steadily the consumer keeps up without
// a wake-up (a system call on the pusher's side) per line.
constexpr int kPollsBeforeSleep = 64;

std::atomic<std::uint64_t> g_handoffIds{1};

// The calling thread's lane, for the hand-off it was made for.
struct ThreadLane {
  std::uint64_t handoff = 0;
  std::shared_ptr<LogHandoffLane> lane;

  void End() {
    if (!lane) return;
    {
      std::lock_guard lock(lane->mutex);
      lane->ended = true;
    }
    lane.reset();
  }
  ~ThreadLane();
};

thread_local ThreadLane t_lane;
thread_local bool t_laneDestroyed = false;  // plain, so readable after the lane's destruction

ThreadLane::~ThreadLane() {
  End();
  t_laneDestroyed = true;
}

}  // namespace

LogHandoff::LogHandoff() : _id(g_handoffIds.fetch_add(1)), _sharedLane(std::make_shared<LogHandoffLane>()) {
  _lanes.push_back(_sharedLane);
}

LogHandoff::~LogHandoff() = default;

LogHandoffLane& LogHandoff::LaneOfThisThread() {
  if (t_laneDestroyed) return *_sharedLane;  // logging from a thread's end, after its lane
  if (t_lane.handoff != _id || !t_lane.lane) {
    t_lane.End();  // the lane of an earlier hand-off
    auto lane = std::make_shared<LogHandoffLane>();
    {
      std::lock_guard lock(_lanesMutex);
      _lanes.push_back(lane);
    }
    t_lane.lane = std::move(lane);
    t_lane.handoff = _id;
  }
  return *t_lane.lane;
}

void LogHandoff::Push(LogEntry entry, bool last) {
  if (_closed.load(std::memory_order_relaxed)) return;
  auto& lane = LaneOfThisThread();
  {
    std::lock_guard lock(lane.mutex);
    // Stored before it is numbered: a failed allocation leaves no number without its entry.
    lane.entries.push_back({0, last, std::move(entry)});
    lane.entries.back().number = _numbers.fetch_add(1);
  }
  if (last) _closed.store(true, std::memory_order_relaxed);
  // The number taken above and this read pair with the consumer's raising of the flag and its
  // look at the numbers: either it sees this entry coming or this pusher sees it asleep.
  if (_sleeping.load() && _sleeping.exchange(false)) {
    { std::lock_guard lock(_wakeMutex); }
    _wake.notify_one();
  }
}

void LogHandoff::Gather() {
  const auto byNumber = [](const Numbered& a, const Numbered& b) { return a.number < b.number; };
  std::lock_guard lock(_lanesMutex);
  std::erase_if(_lanes, [&](const std::shared_ptr<LogHandoffLane>& lane) {
    bool ended;
    {
      // A lane a push holds is taken at the next look: waiting for it would cost the pusher a
      // wake-up in the kernel.
      std::unique_lock laneLock(lane->mutex, std::try_to_lock);
      if (!laneLock.owns_lock()) return false;
      _gathered.swap(lane->entries);  // the lane keeps the emptied storage
      ended = lane->ended;
    }
    if (!_gathered.empty()) {
      // Each lane is in number order: merge it in, which costs nothing when it comes after.
      const auto middle = static_cast<std::ptrdiff_t>(_pending.size());
      const bool after = _pending.empty() || _pending.back().number < _gathered.front().number;
      std::move(_gathered.begin(), _gathered.end(), std::back_inserter(_pending));
      if (!after) std::inplace_merge(_pending.begin(), _pending.begin() + middle, _pending.end(), byNumber);
      _gathered.clear();
    }
    return ended;
  });
}

void LogHandoff::TakeInOrder(std::vector<LogEntry>& batch) {
  std::size_t n = 0;
  for (; n < _pending.size() && _pending[n].number == _taken; ++n, ++_taken) {
    if (_afterLast) continue;  // handed off after the closing entry
    batch.push_back(std::move(_pending[n].entry));
    _afterLast = _pending[n].last;
  }
  _pending.erase(_pending.begin(), _pending.begin() + static_cast<std::ptrdiff_t>(n));
}

bool LogHandoff::Take(std::vector<LogEntry>& batch) {
  batch.clear();
  for (int polls = 0;; ++polls) {
    if (_numbers.load() != _taken + _pending.size()) Gather();  // else every lane is empty
    TakeInOrder(batch);
    if (!batch.empty()) return true;
    if (_stopped.load()) return false;
    // A number handed out and not taken: its entry is on its way.
    if (polls < kPollsBeforeSleep || _numbers.load() != _taken) {
      std::this_thread::yield();
      continue;
    }
    std::unique_lock lock(_wakeMutex);
    _sleeping.store(true);
    if (_numbers.load() == _taken) _wake.wait(lock, [this] { return !_sleeping.load() || _stopped.load(); });
    _sleeping.store(false);
    polls = 0;
  }
}

void LogHandoff::Stop() {
  {
    std::lock_guard lock(_wakeMutex);
    _stopped.store(true);
  }
  _wake.notify_all();
}

}  // namespace com::Quillop::InGameConsole
