#pragma once
// Stand-in for the engine's bridge to the platform's native classes: static operations
// without arguments and without result, called by class and operation name. The platform
// side offers "ANRDetector" with "create" and "start" (the app-not-responding watchdog);
// a test may remove a class or an operation to make the bridge fail.
#include <map>
#include <set>
#include <string>

#include "platform/services/common/CallLog.h"

namespace platform::services {

class NativeBridge {
 public:
  static NativeBridge& Instance();

  bool HasClass(const std::string& className) const;
  // False (the bridge's failure) when the class or the operation does not exist.
  bool CallStatic(const std::string& className, const std::string& operation);

  // ---- test side ----
  void RemoveClass(const std::string& className);
  void RemoveOperation(const std::string& className, const std::string& operation);
  // The watchdog runs once "create" and then "start" were called.
  bool watchdogRunning() const { return _watchdogCreated && _watchdogStarted; }
  CallLog& calls() { return _calls; }
  void Reset();

 private:
  NativeBridge();
  std::map<std::string, std::set<std::string>> _classes;
  bool _watchdogCreated = false;
  bool _watchdogStarted = false;
  CallLog _calls;
};

}  // namespace platform::services
