#pragma once
// The unit size of a root canvas. With a constant pixel size one canvas unit is scaleFactor
// pixels; scaled with the screen size, the factor is 2^lerp(log2(W / refW), log2(H / refH),
// match), so a match of 0 follows the width, 1 the height. The canvas's own rect is the screen
// in its units (pixels divided by the factor).
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class CanvasScaler : public Behaviour {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  CanvasScaler();
  ~CanvasScaler() override;

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1;
  Vector2 referenceResolution{800.0f, 600.0f};
  float matchWidthOrHeight = 0;  // clamped to 0..1

  // Pixels per canvas unit on the current screen; 1 (with a logged error, once) for a
  // reference resolution or scale factor that is not positive.
  float ScaleFactor() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  mutable bool _reported = false;
};

}  // namespace engine
