/*
 * Runs the SDK's delayed actions as routines on one host component. Init creates the host and the
 * single runner, which modules reach through the bound function or Instance. The methods that
 * start work go through Host, which throws once the component is gone, and then hand over to
 * CoroutineUtilities or to the component itself. Stopping has its own path that also works without
 * a host.
 */
#include "sdk/core/runtime/QuillopCoroutineRunner.h"

#include <memory>

#include "platform/engine/GameObject.h"
#include "sdk/core/QuillopSDK.h"
#include "sdk/core/utilities/CoroutineUtilities.h"

namespace com::quillop::sdk {
namespace {
std::unique_ptr<QuillopCoroutineRunner>& RunnerSlot() {
  static std::unique_ptr<QuillopCoroutineRunner> runner;
  return runner;
}
}  // namespace

void QuillopCoroutineRunner::Init() {
  auto runner = std::make_unique<QuillopCoroutineRunner>();
  auto* object = engine::GameObject::Create("QuillopCoroutineRunner");
  engine::DontDestroyOnLoad(object);
  runner->_runnerInstance = object->AddComponent<CoroutineRunnerHost>();
  // The bound function looks the runner up at each call, so it may be registered before the slot
  // is filled.
  FunctionBinder::Bind(std::string(SDKQuery::Coroutines::GetCoroutineRunner),
                       [] { return QuillopCoroutineRunner::Instance(); });
  // Filled before the ready event, so a listener that asks for the runner in its handler gets it.
  RunnerSlot() = std::move(runner);
  QuillopSDK::SendSDKEvent(QuillopEvent::Runtime::OnCoroutineRunnerReady);
}

ICoroutineRunner* QuillopCoroutineRunner::Instance() { return RunnerSlot().get(); }

void QuillopCoroutineRunner::ResetForTests() { RunnerSlot().reset(); }

engine::Behaviour* QuillopCoroutineRunner::Host() const {
  // Throws MissingReferenceException once the host is gone (engine shut down).
  return _runnerInstance.operator->();
}

engine::RoutineHandle QuillopCoroutineRunner::DoAfterSecondsRealtime(float time, std::function<void()> onComplete) {
  return utilities::CoroutineUtilities::DoAfterSecondsRealtime(Host(), time, std::move(onComplete));
}

engine::RoutineHandle QuillopCoroutineRunner::DoAfterSeconds(float time, std::function<void()> onComplete) {
  return utilities::CoroutineUtilities::DoAfterSeconds(Host(), time, std::move(onComplete));
}

engine::RoutineHandle QuillopCoroutineRunner::DoAfterCondition(std::function<bool()> condition,
                                                               std::function<void()> onComplete) {
  return utilities::CoroutineUtilities::DoAfterCondition(Host(), std::move(condition), std::move(onComplete));
}

engine::RoutineHandle QuillopCoroutineRunner::StartCoroutine(engine::Routine routine) {
  return Host()->StartRoutine(std::move(routine));
}

void QuillopCoroutineRunner::StopCoroutine(engine::RoutineHandle& handle) {
  // Get is tested here instead of calling Host, so that a stop after shutdown does not throw;
  // without a host the handle stops itself.
  if (auto* host = _runnerInstance.Get())
    host->StopRoutine(handle);
  else
    handle.Stop();
}

}  // namespace com::quillop::sdk
