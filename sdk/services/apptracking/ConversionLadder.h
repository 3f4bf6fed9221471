#pragma once
// The lifetime-value conversion ladder, on integer thousandths of a dollar so that no step is
// lost or doubled by decimal steps added to doubles: steps of 0.001 below 0.05, 0.002 below
// 0.1, 0.005 below 0.6 and 0.01 from there (0, 0.001, ..., 0.05, 0.052, ..., 0.1, 0.105, ...,
// 0.6, 0.61, ...).
#include <cstdint>
#include <optional>
#include <string>

namespace com::quillop::sdk {

struct ConversionLadder {
  // The ladder's bounds in thousandths (0.05, 0.1, 0.6).
  static constexpr std::int64_t _0_001_TILL = 50;
  static constexpr std::int64_t _0_002_TILL = 100;
  static constexpr std::int64_t _0_005_TILL = 600;

  // The value × 1000 rounded half to even; nothing for a value that is not finite or does
  // not fit.
  static std::optional<std::int64_t> ToThousandths(double value);
  static double FromThousandths(std::int64_t thousandths) { return static_cast<double>(thousandths) / 1000.0; }

  // The step that follows the value.
  static std::int64_t Step(std::int64_t thousandths);
  // The value snapped down to a step of the ladder.
  static std::int64_t Snap(std::int64_t thousandths);
  // The value with three decimals and "f" for the point: 12 → "0f012", 1230 → "1f230".
  static std::string Suffix(std::int64_t thousandths);
};

}  // namespace com::quillop::sdk
