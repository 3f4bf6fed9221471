/*
 * Turns the scaler's settings and the current screen size into pixels per canvas unit. The factor
 * is worked out on each call and not stored. Creating, destroying, enabling or disabling a scaler
 * bumps RectTransform's structure.
 */
#include "platform/engine/ui/CanvasScaler.h"

#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {

CanvasScaler::CanvasScaler() {
  SetFrameCallbacks(CallbackNone);
  RectTransform::BumpStructure();
}
CanvasScaler::~CanvasScaler() { RectTransform::BumpStructure(); }
void CanvasScaler::OnEnable() { RectTransform::BumpStructure(); }
void CanvasScaler::OnDisable() { RectTransform::BumpStructure(); }

float CanvasScaler::ScaleFactor() const {
  auto fallback = [this](const char* what) {
    if (!_reported) Debug::LogError(std::string("CanvasScaler: ") + what + " is not positive; the canvas keeps a factor of 1");
    _reported = true;
    return 1.0f;
  };
  if (uiScaleMode == ScaleMode::ConstantPixelSize)
    return scaleFactor > 0 && std::isfinite(scaleFactor) ? scaleFactor : fallback("the scale factor");
  // Written as a negated test so that NaN sizes are refused too.
  if (!(referenceResolution.x > 0 && referenceResolution.y > 0)) return fallback("the reference resolution");
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  if (w <= 0 || h <= 0) return 1.0f;  // no screen yet
  float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  float logW = std::log2(w / referenceResolution.x), logH = std::log2(h / referenceResolution.y);
  // Blending logarithms gives a geometric mean: a 1600x600 screen on an 800x600 reference has logs
  // 1 and 0, so a match of 0.5 gives 2^0.5, about 1.41.
  return std::exp2(logW + (logH - logW) * match);
}

}  // namespace engine
