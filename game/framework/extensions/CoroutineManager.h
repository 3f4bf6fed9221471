#pragma once
// A lazily created host for timed routines any component may use.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace MiniGameSystem {

class CoroutineManager : public engine::Behaviour {
 public:
  using Action = std::function<void()>;
  using Condition = std::function<bool()>;

  struct DelayedWork {
    float DelayInSeconds = 0;
    Action Work;
    DelayedWork(float delay, Action action) : DelayInSeconds(delay), Work(std::move(action)) {}
  };

  CoroutineManager() { SetFrameCallbacks(engine::CallbackNone); }

  // The instance; made on an object "CoroutineManager" when there is none.
  static CoroutineManager* Instance();

  engine::RoutineHandle RunDelayedCoroutine(float delayInSeconds, Action action, Condition interruptCondition = nullptr);
  engine::RoutineHandle RunDelayedInFramesCoroutine(Action action, int delayInFrames);

  // Counts scaled frame time from 0, adding each frame's time before the checks; ends when
  // the count reaches the duration or the condition holds.
  static engine::Routine WaitForSecondsCoroutine(float duration, Condition interruptCondition);
  static engine::Routine WaitForFramesCoroutine(int delayInFrames);
  // Reports progress from 0 to 1 over the duration, once a frame (or fixed step), then
  // completes; an interrupt completes without the final progress.
  static engine::Routine LerpCoroutine(std::function<void(float)> progress, Action completedAction,
                                       Condition interruptCondition, float durationInSeconds, bool useFixedUpdate);

  void Awake() override;
  void OnDestroy() override;

 private:
  static engine::Routine DelayedRoutine(float delay, Action action, Condition interrupt);
  static engine::Routine DelayedInFramesRoutine(Action action, int frames);
  static CoroutineManager* _instance;
};

}  // namespace MiniGameSystem
