#pragma once
// Runs its action every time its object is shown (the commands panel rebuilds a container's
// layout at once with it). An exception from the action is logged.
#include <functional>

#include "platform/engine/Component.h"

namespace com::Quillop::InGameConsole::ViewElements::Utils {

class OnEnableCallback : public engine::Behaviour {
 public:
  OnEnableCallback() { SetFrameCallbacks(engine::CallbackNone); }
  void SetCallback(std::function<void()> action) { _onEnable = std::move(action); }
  void OnEnable() override;

 private:
  std::function<void()> _onEnable;
};

}  // namespace com::Quillop::InGameConsole::ViewElements::Utils
