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
  if (!json.is_object()) return 0;
  // A refusal names the file or the key, never the value: each line is one of the reader's
  // forms around a key of the document; any other line may not hold a text value.
  auto isKey = [&json](const std::string& name) { return json.contains(name); };
  for (const auto& line : lines) {
    const auto arrow = line.find("-> ");
    const std::string rest = arrow == std::string::npos ? line : line.substr(arrow + 3);
    const std::string unknown = "The SDK settings file names an unknown key ";
    const std::string wrong = "The SDK setting ";
    const std::string wrongEnd = " has the wrong type; the built-in value is kept";
    if (rest.rfind(unknown, 0) == 0 && isKey(rest.substr(unknown.size()))) continue;
    if (rest.rfind(wrong, 0) == 0 && rest.size() > wrong.size() + wrongEnd.size() &&
        rest.compare(rest.size() - wrongEnd.size(), wrongEnd.size(), wrongEnd) == 0 &&
        isKey(rest.substr(wrong.size(), rest.size() - wrong.size() - wrongEnd.size())))
      continue;
    for (const auto& item : json.items()) {
      if (!item.value().is_string()) continue;
      const auto value = item.value().get<std::string>();
      Check(value.size() < 6 || line.find(value) == std::string::npos,
            "a log line shows the value of " + item.key() + ": " + line);
    }
  }
  return 0;
}
