#pragma once
// Base of the interactive widgets: interactable, and what the canvas groups above allow.
#include "platform/engine/Component.h"

namespace engine {

class Selectable : public Behaviour {
 public:
  bool interactable = true;
  // Interactable, enabled on an active object, and no canvas group above forbids it.
  bool IsInteractable() const;

 protected:
  Selectable() { SetFrameCallbacks(CallbackNone); }
};

}  // namespace engine
