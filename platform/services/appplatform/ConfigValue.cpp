/*
 * Converts the stored text on each request, giving no value when the text does not fit.
 */
#include "platform/services/appplatform/ConfigValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace platform::services {

std::optional<std::int64_t> ConfigValue::AsLong() const {
  std::int64_t v = 0;
  const char* end = _data.data() + _data.size();
  auto [ptr, ec] = std::from_chars(_data.data(), end, v);
  // Requiring ptr to reach the end refuses partial numbers: "12.5" stops at the point and gives no
  // value, not 12.
  if (ec != std::errc{} || ptr != end || _data.empty()) return std::nullopt;
  return v;
}

std::optional<double> ConfigValue::AsDouble() const {
  double v = 0;
  const char* end = _data.data() + _data.size();
  auto [ptr, ec] = std::from_chars(_data.data(), end, v);
  // from_chars also reads "inf" and "nan", which isfinite turns away.
  if (ec != std::errc{} || ptr != end || _data.empty() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<bool> ConfigValue::AsBool() const {
  std::string lower = _data;
  // The unsigned char parameter matters: tolower is undefined for negative char values.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "true" || lower == "1" || lower == "yes" || lower == "on") return true;
  // Empty text reads as false here, though it gives no number above.
  if (lower == "false" || lower == "0" || lower == "no" || lower == "off" || lower.empty()) return false;
  return std::nullopt;
}

}  // namespace platform::services
