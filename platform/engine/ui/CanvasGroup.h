#pragma once
// Alpha, interactable and blocks-raycasts for an element and everything below it.
#include "platform/engine/Component.h"
#include "platform/engine/tween/ColorTarget.h"

namespace engine {

class CanvasGroup : public Behaviour, public ColorTarget {
 public:
  CanvasGroup();
  ~CanvasGroup() override;

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  // Alpha tweens act on the group's alpha.
  Color GetTweenColor() const override { return {1, 1, 1, alpha}; }
  void SetTweenColor(const Color& c) override { alpha = c.a; }
};

}  // namespace engine
