#pragma once
// The delayed-action host: an empty component on the persistent object
// "QuillopCoroutineRunner", on which the SDK's waiting routines run.
#include "platform/engine/Component.h"
#include "sdk/core/runtime/ICoroutineRunner.h"

namespace com::quillop::sdk {

class CoroutineRunnerHost : public engine::Behaviour {
 public:
  CoroutineRunnerHost() { SetFrameCallbacks(engine::CallbackNone); }
};

class QuillopCoroutineRunner : public ICoroutineRunner {
 public:
  // Before the first scene: makes the host object, registers "Coroutines_GetCoroutineRunner"
  // and raises "Runtime_OnCoroutineRunnerReady".
  static void Init();
  static ICoroutineRunner* Instance();
  static void ResetForTests();

  engine::RoutineHandle DoAfterSecondsRealtime(float time, std::function<void()> onComplete) override;
  engine::RoutineHandle DoAfterSeconds(float time, std::function<void()> onComplete) override;
  engine::RoutineHandle DoAfterCondition(std::function<bool()> condition, std::function<void()> onComplete) override;
  engine::RoutineHandle StartCoroutine(engine::Routine routine) override;
  void StopCoroutine(engine::RoutineHandle& handle) override;

 private:
  engine::Behaviour* Host() const;
  engine::Ref<CoroutineRunnerHost> _runnerInstance;
};

}  // namespace com::quillop::sdk
