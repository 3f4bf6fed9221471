#pragma once
// Numbers as text with the invariant culture: a point as decimal separator and no group
// separators, whatever the process locale. Doubles and floats are written in the shortest
// form that reads back to the same value.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace com::quillop::sdk::utilities {

struct InvariantNumbers {
  static std::string ToString(std::int64_t value);
  static std::string ToString(std::uint64_t value);
  static std::string ToString(int value) { return ToString(static_cast<std::int64_t>(value)); }
  static std::string ToString(double value);
  static std::string ToString(float value);
  static std::string ToString(long double value);
  // Fixed-point with exactly `decimals` digits after the point (0 to 17), correctly rounded.
  static std::string ToFixed(double value, int decimals);

  // The whole text (surrounding white space allowed) as a number; nullopt otherwise.
  static std::optional<std::int64_t> ParseInt64(std::string_view text);
  static std::optional<double> ParseDouble(std::string_view text);
};

}  // namespace com::quillop::sdk::utilities
