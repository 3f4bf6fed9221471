/*
 * Converts numbers to text and back with std::to_chars and std::from_chars, which ignore the
 * locale. The writers fill a stack buffer and build the string from the end pointer, as no
 * terminator is written. The parsers trim, drop a leading plus and accept a result only if the
 * whole text was consumed.
 */
#include "sdk/core/utilities/InvariantNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace com::quillop::sdk::utilities {
namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\n' || text.front() == '\r'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

template <class T>
std::string Shortest(T value) {
  // NaN and infinities are spelled here because to_chars would write "nan" and "inf".
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

std::string InvariantNumbers::ToString(std::int64_t value) {
  // 32 characters are enough: the longest 64-bit value takes 20, sign included.
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string InvariantNumbers::ToString(std::uint64_t value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string InvariantNumbers::ToString(double value) { return Shortest(value); }
// Kept apart from double: 0.1f gives "0.1" here, but widened to double it would give
// "0.10000000149011612".
std::string InvariantNumbers::ToString(float value) { return Shortest(value); }
std::string InvariantNumbers::ToString(long double value) { return Shortest(value); }

std::string InvariantNumbers::ToFixed(double value, int decimals) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // The clamp keeps the buffer large enough: sign, 309 digits, point and 17 decimals make 328.
  // Rounding works on the stored binary value, so 1.005 with 2 decimals gives "1.00".
  decimals = std::clamp(decimals, 0, 17);
  // The largest double has 309 integral digits.
  char buffer[340];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return std::string(buffer, result.ptr);
}

std::optional<std::int64_t> InvariantNumbers::ParseInt64(std::string_view text) {
  text = Trim(text);
  // from_chars does not accept a leading plus, so it is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int64_t value = 0;
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12a" fails on the end pointer, and a value beyond 64 bits fails on the error code.
  if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> InvariantNumbers::ParseDouble(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  // Also reads "NaN" and "Infinity" as ToString writes them; "1,5" stops at the comma and is
  // refused below.
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace com::quillop::sdk::utilities
