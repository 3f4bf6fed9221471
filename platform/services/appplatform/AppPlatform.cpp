/*
 * Answers dependency checks with a chosen status and records the calls. A check either goes
 * straight to Answer, which replies through WorkerCompletion, or waits in a list while checks are
 * held. Releasing the hold sends the waiting ones through the same Answer.
 */
#include "platform/services/appplatform/AppPlatform.h"

#include "platform/services/common/WorkerCompletion.h"

namespace platform::services {

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "UnavailableOther";
}

AppPlatform& AppPlatform::Instance() {
  static AppPlatform platform;
  return platform;
}

void AppPlatform::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  _calls.Record("CheckAndFixDependenciesAsync");
  if (_held) {
    _waiting.push_back(std::move(done));
    return;
  }
  Answer(std::move(done));
}

void AppPlatform::Answer(std::function<void(DependencyStatus)> done) {
  // Copied now, so the worker does not read the member and a later SetDependencyStatus does not
  // change an answer already under way.
  const DependencyStatus status = _status;
  WorkerCompletion::Run<DependencyStatus>([status] { return status; },
                                          [done = std::move(done)](DependencyStatus s) {
                                            if (done) done(s);
                                          });
}

void AppPlatform::HoldDependencyCheck(bool hold) {
  _held = hold;
  if (hold) return;
  // Moved to a local list first, so the loop does not depend on _waiting, which a new held check
  // may fill again.
  auto waiting = std::move(_waiting);
  _waiting.clear();
  for (auto& done : waiting) Answer(std::move(done));
}

void AppPlatform::SetLogLevel(AppPlatformLogLevel level) {
  _calls.Record("SetLogLevel", {std::to_string(static_cast<int>(level))});
  _logLevel = level;
}

void AppPlatform::Reset() {
  _status = DependencyStatus::Available;
  _logLevel = AppPlatformLogLevel::Info;
  _held = false;
  // Checks still held are dropped without their callbacks being called.
  _waiting.clear();
  _calls.Clear();
}

}  // namespace platform::services
