#pragma once
// The SDK's delayed-action host, offered to the modules through "Coroutines_GetCoroutineRunner".
#include <functional>

#include "platform/engine/Routine.h"

namespace com::quillop::sdk {

class ICoroutineRunner {
 public:
  virtual ~ICoroutineRunner() = default;
  // Real time, unaffected by the time scale.
  virtual engine::RoutineHandle DoAfterSecondsRealtime(float time, std::function<void()> onComplete) = 0;
  // Game time: does not advance while the time scale is 0.
  virtual engine::RoutineHandle DoAfterSeconds(float time, std::function<void()> onComplete) = 0;
  // Tested once a frame after the frame's updates.
  virtual engine::RoutineHandle DoAfterCondition(std::function<bool()> condition, std::function<void()> onComplete) = 0;
  virtual engine::RoutineHandle StartCoroutine(engine::Routine routine) = 0;
  // A stopped routine never calls its completion.
  virtual void StopCoroutine(engine::RoutineHandle& handle) = 0;
};

}  // namespace com::quillop::sdk
