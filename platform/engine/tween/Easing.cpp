/*
 * Evaluates keyframe curves and the fixed easing formulas that map a progress t from 0 to 1 to an
 * eased amount. AnimationCurve sorts its keys once on construction, which its Evaluate needs for
 * the binary search before it interpolates between two neighbours. Easing::Evaluate is a stateless
 * switch that does not clamp t in general. Punch and Shake begin and end at 0, while the other
 * eases go from 0 to 1.
 */
#include "platform/engine/tween/Easing.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
// Sets how far the Back eases overshoot: InBack dips to about -0.1 near t = 0.42.
constexpr float kBack = 1.70158f;

// Four parabolas of equal curvature. As n equals d squared, each piece reaches 1 where it ends: at
// t = 2/d the second gives 0.25 + 0.75.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float Elastic(float t, float period, float sign) {  // one side of the elastic family
  // A quarter-period shift makes the sine -1 at t = 1, so the result there is -sign: 1 for
  // InElastic, 0.5 for each half of InOutElastic.
  float s = period / 4.0f;
  return sign * std::pow(2.0f, 10.0f * (t - 1.0f)) * std::sin((t - 1.0f - s) * 2.0f * kPi / period);
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
  // Stable, so keys with equal times keep their given order. Between other keys such a pair makes
  // a step, and Evaluate at exactly that time returns the later one's value.
  std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Using the slope as both tangents makes the cubic a straight line; equal times get slope 0
  // instead of a division by zero.
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

float AnimationCurve::Evaluate(float time) const {
  if (_keys.empty()) return 0.0f;
  if (time <= _keys.front().time) return _keys.front().value;
  if (time >= _keys.back().time) return _keys.back().value;
  // The two tests above leave a time strictly inside the keys, so the result is neither the first
  // key nor the end, and both it and it - 1 can be read.
  auto it = std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *it;
  const Keyframe& a = *(it - 1);
  float span = b.time - a.time;
  if (span <= 0.0f) return b.value;
  float u = (time - a.time) / span;
  float u2 = u * u, u3 = u2 * u;
  // Cubic Hermite weights. Tangents are slopes per unit of time, so span scales them to u:
  // Linear(0, 0, 2, 4) at time 1 gives 0.5 + 2 - 0.5 = 2.
  float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

float Easing::Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
    // Curve passes the progress through unchanged; no AnimationCurve is consulted here.
    case Ease::Curve: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: { float u = t - 1; return u * u * u + 1; }
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: { float u = t - 1; return 1 - u * u * u * u; }
    case Ease::InOutQuart: { float u = t - 1; return t < 0.5f ? 8 * t * t * t * t : 1 - 8 * u * u * u * u; }
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: { float u = t - 1; return 1 + u * u * u * u * u; }
    case Ease::InOutQuint: { float u = t - 1; return t < 0.5f ? 16 * t * t * t * t * t : 1 + 16 * u * u * u * u * u; }
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    // The end is set exactly, because the power would still be about 0.001 at t = 0.
    case Ease::InExpo: return t <= 0 ? 0.0f : std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo: return t >= 1 ? 1.0f : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      if (t <= 0) return 0.0f;
      if (t >= 1) return 1.0f;
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    // The max keeps rounding or a t beyond 1 from giving sqrt a negative number and returning NaN.
    case Ease::InCirc: return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
    case Ease::OutCirc: { float u = t - 1; return std::sqrt(std::max(0.0f, 1 - u * u)); }
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(std::max(0.0f, 1 - 4 * t * t))) / 2
                      : (std::sqrt(std::max(0.0f, 1 - (2 * t - 2) * (2 * t - 2))) + 1) / 2;
    case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack: { float u = t - 1; return 1 + (kBack + 1) * u * u * u + kBack * u * u; }
    case Ease::InOutBack: {
      constexpr float s = kBack * 1.525f;
      float u = 2 * t;
      if (u < 1) return u * u * ((s + 1) * u - s) / 2;
      u -= 2;
      return (u * u * ((s + 1) * u + s) + 2) / 2;
    }
    case Ease::InElastic:
      if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
      return Elastic(t, 0.3f, -1.0f);
    case Ease::OutElastic:
      if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
      // The in form mirrored in both time and value.
      return 1.0f - Elastic(1.0f - t, 0.3f, -1.0f);
    case Ease::InOutElastic: {
      if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
      float u = 2 * t;
      if (u < 1) return Elastic(u, 0.45f, -0.5f);
      return 1.0f - Elastic(2.0f - u, 0.45f, -0.5f);
    }
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    case Ease::Punch: {
      float d = 1 - t;
      return d * d * std::sin(t * 5 * kPi) / 0.8f;  // peaks near 1 early, settles at 0
    }
    // Four full swings whose size fades linearly to 0.
    case Ease::Shake: return (1 - t) * std::sin(t * 8 * kPi);
  }
  // Reached only by a value outside the cases, which then acts as linear.
  return t;
}

}  // namespace engine
