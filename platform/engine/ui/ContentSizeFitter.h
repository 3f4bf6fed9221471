#pragma once
// Sizes its own element, on each axis it fits, to the element's minimum or preferred size
// (see LayoutUtility); the engine fits at the end of each frame, before the layout groups
// place their children, and ForceRebuildLayoutImmediate does it now.
#include "platform/engine/Component.h"

namespace engine {

class ContentSizeFitter : public Behaviour {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  ContentSizeFitter() { SetFrameCallbacks(CallbackNone); }
  ~ContentSizeFitter() override;

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  // Sizes the element now.
  void Fit();

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool _registered = false;
};

}  // namespace engine
