/*
 * Captures log messages from any thread into a bounded list, and keeps them only on devices whose
 * advertising id is listed. The hook filters on the logging thread and pushes into a hand-off; one
 * consumer thread appends to the list and queues notices; the main thread drains that queue once
 * the gate is open. Capture begins before the gate decides, so start-up lines survive an approval,
 * while a refusal removes the hook and drops the list. Where the list lock and the action lock are
 * both held, the list lock is taken first. Shutdown returns everything to the state before
 * InGameConsoleInit.
 */
#include "tools/console/InGameConsole.h"

#include <algorithm>
#include <mutex>
#include <span>
#include <thread>

#include "platform/engine/Guard.h"
#include "platform/engine/ScopedConnections.h"
#include "tools/console/InGameConsoleConfig.h"
#include "tools/console/InGameConsoleViewManager.h"
#include "tools/console/LogHandoff.h"
#include "tools/console/extensions/ListExtensions.h"
#include "tools/console/extensions/StringExtensions.h"

namespace com::Quillop::InGameConsole {

using Extensions::ListExtensions;

// Raised directly by the logging call, so its handlers run on whichever thread logged. The two
// events below are raised from queued actions instead.
engine::OwnedEvent<InGameConsole> InGameConsole::ExceptionOccured;
engine::OwnedEvent<InGameConsole> InGameConsole::LogCountChanged;
engine::OwnedEvent<InGameConsole> InGameConsole::LogsShifted;
// Guarded by the slot's mutex. Shared, so that a caller holding a copy can finish reading while
// Shutdown lets go of it.
std::shared_ptr<InGameConsole> InGameConsole::_instance;

namespace {

// The main-thread action queue and the notices pending in it.
struct MainThreadActions {
  std::mutex mutex;  // _mainThreadActionsMutex
  std::deque<InGameConsole::Action> actions;
  // Notices queued but not yet run, one counter per kind; Append uses them to hold back repeats
  // while the gate is undecided.
  int pendingCountNotices = 0;
  int pendingShiftNotices = 0;
};

MainThreadActions& Actions() {
  static MainThreadActions actions;
  return actions;
}

struct GateSlot {
  std::mutex mutex;  // guards the reader and the instance pointer
  InGameConsole::AdvertisingIdReader reader;
  // Claimed by the first answer before its id is hashed, whereas `state` changes only with the
  // verdict. In between, the gate still reads Undecided although a second answer is already turned
  // away.
  std::atomic<bool> decided{false};
  std::atomic<InGameConsole::GateState> state{InGameConsole::GateState::Undecided};
};

GateSlot& Slot() {
  static GateSlot slot;
  return slot;
}

bool IsStopping(ConsoleLogType type) { return type == ConsoleLogType::Exception || type == ConsoleLogType::Assert; }

}  // namespace

// The list, its lock, and the hand-off to the consumer thread.
struct InGameConsole::Capture {
  // Read by every logging call: away from the lines the consumer writes.
  alignas(64) std::atomic<bool> attached{false};
  // Guarded by the slot's mutex, not by queueMutex; 0 means that there is no hook to remove.
  engine::LogHookId hook = 0;
  engine::ScopedConnections connections;

  alignas(64) std::mutex queueMutex;  // _queueMutex: guards logs and isActivelyTracking
  // Empty after a refusal, which readers can tell from a list that merely has no entries.
  std::optional<std::deque<LogEntry>> logs{std::in_place};
  bool isActivelyTracking = true;
  // The list's size after the latest append, kept apart so that LogCount() need not wait for the
  // list lock.
  std::atomic<int> count{0};

  LogHandoff handoff;
  std::thread consumer;
  std::vector<bool> dropped;  // the consumer's: per entry of a batch, whether its append dropped one
};

InGameConsole::InGameConsole() : _capture(std::make_unique<Capture>()) {
  // Started in the body, when _capture is already set: the loop uses it at once.
  _capture->consumer = std::thread([this] { ConsumeLoop(); });
}

InGameConsole::~InGameConsole() {
  // Comes before the join, since the loop ends only when Take() returns false.
  _capture->handoff.Stop();
  if (_capture->consumer.joinable()) {
    if (_capture->consumer.get_id() == std::this_thread::get_id())
      _capture->consumer.detach();
    else
      _capture->consumer.join();
  }
}

// ---- start and gate ----

void InGameConsole::InGameConsoleInit() {
  std::shared_ptr<InGameConsole> console;
  {
    std::lock_guard lock(Slot().mutex);
    if (_instance) {
      engine::Debug::LogWarning("InGameConsole: the console is already running; the start hook runs once");
      return;
    }
    _instance = console = std::shared_ptr<InGameConsole>(new InGameConsole());
  }
  // The log hook holds the console, since the engine may call a removed hook from its snapshot.
  console->AttachConsole();
  {
    // Held until the hook's id is stored. A message may arrive and detach the console as soon as
    // the hook exists; DeAttachConsole then waits here for the real id and does not read 0 and
    // leave the hook in place.
    std::lock_guard lock(Slot().mutex);
    console->_capture->hook = engine::Debug::AddThreadedHook(
        [console](const engine::LogEntry& message) { console->OnLogMessageReceived(message); });
  }
  InGameConsoleViewManager::StartRoutineOnMain(&GateRoutine);
}

// Asks for the id once, then waits a frame and ends.
engine::Routine InGameConsole::GateRoutine() {
  RequestAdvertisingId();
  co_await engine::Wait::NextFrame();
}

void InGameConsole::SetAdvertisingIdReader(AdvertisingIdReader reader) {
  std::lock_guard lock(Slot().mutex);
  Slot().reader = std::move(reader);
}

void InGameConsole::RequestAdvertisingId() {
  AdvertisingIdReader reader;
  {
    std::lock_guard lock(Slot().mutex);
    // Copied out so that the call below runs without the lock: a reader may answer at once, and
    // OnAdvertisingIdReceived takes the same mutex.
    reader = Slot().reader;
  }
  if (!reader) {
    OnAdvertisingIdReceived(std::string());
    return;
  }
  reader([](std::string id) { OnAdvertisingIdReceived(id); });
}

// Decides the gate once, on whichever thread the answer arrives.
void InGameConsole::OnAdvertisingIdReceived(const std::string& id) {
  auto& slot = Slot();
  if (slot.decided.exchange(true)) {
    engine::Debug::LogWarning("InGameConsole: the advertising id came again after the gate decided; ignored");
    return;
  }
  bool allowed = false;
  // An empty id is refused before any hashing, so even a list holding the digest of the empty text
  // does not let it in.
  if (!id.empty()) {
    const auto digest = Extensions::StringExtensions::Sha256(id);
    const auto listed = InGameConsoleConfig::AllowedUsers();
    allowed = std::find(listed.begin(), listed.end(), digest) != listed.end();
  }
  std::shared_ptr<InGameConsole> console;
  {
    std::lock_guard lock(slot.mutex);
    console = _instance;
  }
  if (allowed) {
    slot.state = GateState::Allowed;
    InGameConsoleViewManager::Initialize();
    // The queue is drained only from here on; notices from before the verdict have waited in it
    // until now.
    InGameConsoleViewManager::StartLoopedRoutineOnMain(&HasMainThreadActions, &ExecuteOnMainThread);
  } else {
    slot.state = GateState::Refused;
    if (console) {
      // Detached first, so that no new lines come in while the list goes. Lines still in the
      // hand-off are thrown away by Append, which finds tracking switched off.
      console->DeAttachConsole();
      console->DropList();
    }
  }
}

InGameConsole::GateState InGameConsole::Gate() { return Slot().state.load(); }

// ---- attach and reception ----

void InGameConsole::AttachConsole() {
  auto& c = *_capture;
  c.connections += InGameConsoleConfig::LogTypeHandlingIsChanged.Subscribe<&InGameConsole::OnLogTypeHandlingIsChanged>(this);
  c.connections += InGameConsoleConfig::MaxTrackedLogCountIsChanged.Subscribe<&InGameConsole::OnMaxTrackedLogCountIsChanged>(this);
  c.connections +=
      InGameConsoleConfig::StopAfterAnyExceptionFlagIsChanged.Subscribe<&InGameConsole::OnStopAfterAnyExceptionFlagIsChanged>(this);
  c.attached = true;
}

void InGameConsole::DeAttachConsole() {
  auto& c = *_capture;
  // The exchange lets one caller through, so a stopping message and a shutdown may both ask for
  // this.
  if (!c.attached.exchange(false)) return;
  engine::LogHookId hook;
  {
    std::lock_guard lock(Slot().mutex);
    hook = std::exchange(c.hook, 0);
  }
  if (hook != 0) engine::Debug::RemoveHook(hook);
  c.connections.DisconnectAll();
}

// Runs on the logging thread, possibly on several at once. An exception or assert raises the event
// whatever the filter says. With the stop flag on, it is also captured past the filter and is the
// last thing this thread captures before detaching; with the flag off, it goes through the filter
// like other types.
void InGameConsole::OnLogMessageReceived(const engine::LogEntry& message) {
  if (!_capture->attached.load(std::memory_order_acquire)) return;
  const auto type = ToConsoleLogType(message.type);
  if (IsStopping(type)) {
    ExceptionOccured.Raise();
    if (_stopAfterAnyException.load()) {
      AddLogThreaded(type, message, true);
      DeAttachConsole();
      return;
    }
  }
  if (ConsoleLogTypeSet::FromBits(_allowedLogs.load()).Contains(type))
    AddLogThreaded(type, message, false);
}

void InGameConsole::OnLogTypeHandlingIsChanged(ConsoleLogTypeSet types) { _allowedLogs = types.Bits(); }

// Zero and negative counts become 1. A smaller limit does not trim the list here; the next append
// does.
void InGameConsole::OnMaxTrackedLogCountIsChanged(std::int32_t count) { _maxTrackedLogCount = std::max(count, 1); }

void InGameConsole::OnStopAfterAnyExceptionFlagIsChanged(bool value) { _stopAfterAnyException = value; }

// ---- append ----

void InGameConsole::AddLogThreaded(ConsoleLogType type, const engine::LogEntry& message, bool last) {
  _capture->handoff.Push(type, message.message, message.stackTrace, last);
}

void InGameConsole::ConsumeLoop() {
  // Appended a part at a time, so that the main thread's reads wait for one part at most.
  constexpr std::size_t kMostPerAppend = 256;
  std::vector<LogEntry> batch;
  while (_capture->handoff.Take(batch)) {
    std::span<LogEntry> rest(batch);
    while (!rest.empty()) {
      // A batch of 600, for example, goes in as 256, 256 and 88, with the list lock released
      // between parts.
      const auto n = std::min(rest.size(), kMostPerAppend);
      Append(rest.first(n));
      rest = rest.subspan(n);
    }
  }
}

// Appends entries in order under one hold of each lock; each entry is its own append (its own
// limit check and notice).
void InGameConsole::Append(std::span<LogEntry> batch) {
  auto& c = *_capture;
  std::lock_guard lock(c.queueMutex);
  if (!c.isActivelyTracking) return;
  auto& logs = *c.logs;
  c.dropped.clear();
  for (auto& entry : batch) {
    // Read again for each entry, so a change takes effect in mid-batch. If the limit falls from
    // 200 to 50 with the list full, the next entry removes 151, leaving 49, and is then added as
    // the 50th; this gives one shift notice, not 151.
    const auto limit = static_cast<std::size_t>(std::max(_maxTrackedLogCount.load(), 1));
    bool dropped = false;
    while (logs.size() >= limit) {
      ListExtensions::DequeueFromList(logs);
      dropped = true;
    }
    ListExtensions::EnqueueToList(logs, std::move(entry));
    c.dropped.push_back(dropped);
  }
  c.count.store(static_cast<int>(logs.size()));

  // The notices, queued while the list is held (list lock first, then the actions' lock).
  auto& a = Actions();
  std::lock_guard actionsLock(a.mutex);
  for (const bool dropped : c.dropped) {
    int& pending = dropped ? a.pendingShiftNotices : a.pendingCountNotices;
    // While the gate is undecided nothing drains the queue, so one waiting notice of each kind is
    // enough. After the verdict every appended entry queues its own.
    if (pending > 0 && Gate() == GateState::Undecided) continue;
    ++pending;
    if (dropped) {
      a.actions.push_back([] {
        {
          // The count goes down before the event is raised, and the lock is released in between,
          // because a handler may queue actions itself and that needs the same mutex.
          std::lock_guard l(Actions().mutex);
          --Actions().pendingShiftNotices;
        }
        LogsShifted.Raise();
      });
    } else {
      a.actions.push_back([] {
        {
          std::lock_guard l(Actions().mutex);
          --Actions().pendingCountNotices;
        }
        LogCountChanged.Raise();
      });
    }
  }
}

// Clears the flag under the same lock as the list: Append tests it before it dereferences the
// optional.
void InGameConsole::DropList() {
  auto& c = *_capture;
  std::lock_guard lock(c.queueMutex);
  c.logs.reset();
  c.isActivelyTracking = false;
  c.count.store(0);
}

// ---- reading ----

std::shared_ptr<InGameConsole> InGameConsole::Current() {
  std::lock_guard lock(Slot().mutex);
  return _instance;
}

std::optional<std::vector<LogEntry>> InGameConsole::Logs() {
  auto console = Current();
  if (!console) return std::nullopt;
  auto& c = *console->_capture;
  std::lock_guard lock(c.queueMutex);
  if (!c.logs) return std::nullopt;
  // A copy, so the caller can walk it without holding up the consumer.
  return std::vector<LogEntry>(c.logs->begin(), c.logs->end());
}

// Returns false and leaves `entry` alone when there is no console, no list or no such index. The
// count may have changed since the caller read it, so the result must be checked.
bool InGameConsole::TryGetLogItem(int index, LogEntry& entry) {
  auto console = Current();
  if (!console || index < 0) return false;
  auto& c = *console->_capture;
  std::lock_guard lock(c.queueMutex);
  if (!c.logs || static_cast<std::size_t>(index) >= c.logs->size()) return false;
  entry = (*c.logs)[static_cast<std::size_t>(index)];
  return true;
}

int InGameConsole::LogCount() {
  auto console = Current();
  return console ? console->_capture->count.load() : 0;
}

bool InGameConsole::StopAfterAnyException() {
  auto console = Current();
  // The answers without a console are fixed: stop on exceptions here, 200 lines and all log types
  // below.
  return console ? console->_stopAfterAnyException.load() : true;
}

std::int32_t InGameConsole::MaxTrackedLogCount() {
  auto console = Current();
  return console ? console->_maxTrackedLogCount.load() : 200;
}

ConsoleLogTypeSet InGameConsole::AllowedLogs() {
  auto console = Current();
  return console ? ConsoleLogTypeSet::FromBits(console->_allowedLogs.load()) : ConsoleLogTypeSet::All();
}

bool InGameConsole::IsActivelyTracking() {
  auto console = Current();
  if (!console) return false;
  std::lock_guard lock(console->_capture->queueMutex);
  return console->_capture->isActivelyTracking;
}

bool InGameConsole::IsAttached() {
  auto console = Current();
  return console && console->_capture->attached.load();
}

// ---- hand-over ----

void InGameConsole::RunOnMainThread(Action action) {
  if (!action) return;
  auto& a = Actions();
  std::lock_guard lock(a.mutex);
  a.actions.push_back(std::move(action));
}

void InGameConsole::RunRoutineOnMainThread(RoutineFactory factory) {
  InGameConsoleViewManager::StartRoutineOnMain(std::move(factory));
}

bool InGameConsole::HasMainThreadActions() { return MainThreadActionCount() > 0; }

std::size_t InGameConsole::MainThreadActionCount() {
  auto& a = Actions();
  std::lock_guard lock(a.mutex);
  return a.actions.size();
}

engine::Routine InGameConsole::ExecuteOnMainThread() {
  // Only what was queued when the drain began: loggers that queue notices faster than their
  // handlers run would otherwise keep the main thread here for ever. The rest runs next frame.
  std::size_t budget = MainThreadActionCount();
  for (; budget > 0; --budget) {
    Action action;
    {
      auto& a = Actions();
      std::lock_guard lock(a.mutex);
      // The queue can be shorter than the budget, for instance after an action that called
      // Shutdown.
      if (a.actions.empty()) break;
      action = std::move(a.actions.front());
      a.actions.pop_front();
    }
    // Called with the lock released, so that an action may queue another or read the list.
    engine::Guarded(action);
  }
  co_await engine::Wait::NextFrame();
}

// The order matters. The instance is taken away first, so new readers find no console; then the
// hook goes, and then the consumer is stopped and joined. Only after that is the queue cleared,
// since a consumer still appending could put fresh notices into it. The reader is dropped too and
// must be set again before the next start.
void InGameConsole::Shutdown() {
  std::shared_ptr<InGameConsole> console;
  {
    std::lock_guard lock(Slot().mutex);
    console = std::exchange(_instance, nullptr);
    Slot().reader = nullptr;
  }
  if (console) {
    console->DeAttachConsole();
    console->_capture->handoff.Stop();
    if (console->_capture->consumer.joinable()) console->_capture->consumer.join();
  }
  Slot().decided = false;
  Slot().state = GateState::Undecided;
  {
    auto& a = Actions();
    std::lock_guard lock(a.mutex);
    a.actions.clear();
    a.pendingCountNotices = a.pendingShiftNotices = 0;
  }
  InGameConsoleViewManager::Reset();
}

}  // namespace com::Quillop::InGameConsole
