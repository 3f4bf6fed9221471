/*
 * Runs timed work on one component that is created on first use. The Run methods start a private
 * routine on that host, which awaits one of the static wait routines and then calls the action.
 * Awake, OnDestroy and Instance share _instance: the first component claims it, and its
 * destruction clears it so that a later Instance call builds a new host.
 */
#include "game/framework/extensions/CoroutineManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace MiniGameSystem {

CoroutineManager* CoroutineManager::_instance = nullptr;

CoroutineManager* CoroutineManager::Instance() {
  // Awake, not this line, sets _instance, so the returned pointer relies on AddComponent running
  // Awake before it returns.
  if (!_instance) engine::GameObject::Create("CoroutineManager")->AddComponent<CoroutineManager>();
  return _instance;
}

void CoroutineManager::Awake() {
  if (_instance && _instance != this) {
    engine::Destroy(gameObject());
    return;
  }
  _instance = this;
}

void CoroutineManager::OnDestroy() {
  // A duplicate being destroyed must not clear the pointer to the live host.
  if (_instance == this) _instance = nullptr;
}

engine::RoutineHandle CoroutineManager::RunDelayedCoroutine(float delayInSeconds, Action action, Condition interrupt) {
  return StartRoutine(DelayedRoutine(delayInSeconds, std::move(action), std::move(interrupt)));
}

engine::RoutineHandle CoroutineManager::RunDelayedInFramesCoroutine(Action action, int delayInFrames) {
  return StartRoutine(DelayedInFramesRoutine(std::move(action), delayInFrames));
}

engine::Routine CoroutineManager::DelayedRoutine(float delay, Action action, Condition interrupt) {
  // An interrupt only cuts the wait short; the action still runs afterwards.
  co_await WaitForSecondsCoroutine(delay, std::move(interrupt));
  if (action) action();
}

engine::Routine CoroutineManager::DelayedInFramesRoutine(Action action, int frames) {
  co_await WaitForFramesCoroutine(frames);
  if (action) action();
}

engine::Routine CoroutineManager::WaitForSecondsCoroutine(float duration, Condition interrupt) {
  float elapsed = 0;
  for (;;) {
    // With a duration of 0.05 and frames of 0.02 the count goes 0.02, 0.04, 0.06, so the wait ends
    // after two suspensions.
    elapsed += engine::Time::deltaTime();
    if (elapsed >= duration) co_return;
    if (interrupt && interrupt()) co_return;
    co_await engine::Wait::NextFrame();
  }
}

engine::Routine CoroutineManager::WaitForFramesCoroutine(int delayInFrames) {
  for (int i = 0; i < delayInFrames; ++i) co_await engine::Wait::NextFrame();
}

engine::Routine CoroutineManager::LerpCoroutine(std::function<void(float)> progress, Action completed,
                                                Condition interrupt, float duration, bool useFixedUpdate) {
  if (!progress) {
    engine::Debug::LogError("LerpCoroutine --> lerpAction cannot be null!");
    co_return;
  }
  // Keeps the division by duration below away from zero and reports the end state at once.
  if (duration <= 0) {
    progress(1.0f);
    if (completed) completed();
    co_return;
  }
  float v = 0;
  // With duration 1 and frames of 0.4, progress receives 0, 0.4 and 0.8; v then passes 1 and the
  // call after the loop reports exactly 1.
  while (v < 1.0f) {
    if (interrupt && interrupt()) {
      if (completed) completed();
      co_return;
    }
    progress(v);
    v += engine::Time::deltaTime() / duration;
    if (useFixedUpdate) co_await engine::Wait::FixedUpdate();
    else co_await engine::Wait::NextFrame();
  }
  progress(1.0f);
  if (completed) completed();
}

}  // namespace MiniGameSystem
