#pragma once
// A drawn screen element (image, raw image, text label): colour, raycast target; it takes
// touches while it is enabled on an active object under an enabled canvas.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/tween/ColorTarget.h"

namespace engine {

class RectTransform;

class Graphic : public Behaviour, public ColorTarget {
 public:
  ~Graphic() override;

  Color color = Color::White();
  bool raycastTarget = true;

  // The element's RectTransform (added with the first graphic when missing).
  RectTransform* rectTransform();
  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }

  Color GetTweenColor() const override { return color; }
  void SetTweenColor(const Color& c) override { color = c; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  Graphic();

 private:
  friend class UiSystem;
  RectTransform* _rect = nullptr;
  int _registryIndex = -1;
};

}  // namespace engine
