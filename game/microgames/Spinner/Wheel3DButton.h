#pragma once
// A 3D button of the wheel scene that animates with its action: "Open" shows it, "Close"
// hides it (its "Closed" event switches it off), "Spin" plays a press, "StartDeactivated"
// hides it at once. Only an enabled button takes a press.
#include <string>

#include "game/framework/animation/AnimEventTriggerDetector.h"
#include "platform/engine/Component.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames::Spinner {

class Wheel3DButton : public engine::Behaviour {
 public:
  static constexpr const char* ClosedEvent = "Closed";

  Wheel3DButton() { SetFrameCallbacks(engine::CallbackNone); }

  // ---- authored ----
  engine::Ref<engine::Animator> _animator;
  engine::Ref<Animation::AnimEventTriggerDetector> _animEventTriggerDetector;

  bool _enabled = false;

  void Initialize();
  void Deactivate();
  void ButtonClicked();
  void StartDeactivated();

 private:
  void OnAnimEvent(const std::string& name);
  void Trigger(const char* name);

  engine::ScopedConnections _animationConnections;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames::Spinner
