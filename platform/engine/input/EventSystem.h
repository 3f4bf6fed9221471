#pragma once
// The event system's selection: at most one object holds it (a field being typed into, a
// widget reached without a pointer). A selected object that is destroyed leaves the selection
// empty. A simulated click reaches the click handlers a tap's click would reach: those of the
// object or of its nearest ancestor with one, active and enabled, each call guarded.
#include "platform/engine/GameObject.h"

namespace engine {

class EventSystem {
 public:
  // Null when nothing is selected, the selection is gone or no engine runs.
  static GameObject* currentSelectedGameObject();
  // Null clears the selection.
  static void SetSelectedGameObject(GameObject* selected);
  // A click of the finger at the object's screen point; false when no handler took it.
  static bool SimulateClick(GameObject* object, int pointerId = 0);
};

}  // namespace engine
