/*
 * Mimics a Java class with static operations by matching names against strings. One function-local
 * State holds everything, and each public method takes its mutex, so calls may come from different
 * threads.
 */
#include "platform/services/watchdog/AnrWatchdog.h"

#include <mutex>
#include <stdexcept>

namespace services::watchdog {
namespace {
struct State {
  std::mutex mutex;
  std::vector<std::string> calls;
  bool created = false;
  bool running = false;
  bool missing = false;
};
State& S() {
  static State state;
  return state;
}
}  // namespace

bool AnrWatchdog::HasClass(std::string_view className) {
  std::lock_guard lock(S().mutex);
  return className == ClassName && !S().missing;
}

void AnrWatchdog::CallStatic(std::string_view className, std::string_view operation) {
  std::lock_guard lock(S().mutex);
  auto& s = S();
  // Both throws come before the call is recorded, so failed calls do not show up in Calls.
  if (className != ClassName || s.missing)
    throw std::runtime_error("java.lang.ClassNotFoundException: " + std::string(className));
  if (operation == "create") {
    s.created = true;
  } else if (operation == "start") {
    // A start before create is recorded but leaves running false; a second start after create is
    // needed.
    s.running = s.created;
  } else {
    throw std::runtime_error("java.lang.NoSuchMethodError: " + std::string(operation));
  }
  s.calls.emplace_back(operation);
}

std::vector<std::string> AnrWatchdog::Calls() {
  std::lock_guard lock(S().mutex);
  // Returns a copy made under the lock, which later calls cannot change.
  return S().calls;
}

bool AnrWatchdog::IsRunning() {
  std::lock_guard lock(S().mutex);
  return S().running;
}

void AnrWatchdog::SetClassMissingForTests(bool missing) {
  std::lock_guard lock(S().mutex);
  S().missing = missing;
}

void AnrWatchdog::ResetForTests() {
  std::lock_guard lock(S().mutex);
  auto& s = S();
  s.calls.clear();
  s.created = s.running = s.missing = false;
}

}  // namespace services::watchdog
