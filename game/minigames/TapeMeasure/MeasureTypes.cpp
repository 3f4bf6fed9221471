/*
 * Formats a measurement through whole tenths, so that rounding carries into the integer part: 9.96
 * becomes 100 tenths and reads 10.0.
 */
#include "game/minigames/TapeMeasure/MeasureTypes.h"

#include <cmath>
#include <cstdint>

namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts {

std::string FormatMeasurement(float value) {
  if (!std::isfinite(value)) return "0.0";
  // The sign is taken after rounding, so -0.04 reads 0.0 and not -0.0.
  const auto tenths = static_cast<std::int64_t>(std::llround(static_cast<double>(value) * 10.0));
  const bool negative = tenths < 0;
  const std::int64_t magnitude = negative ? -tenths : tenths;
  std::string whole = std::to_string(magnitude / 10);
  // Works from the right, so earlier positions stay valid: 1234567 gets commas at 4, then at 1.
  for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3) whole.insert(static_cast<std::size_t>(i), ",");
  return (negative ? "-" : "") + whole + "." + std::to_string(magnitude % 10);
}

}  // namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts
