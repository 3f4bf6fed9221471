/*
 * Declares static helpers that start a delayed callback as a routine on a host behaviour and hand
 * back a handle for stopping it.
 */
#pragma once
// The shared waiting routines: wait, then call onComplete when it is set.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace com::quillop::sdk::utilities {

struct CoroutineUtilities {
  // The host must not be null; an empty onComplete is allowed and makes this a plain wait.
  static engine::RoutineHandle DoAfterSecondsRealtime(engine::Behaviour* host, float time,
                                                      std::function<void()> onComplete);
  static engine::RoutineHandle DoAfterSeconds(engine::Behaviour* host, float time, std::function<void()> onComplete);
  // An empty onComplete is accepted here as well.
  static engine::RoutineHandle DoAfterCondition(engine::Behaviour* host, std::function<bool()> condition,
                                                std::function<void()> onComplete);
  static void StopCoroutine(engine::Behaviour* host, engine::RoutineHandle& handle);
};

}  // namespace com::quillop::sdk::utilities
