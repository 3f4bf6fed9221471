/*
 * Draws every random number from one generator with a fixed starting seed, so the same calls in
 * the same order repeat the same results until InitState reseeds it.
 */
#include "platform/engine/Random.h"

namespace engine {
namespace {
std::mt19937& Source() {
  static std::mt19937 source(12345u);
  return source;
}
}  // namespace

void Random::InitState(std::uint32_t seed) { Source().seed(seed); }

float Random::Value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(Source()); }

float Random::Range(float minInclusive, float maxInclusive) {
  if (!(maxInclusive > minInclusive)) return minInclusive;
  return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(Source());
}

int Random::Range(int minInclusive, int maxExclusive) {
  // Guards the distribution, which needs min <= max. Range(0, 3) draws 0, 1 or 2.
  if (maxExclusive <= minInclusive) return minInclusive;
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Source());
}

bool Random::Chance(float probability) { return Value() < probability; }

std::mt19937& Random::Engine() { return Source(); }

}  // namespace engine
