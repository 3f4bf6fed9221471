/*
 * Answers static calls by looking up class and operation in a table that tests can cut down, and
 * tracks the watchdog's state from the calls that succeed.
 */
#include "platform/services/device/NativeBridge.h"

namespace platform::services {

NativeBridge& NativeBridge::Instance() {
  static NativeBridge bridge;
  return bridge;
}

NativeBridge::NativeBridge() { Reset(); }

bool NativeBridge::HasClass(const std::string& className) const { return _classes.count(className) > 0; }

bool NativeBridge::CallStatic(const std::string& className, const std::string& operation) {
  // Recorded before the lookup, so failed calls appear in the log too.
  _calls.Record("CallStatic", {className, operation});
  auto it = _classes.find(className);
  if (it == _classes.end() || !it->second.count(operation)) return false;
  if (className == "ANRDetector") {
    if (operation == "create") _watchdogCreated = true;
    // Order matters: "start" before "create" still returns true but leaves the watchdog stopped
    // until "start" is called again.
    if (operation == "start" && _watchdogCreated) _watchdogStarted = true;
  }
  return true;
}

void NativeBridge::RemoveClass(const std::string& className) { _classes.erase(className); }

// A class that has lost all its operations still exists for HasClass, while every CallStatic on it
// fails.
void NativeBridge::RemoveOperation(const std::string& className, const std::string& operation) {
  auto it = _classes.find(className);
  if (it != _classes.end()) it->second.erase(operation);
}

void NativeBridge::Reset() {
  _classes = {{"ANRDetector", {"create", "start"}}};
  _watchdogCreated = _watchdogStarted = false;
  _calls.Clear();
}

}  // namespace platform::services
