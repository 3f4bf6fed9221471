/*
 * Holds delayed actions in an engine system and runs the due ones after a frame's update. After
 * stamps each task with its due time and the current frame, and OnAfterUpdate picks tasks by due
 * time, then by id. The static methods cope with having no engine: After returns 0, which Cancel
 * ignores.
 */
#include "platform/services/common/StandInClock.h"

#include <atomic>

#include "platform/engine/Guard.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace platform::services {
namespace {
std::atomic<TaskId> g_nextTask{0};  // across engine runs, so a stale id never cancels a new task
}

TaskId StandInClock::After(double seconds, std::function<void()> action) {
  if (!engine::Engine::Exists()) return 0;
  if (!engine::MainThread::IsMainThread()) {
    engine::Debug::LogError("StandInClock::After called off the main thread; the action is dropped");
    return 0;
  }
  auto& clock = engine::Engine::Instance().System<StandInClock>();
  TaskId id = ++g_nextTask;
  // The frame number delays even a zero-second task: scheduled in frame 10, it is due at once but
  // runs in frame 11 at the earliest.
  clock._tasks.push_back({id, engine::Time::realtimeSinceStartup() + seconds, engine::Time::frameCount(), std::move(action)});
  return id;
}

void StandInClock::Cancel(TaskId id) {
  if (id == 0 || !engine::Engine::Exists()) return;
  auto* clock = engine::Engine::Instance().FindSystem<StandInClock>();
  if (!clock) return;
  std::erase_if(clock->_tasks, [id](const Task& t) { return t.id == id; });
}

std::size_t StandInClock::Pending() {
  if (!engine::Engine::Exists()) return 0;
  auto* clock = engine::Engine::Instance().FindSystem<StandInClock>();
  return clock ? clock->_tasks.size() : 0;
}

void StandInClock::OnAfterUpdate() {
  // The small margin absorbs rounding: 0.1 + 0.2 is slightly above 0.3, yet such a task should run
  // when the clock shows 0.3.
  const double now = engine::Time::realtimeSinceStartup() + 1e-9;
  const std::uint64_t frame = engine::Time::frameCount();
  // One at a time: an action may schedule or cancel others.
  for (;;) {
    auto best = _tasks.end();
    for (auto it = _tasks.begin(); it != _tasks.end(); ++it) {
      if (it->due > now || it->frame >= frame) continue;
      if (best == _tasks.end() || it->due < best->due || (it->due == best->due && it->id < best->id)) best = it;
    }
    if (best == _tasks.end()) return;
    // Moved out and erased before the call, since the action may change _tasks through After or
    // Cancel and invalidate the iterator.
    auto action = std::move(best->action);
    _tasks.erase(best);
    engine::Guarded([&] { action(); });
  }
}

}  // namespace platform::services
