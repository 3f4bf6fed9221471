/*
 * Turns dollar sums into whole thousandths and places them on a ladder whose steps widen as the
 * value grows. ToThousandths makes the integer, Snap lowers it to a step, Step gives the distance
 * to the next one and Suffix writes a step as text.
 */
#include "sdk/services/apptracking/ConversionLadder.h"

#include <cmath>
#include <cstdio>

namespace com::quillop::sdk {

std::optional<std::int64_t> ConversionLadder::ToThousandths(double value) {
  const double scaled = std::nearbyint(value * 1000.0);  // the default rounding: half to even
  // Far beyond any lifetime value, and safely inside the 64-bit range.
  if (!std::isfinite(scaled) || std::abs(scaled) > 1e15) return std::nullopt;
  return static_cast<std::int64_t>(scaled);
}

std::int64_t ConversionLadder::Step(std::int64_t thousandths) {
  if (thousandths < _0_001_TILL) return 1;
  if (thousandths < _0_002_TILL) return 2;
  if (thousandths < _0_005_TILL) return 5;
  return 10;
}

// The bounds belong to the range below them: 57 gives 56, 108 gives 105 and 617 gives 610.
std::int64_t ConversionLadder::Snap(std::int64_t v) {
  if (v <= _0_001_TILL) return v;
  const std::int64_t d = v % 10;  // v > 0 here
  if (v <= _0_002_TILL) return d % 2 == 1 ? v - 1 : v;
  if (v <= _0_005_TILL) return d == 0 || d == 5 ? v : v - (d < 5 ? d : d - 5);
  return v - d;
}

std::string ConversionLadder::Suffix(std::int64_t thousandths) {
  // Negating in unsigned arithmetic also works for the smallest 64-bit value, whose positive does
  // not fit the signed type.
  const std::uint64_t magnitude =
      thousandths < 0 ? 0 - static_cast<std::uint64_t>(thousandths) : static_cast<std::uint64_t>(thousandths);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%s%lluf%03llu", thousandths < 0 ? "-" : "",
                static_cast<unsigned long long>(magnitude / 1000), static_cast<unsigned long long>(magnitude % 1000));
  return buffer;
}

}  // namespace com::quillop::sdk
