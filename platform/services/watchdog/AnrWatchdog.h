#pragma once
// Stand-in for the platform-side app-not-responding watchdog, reached as a phone engine
// reaches a Java class through its bridge: a class by name with static operations. It
// records every call; a test can make the class missing.
#include <string>
#include <string_view>
#include <vector>

namespace services::watchdog {

class AnrWatchdog {
 public:
  // The class name the SDK asks for.
  static constexpr std::string_view ClassName = "ANRDetector";

  // False when the class is not there.
  static bool HasClass(std::string_view className);
  // Calls a static operation without arguments ("create", "start"); a missing class or
  // operation throws std::runtime_error, as the bridge reports it.
  static void CallStatic(std::string_view className, std::string_view operation);

  // "create", "start", ... in call order.
  static std::vector<std::string> Calls();
  static bool IsRunning();
  static void SetClassMissingForTests(bool missing);
  static void ResetForTests();
};

}  // namespace services::watchdog
