/*
 * Answers time queries from one shared state. During a fixed step, deltaTime and time return the
 * fixed-step values, so the same game code can run in either kind of update.
 */
#include "platform/engine/Time.h"

#include <cmath>

namespace engine {

Time::State& Time::S() {
  static State state;
  return state;
}

float Time::deltaTime() { return S().inFixed ? kFixedDelta : S().deltaTime; }
float Time::unscaledDeltaTime() { return S().unscaledDeltaTime; }
double Time::time() { return S().inFixed ? S().fixedTime : S().time; }
double Time::unscaledTime() { return S().unscaledTime; }
float Time::fixedDeltaTime() { return kFixedDelta; }
double Time::fixedTime() { return S().fixedTime; }
float Time::timeScale() { return S().timeScale; }
// The finite test also stops positive infinity, which would pass the comparison alone.
void Time::SetTimeScale(float scale) { S().timeScale = (std::isfinite(scale) && scale > 0.0f) ? scale : 0.0f; }
std::uint64_t Time::frameCount() { return S().frameCount; }
double Time::realtimeSinceStartup() { return S().realtime; }
bool Time::inFixedTimeStep() { return S().inFixed; }
std::uint64_t Time::fixedStepCount() { return S().fixedSteps; }

std::chrono::system_clock::time_point Time::UtcNow() {
  // Start time plus real seconds elapsed: a start at 12:00:00 and 90.5 s give 12:01:30.5.
  return S().startUtc + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                            std::chrono::duration<double>(S().realtime));
}

}  // namespace engine
