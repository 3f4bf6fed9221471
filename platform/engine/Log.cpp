#include "platform/engine/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <thread>
#include <utility>

namespace engine {
namespace {

struct HookEntry {
  LogHookId id;
  LogHook hook;
};

// Hooks are held as immutable lists swapped whole under the lock, each change counted by a
// version. Each thread keeps the lists it last loaded and takes them again only when the
// version has moved, so a call neither locks, copies nor allocates for its hooks. A hook
// removed while a call runs may still be called from that call's lists. Null when there are none.
using HookList = std::shared_ptr<const std::vector<HookEntry>>;

struct LogState {
  std::mutex mutex;  // guards the lists, the queue and the next id
  HookList threaded;
  HookList mainThread;
  std::atomic<std::uint64_t> hooksVersion{1};
  std::deque<LogEntry> queued;  // entries logged off the main thread, for main-thread hooks
  LogHookId nextId = 1;
  std::atomic<int> stderrMinimum{1};  // warnings and errors
  std::atomic<bool> stderrEnabled{true};
  std::atomic<std::thread::id> mainThreadId{std::this_thread::get_id()};
  std::mutex stderrMutex;
};

LogState& State() {
  static LogState state;
  return state;
}

// Called with the lock held, after a list has changed.
void HooksChanged(LogState& s) { s.hooksVersion.fetch_add(1, std::memory_order_release); }

thread_local int t_inHook = 0;  // a hook that logs does not re-enter the hooks

// Lists as loaded at a version.
struct LoadedHooks {
  std::uint64_t version = 0;
  HookList threaded;
  HookList mainThread;
};

// The calling thread's lists.
struct ThreadHooks : LoadedHooks {
  ~ThreadHooks();
};
thread_local ThreadHooks t_hooks;
thread_local bool t_hooksDestroyed = false;  // plain, so readable once t_hooks is gone

ThreadHooks::~ThreadHooks() { t_hooksDestroyed = true; }

// The current lists: the calling thread's own while the version holds, else loaded anew (into
// `held` once the thread's own are gone, at the thread's end).
const LoadedHooks& CurrentHooks(LogState& s, LoadedHooks& held) {
  LoadedHooks& hooks = t_hooksDestroyed ? held : t_hooks;
  if (hooks.version != s.hooksVersion.load(std::memory_order_acquire)) {
    LoadedHooks current;
    {
      std::lock_guard lock(s.mutex);
      current = {s.hooksVersion.load(std::memory_order_relaxed), s.threaded, s.mainThread};
    }
    std::swap(hooks, current);  // the old lists are released outside the lock
  }
  return hooks;
}

void CallHooks(const HookList& hooks, const LogEntry& entry) {
  if (!hooks) return;
  for (const auto& h : *hooks) {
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
  if (s.stderrEnabled.load(std::memory_order_relaxed) &&
      LogSeverity(type) >= s.stderrMinimum.load(std::memory_order_relaxed)) {
    std::lock_guard lock(s.stderrMutex);
    std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), entry.message.c_str());
  }
  if (t_inHook != 0) return;
  LoadedHooks held;
  const LoadedHooks& hooks = CurrentHooks(s, held);  // not reloaded while its hooks run: no re-entry
  const bool onMain = std::this_thread::get_id() == s.mainThreadId.load(std::memory_order_relaxed);
  if (!onMain && hooks.mainThread) {
    std::lock_guard lock(s.mutex);
    s.queued.push_back(entry);
  }
  ++t_inHook;
  CallHooks(hooks.threaded, entry);
  if (onMain) CallHooks(hooks.mainThread, entry);
  --t_inHook;
}

namespace {
LogHookId AddHook(HookList LogState::*list, LogHook hook) {
  auto& s = State();
  HookList old;  // released outside the lock, as in RemoveHook
  std::lock_guard lock(s.mutex);
  LogHookId id = s.nextId++;
  auto hooks = s.*list ? std::make_shared<std::vector<HookEntry>>(*(s.*list)) : std::make_shared<std::vector<HookEntry>>();
  hooks->push_back({id, std::move(hook)});
  old = std::exchange(s.*list, std::move(hooks));
  HooksChanged(s);
  return id;
}

// The list without the hook `id`; the same list when it has no such hook.
HookList Without(const HookList& hooks, LogHookId id) {
  if (!hooks || std::none_of(hooks->begin(), hooks->end(), [id](const HookEntry& h) { return h.id == id; })) return hooks;
  auto rest = std::make_shared<std::vector<HookEntry>>();
  for (const auto& h : *hooks)
    if (h.id != id) rest->push_back(h);
  return rest->empty() ? nullptr : HookList(std::move(rest));
}
}  // namespace

LogHookId Debug::AddThreadedHook(LogHook hook) { return AddHook(&LogState::threaded, std::move(hook)); }
LogHookId Debug::AddMainThreadHook(LogHook hook) { return AddHook(&LogState::mainThread, std::move(hook)); }

void Debug::RemoveHook(LogHookId id) {
  auto& s = State();
  HookList oldThreaded, oldMainThread;  // released outside the lock: a hook's captures may log
  std::lock_guard lock(s.mutex);
  oldThreaded = std::exchange(s.threaded, Without(s.threaded, id));
  oldMainThread = std::exchange(s.mainThread, Without(s.mainThread, id));
  if (oldThreaded != s.threaded || oldMainThread != s.mainThread) HooksChanged(s);
}

void Debug::SetStderrLevel(LogType minimum) { State().stderrMinimum = LogSeverity(minimum); }

void Debug::SetStderrEnabled(bool enabled) { State().stderrEnabled = enabled; }

void Debug::SetMainThread() { State().mainThreadId = std::this_thread::get_id(); }

bool Debug::IsMainThread() { return std::this_thread::get_id() == State().mainThreadId.load(); }

void Debug::DeliverQueued() {
  auto& s = State();
  std::deque<LogEntry> queued;
  HookList hooks;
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
  HookList oldThreaded, oldMainThread;
  std::lock_guard lock(s.mutex);
  oldThreaded = std::exchange(s.threaded, nullptr);
  oldMainThread = std::exchange(s.mainThread, nullptr);
  HooksChanged(s);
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
