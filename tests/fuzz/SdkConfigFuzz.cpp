// sdk-config.json as the SDK reads it on first use: every key reads as a value of its type or
// the built-in one, and an entry it refuses is logged without its value.
#include <any>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "sdk/core/config/SDKConfig.h"
#include "tests/fuzz/FuzzSupport.h"

using com::quillop::sdk::SDKConfig;
using com::quillop::sdk::SDKConfigKeys;
using fuzzsupport::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzzsupport::LogLines logs;
  const auto file = fuzzsupport::Scratch() / "sdk-config.json";
  const std::string text(reinterpret_cast<const char*>(data), size);
  fuzzsupport::WriteFile(file, text);
  SDKConfig::ResetForTests();
  SDKConfig::SetSettingsFile(file);
  for (int i = 0; i < SDKConfig::KeyCount; ++i) {
    try {
      (void)SDKConfig::GetConfigSafe(static_cast<SDKConfigKeys>(i));
    } catch (const std::exception& e) {
      fuzzsupport::Broken(std::string("reading ") + SDKConfig::KeyName(static_cast<SDKConfigKeys>(i)) + " threw " +
                          e.what());
    }
  }
  const auto lines = logs.Take();
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_object()) {
    for (const auto& item : json.items()) {
      if (!item.value().is_string()) continue;
      const auto value = item.value().get<std::string>();
      // Key names are logged by design: a value that is part of any key proves nothing.
      bool inAKey = false;
      for (const auto& other : json.items()) inAKey |= other.key().find(value) != std::string::npos;
      if (value.size() < 6 || inAKey) continue;
      for (const auto& line : lines)
        Check(line.find(value) == std::string::npos, "a log line shows the value of " + item.key() + ": " + line);
    }
  }
  return 0;
}
