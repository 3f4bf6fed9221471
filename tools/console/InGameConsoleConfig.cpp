/*
 * Passes the tester's settings on as events and reads the list of allowed users. The setters store
 * nothing, so a value raised while nobody is subscribed is lost; the one getter asks InGameConsole
 * for its flag, so no second copy can drift from it.
 */
#include "tools/console/InGameConsoleConfig.h"

#include "platform/engine/Assets.h"
#include "tools/console/InGameConsole.h"

namespace com::Quillop::InGameConsole {

engine::OwnedEvent<InGameConsoleConfig, ConsoleLogTypeSet> InGameConsoleConfig::LogTypeHandlingIsChanged;
engine::OwnedEvent<InGameConsoleConfig, std::int32_t> InGameConsoleConfig::MaxTrackedLogCountIsChanged;
engine::OwnedEvent<InGameConsoleConfig, bool> InGameConsoleConfig::StopAfterAnyExceptionFlagIsChanged;

void InGameConsoleConfig::SetTrackingLogTypes(bool trackError, bool trackAssert, bool trackWarning, bool trackLog,
                                              bool trackException) {
  // The event carries the whole set, not a change to it: flags true, false, false, false, true
  // raise a set with Error and Exception.
  ConsoleLogTypeSet types;
  if (trackError) types = types.With(ConsoleLogType::Error);
  if (trackAssert) types = types.With(ConsoleLogType::Assert);
  if (trackWarning) types = types.With(ConsoleLogType::Warning);
  if (trackLog) types = types.With(ConsoleLogType::Log);
  if (trackException) types = types.With(ConsoleLogType::Exception);
  LogTypeHandlingIsChanged.Raise(types);
}

void InGameConsoleConfig::SetMaxTrackedLogCount(std::int32_t maxTrackedLogCount) {
  MaxTrackedLogCountIsChanged.Raise(maxTrackedLogCount);
}

bool InGameConsoleConfig::GetStopAfterAnyException() { return InGameConsole::StopAfterAnyException(); }

void InGameConsoleConfig::SetStopAfterAnyException(bool value) {
  // Compared with the console's current flag, so writing the value it already has raises nothing.
  if (value != GetStopAfterAnyException()) StopAfterAnyExceptionFlagIsChanged.Raise(value);
}

InGameConsoleConfigObject InGameConsoleConfig::GetFromResources() {
  const auto text = engine::Resources::LoadText(kResourcePath);
  if (!text) return {};
  return InGameConsoleConfigObject::Deserialize(*text);
}

}  // namespace com::Quillop::InGameConsole
