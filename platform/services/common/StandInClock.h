#pragma once
// Timed behaviour of the stand-ins on engine real time (Time::realtimeSinceStartup), so
// tests on the simulated clock control it. Actions run on the main thread at step 6 of a
// frame, at the earliest in the frame after they were scheduled, in order of due time, then
// of scheduling. Main thread only; the tasks end with the engine run.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Engine.h"

namespace platform::services {

using TaskId = std::uint64_t;

class StandInClock : public engine::EngineSystem {
 public:
  // Runs the action once `seconds` of real time have passed; 0 when no engine runs.
  static TaskId After(double seconds, std::function<void()> action);
  static void Cancel(TaskId id);
  static std::size_t Pending();

  void OnAfterUpdate() override;

 private:
  struct Task {
    TaskId id;
    double due;
    std::uint64_t frame;
    std::function<void()> action;
  };
  std::vector<Task> _tasks;
};

}  // namespace platform::services
