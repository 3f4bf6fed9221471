#include "tools/console/LogHandoff.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <limits>
#include <utility>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#define VERIMO_HANDOFF_TSC 1
#endif

namespace com::Quillop::InGameConsole {

namespace {

// A lane's entries are packed records in chunks of bytes, so a line costs the pusher only the
// memory its text needs: a record's header, then the condition's bytes and the stack trace's,
// padded to 8. Longer texts are boxed: the record holds a pointer to an entry on the heap.
constexpr std::size_t kChunkBytes = 16 * 1024;
constexpr std::size_t kMostInlineBytes = 1024;
// Emptied chunks a lane keeps for its pusher: a burst of this many chunks' records allocates
// nothing.
constexpr std::size_t kMostSpareChunks = 16;
// In a header's sizes: the lane goes on at the start of the next chunk.
constexpr std::uint32_t kNextChunk = 0xFFFFFFFF;
// How far ahead of its tail a pusher asks for its chunk's memory for writing. The consumer has
// read that memory (a spare chunk's) or nobody has touched it yet, so a plain write would wait
// for the line; asked for early, the line is there when the write comes.
constexpr std::size_t kWriteAhead = 2048;

// With nothing to take the consumer naps and looks again, so that a logging call makes no
// system call to wake it; only after a while of nothing does it sleep until a push wakes it.
constexpr auto kNap = std::chrono::milliseconds(1);
constexpr int kNapsBeforeSleep = 200;
// The longest sleep: a push that looked at the flag just before the consumer raised it does not
// wake it, and waits at most this long to be taken.
constexpr auto kLongestSleep = std::chrono::milliseconds(50);

// A pusher's stamp: the processor's counter, read once the loads before it are done, so that a
// line logged after seeing another thread's store is stamped after that thread's line (an
// unfenced read may run ahead of the load that saw it). The lane's later stores, the entry's
// publication among them, are seen after it.
std::uint64_t Stamp() {
#ifdef VERIMO_HANDOFF_TSC
  _mm_lfence();
  return __rdtsc();
#else
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
#endif
}

// The consumer's horizon, read before it looks at any lane.
std::uint64_t Horizon() {
#ifdef VERIMO_HANDOFF_TSC
  _mm_lfence();
  const auto now = __rdtsc();
  _mm_lfence();
  return now;
#else
  return Stamp();
#endif
}

// A write prefetch: the line comes in owned, ready for the stores (x86's plain prefetch would
// bring it in shared, and the store would still wait).
inline void PrefetchForWrite(const std::byte* address) {
#ifdef VERIMO_HANDOFF_TSC
  asm volatile("prefetchw %0" : : "m"(*address));
#else
  __builtin_prefetch(address, 1, 3);
#endif
}

std::atomic<std::uint64_t> g_handoffIds{1};

}  // namespace

// Sizes first, so that kNextChunk fits in any room left at a chunk's end. An inline record's
// texts fit 16 bits (no more than kMostInlineBytes); a boxed record's sizes are 0.
struct LogHandoffRecord {
  std::uint16_t conditionSize;
  std::uint16_t stackTraceSize;
  std::uint8_t type;  // a ConsoleLogType
  bool last;
  bool boxed;  // the texts are in a LogEntry on the heap, whose pointer follows the header
  std::uint64_t stamp;

  const char* Texts() const { return reinterpret_cast<const char*>(this + 1); }
  LogEntry* Box() const {
    LogEntry* entry;
    std::memcpy(&entry, Texts(), sizeof entry);
    return entry;
  }
  static constexpr std::size_t SizeFor(std::size_t textBytes) {
    return sizeof(LogHandoffRecord) + ((textBytes + 7) & ~std::size_t{7});
  }
  std::size_t Size() const { return SizeFor(boxed ? sizeof(LogEntry*) : conditionSize + stackTraceSize); }
};
static_assert(sizeof(LogHandoffRecord) == 16);
static_assert(kMostInlineBytes < 0xFFFF);

struct LogHandoffChunk {
  alignas(64) std::byte bytes[kChunkBytes];
  std::atomic<LogHandoffChunk*> next{nullptr};
  std::size_t spares = 0;  // on the first spare chunk: how many there are

  LogHandoffRecord& At(std::size_t offset) { return *reinterpret_cast<LogHandoffRecord*>(bytes + offset); }
  // Marks the room left from `offset` as unused: the lane goes on in the next chunk.
  void EndAt(std::size_t offset) {
    if (offset < kChunkBytes) std::memcpy(bytes + offset, &kNextChunk, sizeof kNextChunk);
  }
  // Whether the record at `offset` is in the next chunk.
  bool EndsAt(std::size_t offset) const {
    if (offset == kChunkBytes) return true;
    std::uint32_t size;
    std::memcpy(&size, bytes + offset, sizeof size);
    return size == kNextChunk;
  }

  static void DeleteChain(LogHandoffChunk* chunk) {
    while (chunk != nullptr) delete std::exchange(chunk, chunk->next.load(std::memory_order_relaxed));
  }
};

// One thread's pushes, in a chain of chunks: the pusher writes at the tail, the consumer takes
// at the head and hands emptied chunks back as spares.
struct LogHandoffLane {
  LogHandoffLane() : tailChunk(new LogHandoffChunk), headChunk(tailChunk) {}
  ~LogHandoffLane() {
    // Boxed entries not taken.
    for (; consumed != published.load(); ++consumed) {
      auto& record = Head();
      if (record.boxed) delete record.Box();
      headOffset += record.Size();
    }
    LogHandoffChunk::DeleteChain(headChunk);
    LogHandoffChunk::DeleteChain(spare.load());
    LogHandoffChunk::DeleteChain(pusherSpare);
  }
  LogHandoffLane(const LogHandoffLane&) = delete;
  LogHandoffLane& operator=(const LogHandoffLane&) = delete;

  // ---- the pusher's ----
  LogHandoffChunk* tailChunk;
  std::size_t tailOffset = 0;
  std::uint64_t pushed = 0;
  std::uint64_t takenSeen = 0;  // `taken` as last read, so a push reads it only when the lane looks full
  std::uint64_t lastStamp = 0;
  LogHandoffChunk* pusherSpare = nullptr;  // spare chunks taken over from the consumer

  // Room for a record of `size` bytes at the tail.
  LogHandoffRecord& Reserve(std::size_t size) {
    if (tailOffset + size > kChunkBytes) [[unlikely]] {
      tailChunk->EndAt(tailOffset);
      auto* chunk = NewChunk();
      tailChunk->next.store(chunk, std::memory_order_relaxed);  // published with the record
      tailChunk = chunk;
      tailOffset = 0;
    }
    auto& record = tailChunk->At(tailOffset);
    tailOffset += size;
    WriteAhead();
    return record;
  }
  void WriteAhead() const {
    const auto ahead = tailOffset + kWriteAhead;
    if (ahead < kChunkBytes) {
      PrefetchForWrite(tailChunk->bytes + ahead);
    } else if (pusherSpare != nullptr) {
      PrefetchForWrite(pusherSpare->bytes + (ahead - kChunkBytes));
    }
  }
  // The pusher's next chunk: a spare when there is one.
  [[gnu::noinline]] LogHandoffChunk* NewChunk() {
    if (pusherSpare == nullptr) pusherSpare = spare.exchange(nullptr, std::memory_order_acquire);
    if (pusherSpare == nullptr) return new LogHandoffChunk;
    auto* chunk = std::exchange(pusherSpare, pusherSpare->next.load(std::memory_order_relaxed));
    chunk->next.store(nullptr, std::memory_order_relaxed);
    return chunk;
  }
  alignas(64) std::atomic<std::uint64_t> published{0};  // records written, for the consumer
  std::atomic<bool> ended{false};                       // its thread has ended: nothing more comes

  // ---- the consumer's ----
  // The next record to take; there must be one. An emptied chunk becomes a spare.
  LogHandoffRecord& Head() {
    if (headChunk->EndsAt(headOffset)) {
      auto* emptied = std::exchange(headChunk, headChunk->next.load(std::memory_order_relaxed));
      headOffset = 0;
      // Only the consumer makes the spares non-empty; the pusher takes them all at once.
      auto* spares = spare.exchange(nullptr, std::memory_order_acquire);
      const std::size_t count = spares == nullptr ? 0 : spares->spares;
      if (count < kMostSpareChunks) {
        emptied->next.store(spares, std::memory_order_relaxed);
        emptied->spares = count + 1;
        spares = emptied;
      } else {
        delete emptied;
      }
      spare.store(spares, std::memory_order_release);
    }
    return headChunk->At(headOffset);
  }
  alignas(64) LogHandoffChunk* headChunk;
  std::size_t headOffset = 0;
  std::uint64_t consumed = 0;
  alignas(64) std::atomic<std::uint64_t> taken{0};  // records taken, for the pusher
  std::atomic<LogHandoffChunk*> spare{nullptr};
};

namespace {

// The calling thread's lane. Its owner has a destructor, so every use of it passes a check that
// it is constructed; a push reads the plain copies below instead.
struct ThreadLane {
  std::shared_ptr<LogHandoffLane> lane;

  void End();
  ~ThreadLane();
};

thread_local ThreadLane t_lane;
thread_local std::uint64_t t_laneHandoff = 0;            // the hand-off t_lane's lane is for; 0: none
thread_local LogHandoffLane* t_laneOfHandoff = nullptr;  // t_lane's lane
thread_local bool t_laneDestroyed = false;               // plain, so readable after the lane's destruction

void ThreadLane::End() {
  t_laneHandoff = 0;
  t_laneOfHandoff = nullptr;
  if (!lane) return;
  lane->ended.store(true, std::memory_order_release);
  lane.reset();
}

ThreadLane::~ThreadLane() {
  End();
  t_laneDestroyed = true;
}

}  // namespace

LogHandoff::LogHandoff() : _id(g_handoffIds.fetch_add(1)), _sharedLane(std::make_shared<LogHandoffLane>()) {
  _lanes.push_back(_sharedLane);
}

LogHandoff::~LogHandoff() = default;

LogHandoffLane* LogHandoff::NewLaneOfThisThread() {
  if (t_laneDestroyed) return nullptr;  // logging from a thread's end, after its lane
  t_lane.End();                         // the lane of an earlier hand-off
  auto lane = std::make_shared<LogHandoffLane>();
  {
    std::lock_guard lock(_lanesMutex);
    _lanes.push_back(lane);
  }
  t_lane.lane = std::move(lane);
  t_laneHandoff = _id;
  t_laneOfHandoff = t_lane.lane.get();
  return t_laneOfHandoff;
}

[[gnu::always_inline]] inline bool LogHandoff::PushTo(LogHandoffLane& lane, ConsoleLogType type,
                                                     std::string_view condition, std::string_view stackTrace,
                                                     bool last) {
  if (lane.pushed - lane.takenSeen >= kMostPendingPerLane) {
    lane.takenSeen = lane.taken.load(std::memory_order_acquire);
    if (lane.pushed - lane.takenSeen >= kMostPendingPerLane && !WaitForRoom(lane)) return false;
  }
  const auto textBytes = condition.size() + stackTrace.size();
  const bool boxed = textBytes > kMostInlineBytes;
  // Made before the record is reserved: a failed allocation leaves the lane as it was.
  std::unique_ptr<LogEntry> box;
  if (boxed) box.reset(new LogEntry{type, std::string(condition), std::string(stackTrace)});
  auto& record = lane.Reserve(LogHandoffRecord::SizeFor(boxed ? sizeof(LogEntry*) : textBytes));
  record.conditionSize = boxed ? 0 : static_cast<std::uint16_t>(condition.size());
  record.stackTraceSize = boxed ? 0 : static_cast<std::uint16_t>(stackTrace.size());
  // Kept rising within the lane, so the merge by stamp keeps the lane's order.
  lane.lastStamp = record.stamp = std::max(Stamp(), lane.lastStamp);
  record.type = static_cast<std::uint8_t>(type);
  record.last = last;
  record.boxed = boxed;
  auto* texts = reinterpret_cast<char*>(&record + 1);
  if (boxed) {
    auto* entry = box.release();
    std::memcpy(texts, &entry, sizeof entry);
  } else {
    if (!condition.empty()) std::memcpy(texts, condition.data(), condition.size());
    if (!stackTrace.empty()) std::memcpy(texts + condition.size(), stackTrace.data(), stackTrace.size());
  }
  lane.published.store(++lane.pushed, std::memory_order_release);
  return true;
}

void LogHandoff::Push(ConsoleLogType type, std::string_view condition, std::string_view stackTrace, bool last) {
  if (_closed.load(std::memory_order_relaxed)) return;
  auto* lane = t_laneHandoff == _id ? t_laneOfHandoff : NewLaneOfThisThread();
  std::unique_lock<std::mutex> sharedLaneLock;
  if (lane == nullptr) {
    sharedLaneLock = std::unique_lock(_sharedLaneMutex);
    lane = _sharedLane.get();
  }
  const bool pushed = PushTo(*lane, type, condition, stackTrace, last);
  if (sharedLaneLock.owns_lock()) sharedLaneLock.unlock();
  if (!pushed) return;
  if (last) _closed.store(true, std::memory_order_relaxed);
  if (_sleeping.load(std::memory_order_relaxed)) WakeConsumer();
}

bool LogHandoff::WaitForRoom(LogHandoffLane& lane) {
  while (lane.pushed - lane.takenSeen >= kMostPendingPerLane) {
    if (_stopped.load() || _closed.load() || _consumer.load() == std::this_thread::get_id()) return false;
    if (_sleeping.load(std::memory_order_relaxed)) WakeConsumer();
    std::this_thread::yield();
    lane.takenSeen = lane.taken.load(std::memory_order_acquire);
  }
  return true;
}

void LogHandoff::WakeConsumer() {
  if (!_sleeping.exchange(false)) return;
  { std::lock_guard lock(_wakeMutex); }
  _wake.notify_one();
}

bool LogHandoff::Gather(std::uint64_t horizon, std::vector<LogEntry>& batch) {
  {
    std::lock_guard lock(_lanesMutex);
    _looked = _lanes;
  }
  // Per lane, the entries stamped before the horizon: a prefix, since stamps rise in a lane.
  bool pending = false;
  _ready.assign(_looked.size(), 0);
  for (std::size_t l = 0; l < _looked.size(); ++l) {
    auto& lane = *_looked[l];
    const auto available = lane.published.load(std::memory_order_acquire) - lane.consumed;
    auto* chunk = lane.headChunk;
    auto offset = lane.headOffset;
    std::size_t n = 0;
    for (; n < available; ++n) {
      if (chunk->EndsAt(offset)) {
        chunk = chunk->next.load(std::memory_order_relaxed);
        offset = 0;
      }
      const auto& record = chunk->At(offset);
      if (record.stamp >= horizon) break;
      offset += record.Size();
    }
    _ready[l] = n;
    pending = pending || n < available;
  }

  // Merged by stamp, a lane's entries taken in its order.
  for (;;) {
    std::size_t next = _looked.size();
    std::uint64_t least = std::numeric_limits<std::uint64_t>::max();
    for (std::size_t l = 0; l < _looked.size(); ++l)
      if (_ready[l] > 0 && _looked[l]->Head().stamp < least) least = _looked[l]->Head().stamp, next = l;
    if (next == _looked.size()) break;
    auto& lane = *_looked[next];
    auto& record = lane.Head();
    lane.headOffset += record.Size();
    ++lane.consumed;
    --_ready[next];
    if (record.boxed) {
      std::unique_ptr<LogEntry> entry(record.Box());
      if (!_afterLast) batch.push_back(std::move(*entry));
    } else if (!_afterLast) {  // else handed off after the closing entry
      const auto* texts = record.Texts();
      batch.push_back({static_cast<ConsoleLogType>(record.type), std::string(texts, record.conditionSize),
                       std::string(texts + record.conditionSize, record.stackTraceSize)});
    }
    _afterLast = _afterLast || record.last;
  }

  for (auto& lane : _looked) lane->taken.store(lane->consumed, std::memory_order_release);
  {
    // A lane whose thread has ended is forgotten once empty; its last entries were published
    // before `ended` rose.
    std::lock_guard lock(_lanesMutex);
    std::erase_if(_lanes, [](const std::shared_ptr<LogHandoffLane>& lane) {
      return lane->ended.load(std::memory_order_acquire) &&
             lane->published.load(std::memory_order_acquire) == lane->consumed;
    });
  }
  _looked.clear();
  return pending;
}

bool LogHandoff::AnyPending() {
  std::lock_guard lock(_lanesMutex);
  return std::any_of(_lanes.begin(), _lanes.end(), [](const std::shared_ptr<LogHandoffLane>& lane) {
    return lane->published.load() != lane->consumed;
  });
}

bool LogHandoff::Take(std::vector<LogEntry>& batch) {
  // Stored once: the line is read by every push.
  if (_consumer.load(std::memory_order_relaxed) != std::this_thread::get_id()) _consumer.store(std::this_thread::get_id());
  batch.clear();
  for (int naps = 0;;) {
    const bool pending = Gather(Horizon(), batch);
    if (!batch.empty()) return true;
    if (pending) continue;  // stamped after this look began: taken at the next
    if (_stopped.load()) return false;
    std::unique_lock lock(_wakeMutex);
    if (++naps <= kNapsBeforeSleep) {
      _wake.wait_for(lock, kNap, [this] { return _stopped.load(); });
      continue;
    }
    _sleeping.store(true);
    if (!AnyPending() && !_stopped.load())
      _wake.wait_for(lock, kLongestSleep, [this] { return !_sleeping.load() || _stopped.load(); });
    _sleeping.store(false);
    naps = 0;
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
