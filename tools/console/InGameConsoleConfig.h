#pragma once
// The console's settings as tester commands ("In Game Console" group) and the reading of its
// configuration resource. No state of its own: the console listens to these events while it
// is attached.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "tools/console/ConsoleLogType.h"
#include "tools/console/InGameConsoleConfigObject.h"

namespace com::Quillop::InGameConsole {

class InGameConsoleConfig {
 public:
  static constexpr const char* kResourcePath = "InGameConsole/Config";

  static engine::OwnedEvent<InGameConsoleConfig, ConsoleLogTypeSet> LogTypeHandlingIsChanged;
  static engine::OwnedEvent<InGameConsoleConfig, std::int32_t> MaxTrackedLogCountIsChanged;
  static engine::OwnedEvent<InGameConsoleConfig, bool> StopAfterAnyExceptionFlagIsChanged;

  // "Set Tracking Log Types": the types whose flag is true become the captured set.
  static void SetTrackingLogTypes(bool trackError, bool trackAssert, bool trackWarning, bool trackLog,
                                  bool trackException);
  // "Set Buffered Log Count": passed on as given; the console keeps at least 1.
  static void SetMaxTrackedLogCount(std::int32_t maxTrackedLogCount);
  // "Stop Tracking After An Exception": reads the console's flag; a write that changes it
  // raises StopAfterAnyExceptionFlagIsChanged.
  static bool GetStopAfterAnyException();
  static void SetStopAfterAnyException(bool value);

  // Read anew on every call; a missing resource gives an empty object.
  static InGameConsoleConfigObject GetFromResources();
  static std::vector<std::string> AllowedUsers() { return GetFromResources()._hashedIDFAs; }
};

}  // namespace com::Quillop::InGameConsole
