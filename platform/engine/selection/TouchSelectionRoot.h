#pragma once
// Switches touch selection for the selectables below it: each FingerSelectable obeys the
// nearest root on its object or above it (none: selection is always on). Disabled, the root
// refuses new selections; a selection under way runs to its finger-up, so nothing is left
// held.
#include "platform/engine/Component.h"

namespace engine {

class TouchSelectionRoot : public Behaviour {
 public:
  TouchSelectionRoot() { SetFrameCallbacks(CallbackNone); }

  // The nearest root on the object or an ancestor; null when there is none.
  static TouchSelectionRoot* NearestTo(const GameObject* object);
};

}  // namespace engine
