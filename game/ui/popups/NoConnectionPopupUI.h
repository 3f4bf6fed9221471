#pragma once
// The no-connection popup, opened and closed directly (not through the screen manager's popup
// change) so that another open popup stays open. The screen comes with the popups.
#include "platform/engine/Component.h"

namespace MiniGameSystem::UI::Popups {

class NoConnectionPopupUI : public engine::Behaviour {
 public:
  NoConnectionPopupUI() { SetFrameCallbacks(engine::CallbackNone); }

  void Open() { _isOpen = true; }
  void Close() { _isOpen = false; }
  bool IsOpen() const { return _isOpen; }

 private:
  bool _isOpen = false;
};

}  // namespace MiniGameSystem::UI::Popups
