#pragma once
// Work done on an engine worker thread whose continuation is handed to the main thread
// (engine::MainThread::Post), as the vendor SDKs complete their asynchronous operations.
//
// Settled work (the default) makes the simulated clock deterministic: its continuation runs
// at step 2 of the next frame, because the frame that started it (or, outside a frame, the
// call itself) waits at its end until the worker has posted. On the real clock nothing waits.
// Network work is not settled: it arrives whenever it is ready; tests wait with WaitIdle.
#include <functional>
#include <memory>

namespace platform::services {

class WorkerCompletion {
 public:
  template <class R>
  static void Run(std::function<R()> work, std::function<void(R)> done, bool settle = true) {
    Start(
        [work = std::move(work), done = std::move(done)]() -> std::function<void()> {
          auto result = std::make_shared<R>(work());
          return [done, result] { done(std::move(*result)); };
        },
        settle);
  }

  // Blocks until every started work has posted its continuation, or the time-out passes
  // (false then).
  static bool WaitIdle(double timeoutSeconds = 15.0);
  static std::size_t InFlight();

 private:
  static void Start(std::function<std::function<void()>()> work, bool settle);
};

}  // namespace platform::services
