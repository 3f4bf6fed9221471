/*
 * Runs a callback after a delay or once a condition holds. Each starter builds a small coroutine
 * that awaits one wait and then calls onComplete, and starts it on the host. The returned handle
 * is what StopCoroutine takes to end the routine early.
 */
#include "sdk/core/utilities/CoroutineUtilities.h"

namespace com::quillop::sdk::utilities {
namespace {

// The callback is taken by value so that it lives in the coroutine frame; a reference could dangle
// once the starter has returned.
engine::Routine WaitRealtimeThen(double seconds, std::function<void()> onComplete) {
  co_await engine::Wait::Realtime(seconds);
  if (onComplete) onComplete();
}

engine::Routine WaitSecondsThen(double seconds, std::function<void()> onComplete) {
  co_await engine::Wait::Seconds(seconds);
  if (onComplete) onComplete();
}

// Both functions stay in the frame for the whole wait, but objects they capture by reference must
// outlive it.
engine::Routine WaitUntilThen(std::function<bool()> condition, std::function<void()> onComplete) {
  co_await engine::Wait::Until(condition);  // a named predicate: see Wait::Until
  if (onComplete) onComplete();
}

}  // namespace

// The host is dereferenced at once, so it must not be null.
engine::RoutineHandle CoroutineUtilities::DoAfterSecondsRealtime(engine::Behaviour* host, float time,
                                                                 std::function<void()> onComplete) {
  return host->StartRoutine(WaitRealtimeThen(time, std::move(onComplete)));
}

engine::RoutineHandle CoroutineUtilities::DoAfterSeconds(engine::Behaviour* host, float time,
                                                         std::function<void()> onComplete) {
  return host->StartRoutine(WaitSecondsThen(time, std::move(onComplete)));
}

engine::RoutineHandle CoroutineUtilities::DoAfterCondition(engine::Behaviour* host, std::function<bool()> condition,
                                                           std::function<void()> onComplete) {
  return host->StartRoutine(WaitUntilThen(std::move(condition), std::move(onComplete)));
}

void CoroutineUtilities::StopCoroutine(engine::Behaviour* host, engine::RoutineHandle& handle) {
  host->StopRoutine(handle);
}

}  // namespace com::quillop::sdk::utilities
