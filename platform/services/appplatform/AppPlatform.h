#pragma once
// Stand-in for the app platform's dependency check. The check completes on a worker thread
// and its continuation runs on the main thread; a test chooses the status or holds the answer.
#include <functional>
#include <optional>

#include "platform/services/common/CallLog.h"

namespace platform::services {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther,
};
const char* DependencyStatusName(DependencyStatus status);

// The SDK's own logging level.
enum class AppPlatformLogLevel { Verbose, Debug, Info, Warning, Error, Assert };

class AppPlatform {
 public:
  static AppPlatform& Instance();

  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
  void SetLogLevel(AppPlatformLogLevel level);
  AppPlatformLogLevel logLevel() const { return _logLevel; }

  // ---- test side ----
  void SetDependencyStatus(DependencyStatus status) { _status = status; }
  // While held, checks stay unanswered; releasing answers them with the status then set.
  void HoldDependencyCheck(bool hold);
  CallLog& calls() { return _calls; }
  void Reset();

 private:
  void Answer(std::function<void(DependencyStatus)> done);
  DependencyStatus _status = DependencyStatus::Available;
  AppPlatformLogLevel _logLevel = AppPlatformLogLevel::Info;
  bool _held = false;
  std::vector<std::function<void(DependencyStatus)>> _waiting;
  CallLog _calls;
};

}  // namespace platform::services
