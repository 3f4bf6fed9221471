#include "platform/engine/Log.h"

#include <atomic>
#include <cstdio>
#include <deque>
#include <thread>

namespace engine {
namespace {

struct HookEntry {
  LogHookId id;
  LogHook hook;
};

struct LogState {
  std::mutex mutex;
  std::vector<HookEntry> threaded;
  std::vector<HookEntry> mainThread;
  std::deque<LogEntry> queued;  // entries logged off the main thread, for main-thread hooks
  LogHookId nextId = 1;
  int stderrMinimum = 1;  // warnings and errors
  bool stderrEnabled = true;
  std::thread::id mainThreadId = std::this_thread::get_id();
  std::mutex stderrMutex;
};

LogState& State() {
  static LogState state;
  return state;
}

thread_local int t_inHook = 0;  // a hook that logs does not re-enter the hooks

void CallHooks(const std::vector<HookEntry>& hooks, const LogEntry& entry) {
  for (const auto& h : hooks) {
    try {
      h.hook(entry);
    } catch (...) {
      // A failing hook must not take the logger down; nothing sensible to report it to.
    }
  }
}

}  // namespace

int LogSeverity(LogType type) {
  switch (type) {
    case LogType::Log: return 0;
    case LogType::Warning: return 1;
    default: return 2;
  }
}

const char* LogTypeName(LogType type) {
  switch (type) {
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Warning: return "Warning";
    case LogType::Log: return "Log";
    case LogType::Exception: return "Exception";
  }
  return "Log";
}

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }
void Debug::LogException(const std::exception& error) { Write(LogType::Exception, error.what()); }
void Debug::LogException(std::string_view what) { Write(LogType::Exception, what); }

void Debug::LogCurrentException() {
  try {
    throw;
  } catch (const std::exception& e) {
    LogException(e);
  } catch (...) {
    LogException(std::string_view("unknown exception"));
  }
}

void Debug::Write(LogType type, std::string_view message, std::string_view stackTrace) {
  auto& s = State();
  LogEntry entry{type, std::string(message), std::string(stackTrace)};
  std::vector<HookEntry> threaded, mainThread;
  bool onMain;
  bool toStderr;
  {
    std::lock_guard lock(s.mutex);
    onMain = std::this_thread::get_id() == s.mainThreadId;
    toStderr = s.stderrEnabled && LogSeverity(type) >= s.stderrMinimum;
    if (t_inHook == 0) {
      threaded = s.threaded;
      if (onMain) {
        mainThread = s.mainThread;
      } else if (!s.mainThread.empty()) {
        s.queued.push_back(entry);
      }
    }
  }
  if (toStderr) {
    std::lock_guard lock(s.stderrMutex);
    std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), entry.message.c_str());
  }
  if (t_inHook != 0) return;
  ++t_inHook;
  CallHooks(threaded, entry);
  CallHooks(mainThread, entry);
  --t_inHook;
}

namespace {
LogHookId AddHook(std::vector<HookEntry> LogState::*list, LogHook hook) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  LogHookId id = s.nextId++;
  (s.*list).push_back({id, std::move(hook)});
  return id;
}
}  // namespace

LogHookId Debug::AddThreadedHook(LogHook hook) { return AddHook(&LogState::threaded, std::move(hook)); }
LogHookId Debug::AddMainThreadHook(LogHook hook) { return AddHook(&LogState::mainThread, std::move(hook)); }

void Debug::RemoveHook(LogHookId id) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.threaded, [id](const HookEntry& h) { return h.id == id; });
  std::erase_if(s.mainThread, [id](const HookEntry& h) { return h.id == id; });
}

void Debug::SetStderrLevel(LogType minimum) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.stderrMinimum = LogSeverity(minimum);
}

void Debug::SetStderrEnabled(bool enabled) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.stderrEnabled = enabled;
}

void Debug::SetMainThread() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.mainThreadId = std::this_thread::get_id();
}

bool Debug::IsMainThread() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  return std::this_thread::get_id() == s.mainThreadId;
}

void Debug::DeliverQueued() {
  auto& s = State();
  std::deque<LogEntry> queued;
  std::vector<HookEntry> hooks;
  {
    std::lock_guard lock(s.mutex);
    if (s.queued.empty()) return;
    queued.swap(s.queued);
    hooks = s.mainThread;
  }
  ++t_inHook;
  for (const auto& e : queued) CallHooks(hooks, e);
  --t_inHook;
}

void Debug::ResetForTests() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.threaded.clear();
  s.mainThread.clear();
  s.queued.clear();
}

LogMemory::LogMemory() {
  _hook = Debug::AddThreadedHook([this](const LogEntry& e) {
    std::lock_guard lock(_mutex);
    _entries.push_back(e);
  });
}

LogMemory::~LogMemory() { Debug::RemoveHook(_hook); }

std::vector<LogEntry> LogMemory::Entries() const {
  std::lock_guard lock(_mutex);
  return _entries;
}

std::vector<LogEntry> LogMemory::Errors() const {
  std::lock_guard lock(_mutex);
  std::vector<LogEntry> out;
  for (const auto& e : _entries)
    if (LogSeverity(e.type) >= 2) out.push_back(e);
  return out;
}

bool LogMemory::Contains(std::string_view text) const { return Count(text) > 0; }

bool LogMemory::ContainsError(std::string_view text) const {
  std::lock_guard lock(_mutex);
  for (const auto& e : _entries)
    if (LogSeverity(e.type) >= 2 && e.message.find(text) != std::string::npos) return true;
  return false;
}

std::size_t LogMemory::Count(std::string_view text) const {
  std::lock_guard lock(_mutex);
  std::size_t n = 0;
  for (const auto& e : _entries)
    if (e.message.find(text) != std::string::npos) ++n;
  return n;
}

void LogMemory::Clear() {
  std::lock_guard lock(_mutex);
  _entries.clear();
}

}  // namespace engine
