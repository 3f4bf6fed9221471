#pragma once
// Easing of a tween's progress: linear, the standard in/out/in-out families, punch and shake
// (curves that start and end at the start value), and authored keyframed curves.
#include <vector>

namespace engine {

enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  Punch,  // a hit towards the target that swings back and settles at the start
  Shake,  // swings to both sides of the start, dying out
  Curve,  // an authored AnimationCurve
};

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

// Cubic Hermite curve through keyframes (sorted by time on construction); clamped outside.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  float Evaluate(float time) const;
  const std::vector<Keyframe>& keys() const { return _keys; }

 private:
  std::vector<Keyframe> _keys;
};

namespace Easing {
// The eased value of progress t in [0, 1]; 0 at t = 0 and 1 at t = 1 except for Punch and
// Shake (0 at both ends) and Curve (Linear here; tweens evaluate their own curve).
float Evaluate(Ease ease, float t);
}  // namespace Easing

}  // namespace engine
