#pragma once
// One seedable engine-wide random source.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  static void InitState(std::uint32_t seed);
  static float Value();                       // [0, 1]
  static float Range(float minInclusive, float maxInclusive);
  static int Range(int minInclusive, int maxExclusive);  // min when the range is empty
  static bool Chance(float probability);
  static std::mt19937& Engine();
};

}  // namespace engine
