#pragma once
// Base of the interactive widgets: interactable, what the canvas groups above allow, and
// the event system's selection.
#include "platform/engine/Component.h"

namespace engine {

class Selectable : public Behaviour {
 public:
  bool interactable = true;
  // Interactable, enabled on an active object, and no canvas group above forbids it.
  bool IsInteractable() const;
  // Makes this widget's object the event system's current selection.
  void Select();

 protected:
  Selectable() { SetFrameCallbacks(CallbackNone); }
};

}  // namespace engine
