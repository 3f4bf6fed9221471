#pragma once
// The root of a screen UI: its elements cover the screen; higher sort orders draw (and take
// touches) over lower ones. A disabled canvas shows nothing and takes no touches.
#include "platform/engine/Component.h"

namespace engine {

class Canvas : public Behaviour {
 public:
  Canvas();
  ~Canvas() override;

  int sortingOrder = 0;

  // Lays out every layout group now (the engine does it at the end of each frame).
  static void ForceUpdateCanvases();

  void Awake() override;
};

}  // namespace engine
