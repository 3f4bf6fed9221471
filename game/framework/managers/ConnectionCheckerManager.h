#pragma once
// Whether the internet is reachable, and the no-connection popup that the level loader opens
// over the running level until it is.
#include "game/ui/popups/NoConnectionPopupUI.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace MiniGameSystem::Managers {

class ConnectionCheckerManager : public engine::Behaviour {
 public:
  ConnectionCheckerManager() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<UI::Popups::NoConnectionPopupUI> _noConnectionPopupUI;

  void Initialize();
  // True unless the platform reports the internet as not reachable.
  bool CheckIsConnectionValid() const;
  // Opened and closed through the popup's own operations: another open popup stays open.
  void OpenPopup();
  void ClosePopup();
  bool IsPopupOpen() const;

  static inline engine::Ref<ConnectionCheckerManager> _instance;
};

}  // namespace MiniGameSystem::Managers
