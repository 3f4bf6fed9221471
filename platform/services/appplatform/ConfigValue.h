#pragma once
// One remote-configuration value as the platform keeps it: text, read as a number or a bool
// on demand. A conversion that does not fit the text gives no value.
#include <cstdint>
#include <optional>
#include <string>

namespace platform::services {

enum class ConfigValueSource { Static, Default, Remote };

class ConfigValue {
 public:
  ConfigValue() = default;
  ConfigValue(std::string data, ConfigValueSource source) : _data(std::move(data)), _source(source) {}

  const std::string& AsString() const { return _data; }
  // The whole text as a decimal integer.
  std::optional<std::int64_t> AsLong() const;
  // The whole text as a finite number.
  std::optional<double> AsDouble() const;
  // "true"/"1"/"yes"/"on" and "false"/"0"/"no"/"off"/"" in any case.
  std::optional<bool> AsBool() const;
  ConfigValueSource source() const { return _source; }
  bool operator==(const ConfigValue&) const = default;

 private:
  std::string _data;
  ConfigValueSource _source = ConfigValueSource::Static;
};

}  // namespace platform::services
