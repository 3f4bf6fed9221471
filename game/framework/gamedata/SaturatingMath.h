#pragma once
// Integer sums of money, keys and counters that stop at the int range instead of overflowing.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace MiniGameSystem::GameData {

inline int ClampToInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

inline int SaturatingAdd(int a, int b) { return ClampToInt(static_cast<std::int64_t>(a) + b); }

inline int SaturatingSubtract(int a, int b) { return ClampToInt(static_cast<std::int64_t>(a) - b); }

}  // namespace MiniGameSystem::GameData
