/*
 * Runs work on a worker thread and posts the continuation it returns to the main thread. Two
 * counters under one mutex track all unfinished work and the settled part of it, and waiting means
 * blocking until one of them is zero. Settled work started inside a frame is awaited at the end of
 * that frame, and otherwise before Start returns.
 */
#include "platform/services/common/WorkerCompletion.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/engine/Engine.h"
#include "platform/engine/Guard.h"
#include "platform/engine/Log.h"

namespace platform::services {
namespace {

struct Counters {
  std::mutex mutex;
  std::condition_variable changed;
  std::size_t inFlight = 0;
  std::size_t settling = 0;
};

Counters& C() {
  static Counters c;
  return c;
}

bool WaitFor(bool settledOnly, double timeoutSeconds) {
  auto& c = C();
  std::unique_lock lock(c.mutex);
  // The predicate is tested before the first wait, so this returns at once when nothing is
  // pending; false means the time ran out.
  return c.changed.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                            [&] { return (settledOnly ? c.settling : c.inFlight) == 0; });
}

// Waits at the end of a frame for the settled work that frame started.
class SettleAtEndOfFrame : public engine::EngineSystem {
 public:
  int Order() const override { return 1000; }
  void OnEndOfFrame() override {
    if (!WaitFor(true, 10.0)) engine::Debug::LogWarning("[StandIn] a worker did not finish within its frame");
  }
};

}  // namespace

void WorkerCompletion::Start(std::function<std::function<void()>()> work, bool settle) {
  if (!engine::Engine::Exists()) return;
  // On any clock but the simulated one the request to settle is dropped, and nothing waits.
  settle = settle && engine::Engine::Instance().options().clock == engine::ClockKind::Simulated;
  const bool inFrame = engine::Engine::Instance().InFrame();
  if (settle && inFrame) engine::Engine::Instance().System<SettleAtEndOfFrame>();
  {
    auto& c = C();
    std::lock_guard lock(c.mutex);
    // Counted before the thread starts; otherwise a waiter could see zero and return before the
    // work had begun.
    ++c.inFlight;
    if (settle) ++c.settling;
  }
  engine::WorkerThreads::Start([work = std::move(work), settle] {
    std::function<void()> continuation;
    engine::Guarded([&] { continuation = work(); });
    // Posted before the counters drop, so a waiter that wakes finds the continuation already
    // queued, though not necessarily run.
    if (continuation) engine::MainThread::Post(std::move(continuation));
    auto& c = C();
    {
      std::lock_guard lock(c.mutex);
      --c.inFlight;
      if (settle) --c.settling;
    }
    c.changed.notify_all();
  });
  // Outside a frame the wait happens here. After 10 s the caller goes on with a warning, and the
  // work still finishes later.
  if (settle && !inFrame && !WaitFor(true, 10.0))
    engine::Debug::LogWarning("[StandIn] a worker did not finish in time");
}

bool WorkerCompletion::WaitIdle(double timeoutSeconds) { return WaitFor(false, timeoutSeconds); }

std::size_t WorkerCompletion::InFlight() {
  auto& c = C();
  std::lock_guard lock(c.mutex);
  return c.inFlight;
}

}  // namespace platform::services
