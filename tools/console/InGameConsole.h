#pragma once
// The tester console's core: the start hook, the tester gate, the capture of log messages
// from any thread into a bounded list, and the hand-over of work to the main thread.
//
// Capture: the log hook runs on the logging thread and only writes the message into the
// thread's own hand-off lane (no lock); one consumer thread owned by the console appends in
// hand-off order under the list's lock, so each logging thread keeps its order. Each append
// queues a notice (LogCountChanged or LogsShifted) for the main thread; while the gate is
// undecided at most one notice of each kind is pending. Lock order: the list's lock, then the
// main-thread actions' lock; nothing logs while holding either.
//
// Gate: after the first scene the console asks the advertising-id reader for the device's
// id; the device is allowed when the SHA-256 of the id is listed in "InGameConsole/Config".
// Allowed: the view is set up and the action queue is drained on the main thread. Refused
// (or no reader): the console detaches and drops its list for the rest of the run.
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "tools/console/ConsoleLogType.h"

namespace com::Quillop::InGameConsole {

class InGameConsole {
 public:
  using Action = std::function<void()>;
  using RoutineFactory = std::function<engine::Routine()>;
  // Asks for the device's advertising id; the callback may come on any thread.
  using AdvertisingIdReader = std::function<void(std::function<void(std::string)>)>;

  enum class GateState { Undecided, Allowed, Refused };

  // ---- start ----
  // The start hook, run once after the first scene has loaded.
  static void InGameConsoleInit();
  // Filled by the console's registration; empty counts as no bridge (refused).
  static void SetAdvertisingIdReader(AdvertisingIdReader reader);
  // The gate's decision on an advertising id. Decides once; a later call logs a warning.
  static void OnAdvertisingIdReceived(const std::string& id);
  static GateState Gate();

  // ---- the log list ----
  // A copy of the kept entries, oldest first; none once the gate has refused the device.
  static std::optional<std::vector<LogEntry>> Logs();
  // The entry at index (0 = oldest), when there is one.
  static bool TryGetLogItem(int index, LogEntry& entry);
  // The number of kept entries (a single read, for layouts).
  static int LogCount();
  static bool StopAfterAnyException();
  static std::int32_t MaxTrackedLogCount();
  static ConsoleLogTypeSet AllowedLogs();
  static bool IsActivelyTracking();
  // Listening to the log and the configuration events.
  static bool IsAttached();

  // Raised on the logging thread for every exception and assert while attached.
  static engine::OwnedEvent<InGameConsole> ExceptionOccured;
  // Raised on the main thread after an append that dropped nothing / at least one entry.
  static engine::OwnedEvent<InGameConsole> LogCountChanged;
  static engine::OwnedEvent<InGameConsole> LogsShifted;

  // ---- hand-over to the main thread ----
  // Queues an action for the main thread; any thread.
  static void RunOnMainThread(Action action);
  static void RunRoutineOnMainThread(RoutineFactory factory);
  static bool HasMainThreadActions();
  static std::size_t MainThreadActionCount();
  // The drain: runs, in order, the actions queued when it began, then waits a frame and ends.
  static engine::Routine ExecuteOnMainThread();

  // Detaches, joins the consumer thread and forgets the console and its queues, so that a
  // new run (or a test) starts clean. The app calls it before the engine's shutdown.
  static void Shutdown();

  ~InGameConsole();
  InGameConsole(const InGameConsole&) = delete;
  InGameConsole& operator=(const InGameConsole&) = delete;

 private:
  InGameConsole();
  struct Capture;

  void AttachConsole();
  void DeAttachConsole();
  void OnLogMessageReceived(const engine::LogEntry& message);
  void OnLogTypeHandlingIsChanged(ConsoleLogTypeSet types);
  void OnMaxTrackedLogCountIsChanged(std::int32_t count);
  void OnStopAfterAnyExceptionFlagIsChanged(bool value);
  // Hands an accepted message to the consumer; `last` closes the hand-off after it.
  void AddLogThreaded(ConsoleLogType type, const engine::LogEntry& message, bool last);
  void ConsumeLoop();
  void Append(std::span<LogEntry> batch);
  void DropList();
  static void RequestAdvertisingId();
  static engine::Routine GateRoutine();
  static std::shared_ptr<InGameConsole> Current();

  std::atomic<bool> _stopAfterAnyException{true};
  std::atomic<std::int32_t> _maxTrackedLogCount{200};
  std::int32_t _threadCount = 0;  // kept as the console declares it; not used
  std::atomic<std::uint8_t> _allowedLogs{ConsoleLogTypeSet::All().Bits()};
  std::unique_ptr<Capture> _capture;  // the list, its lock, the hand-off and the consumer

  static std::shared_ptr<InGameConsole> _instance;
};

}  // namespace com::Quillop::InGameConsole
