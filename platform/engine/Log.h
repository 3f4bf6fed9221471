#pragma once
// Engine log: callable from any thread. Hooks run on the logging thread ("threaded" hooks)
// and on the main thread (delivered at once when logging on the main thread, else at the
// start of the next frame). The stderr sink has a level filter.
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// Severity for the stderr filter: Log < Warning < Error (Error, Assert and Exception).
int LogSeverity(LogType type);
const char* LogTypeName(LogType type);

struct LogEntry {
  LogType type = LogType::Log;
  std::string message;
  std::string stackTrace;
};

using LogHook = std::function<void(const LogEntry&)>;
using LogHookId = std::uint64_t;

class Debug {
 public:
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void LogException(const std::exception& error);
  static void LogException(std::string_view what);
  // Logs the exception currently being handled (call inside a catch block).
  static void LogCurrentException();
  static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});

  // Hooks called on whichever thread logs.
  static LogHookId AddThreadedHook(LogHook hook);
  // Hooks called on the main thread.
  static LogHookId AddMainThreadHook(LogHook hook);
  // No call that starts after it returns calls the hook; a call already running may. Each
  // thread keeps the hook lists it last called until it logs again or ends, so a removed
  // hook's captures may live until then.
  static void RemoveHook(LogHookId id);

  // Minimum severity written to stderr (see LogSeverity); -1 turns stderr off.
  static void SetStderrLevel(LogType minimum);
  static void SetStderrEnabled(bool enabled);

  // Engine use: the thread that counts as main, and delivery of queued main-thread entries.
  static void SetMainThread();
  static bool IsMainThread();
  static void DeliverQueued();
  static void ResetForTests();
};

// A memory sink: keeps every entry logged while it lives (threaded hook, so no entry is
// missed whichever thread logs).
class LogMemory {
 public:
  LogMemory();
  ~LogMemory();
  LogMemory(const LogMemory&) = delete;
  LogMemory& operator=(const LogMemory&) = delete;

  std::vector<LogEntry> Entries() const;
  std::vector<LogEntry> Errors() const;  // Error, Assert and Exception entries
  bool Contains(std::string_view text) const;
  bool ContainsError(std::string_view text) const;
  std::size_t Count(std::string_view text) const;
  void Clear();

 private:
  mutable std::mutex _mutex;
  std::vector<LogEntry> _entries;
  LogHookId _hook = 0;
};

}  // namespace engine
