#pragma once
// Engine time, advanced once per frame by the engine. Game delta = real delta (capped at
// 1/3 s) x time scale. `unscaledTime` sums the real deltas of frames, so background time is
// not in it; `realtimeSinceStartup` follows the clock and includes background time.
#include <chrono>
#include <cstdint>

namespace engine {

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static double time();
  static double unscaledTime();
  static float fixedDeltaTime();
  static double fixedTime();
  static float timeScale();
  static void SetTimeScale(float scale);  // negative and non-finite values are taken as 0
  static std::uint64_t frameCount();
  static double realtimeSinceStartup();
  static std::chrono::system_clock::time_point UtcNow();
  // True while FixedUpdate and the fixed-step work run.
  static bool inFixedTimeStep();
  static std::uint64_t fixedStepCount();

  static constexpr float kMaxDelta = 1.0f / 3.0f;
  static constexpr float kFixedDelta = 0.02f;
  static constexpr int kMaxFixedStepsPerFrame = 8;

 private:
  friend class Engine;
  struct State {
    float deltaTime = 0, unscaledDeltaTime = 0;
    double time = 0, unscaledTime = 0, fixedTime = 0, realtime = 0;
    float timeScale = 1.0f;
    std::uint64_t frameCount = 0, fixedSteps = 0;
    double fixedAccumulator = 0;
    bool inFixed = false;
    std::chrono::system_clock::time_point startUtc{};
  };
  static State& S();
};

}  // namespace engine
