// A remote "MGConfigs" text: malformed items are logged and skipped, well-formed pairs stored;
// nothing else happens (no exception, no other log line).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/framework/config/RCClientSetup.h"
#include "tests/fuzz/FuzzSupport.h"

using MiniGameSystem::Config::RCClientSetup;
using fuzzsupport::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzzsupport::LogLines logs;
  RCClientSetup::ApplyMiniGameConfigs(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const auto& line : logs.Take())
    Check(line.rfind("Remote Config Parse Error in \"", 0) == 0, "an unexpected log line: " + line);
  return 0;
}
