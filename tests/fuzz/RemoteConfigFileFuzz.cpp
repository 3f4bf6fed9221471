// A remote-config.json document as the remote-configuration stand-in reads it: refused with a
// reason, or every key kept, a JSON text as it stands and any other value as its JSON text;
// each value then reads as a number, a whole number or a switch only when it is one.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/services/appplatform/ConfigValue.h"
#include "platform/services/appplatform/PlatformRemoteConfig.h"
#include "tests/fuzz/FuzzSupport.h"

using platform::services::ConfigValue;
using platform::services::ConfigValueSource;
using platform::services::PlatformRemoteConfig;
using fuzzsupport::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzzsupport::LogLines logs;
  const auto file = fuzzsupport::Scratch() / "remote-config.json";
  const std::string text(reinterpret_cast<const char*>(data), size);
  fuzzsupport::WriteFile(file, text);
  std::string error;
  const auto values = PlatformRemoteConfig::ReadValuesFile(file, error);
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (!values) {
    Check(!error.empty(), "a refused file gave no reason");
    logs.Take();
    return 0;
  }
  Check(json.is_object() && json.size() == values->size(), "the values are not the document's keys");
  for (const auto& [key, raw] : *values) {
    Check(json.contains(key), "a value under a key the document lacks: " + key);
    const auto& item = json[key];
    Check(raw == (item.is_string() ? item.get<std::string>() : item.dump()), "the value of " + key + " changed");
    const ConfigValue value(raw, ConfigValueSource::Remote);
    if (const auto number = value.AsDouble()) Check(std::isfinite(*number), "a non-finite number from " + raw);
    if (const auto whole = value.AsLong()) Check(value.AsDouble().has_value(), "a whole number that is no number: " + raw);
    (void)value.AsBool();
  }
  logs.Take();
  return 0;
}
