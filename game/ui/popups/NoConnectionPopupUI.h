#pragma once
// The no-connection popup, opened and closed through its own operations (not through the
// screen manager's popup change) so that another open popup stays open. Its content comes
// with the popups.
#include <any>

#include "game/framework/ui/PopupUI.h"

namespace MiniGameSystem::UI::Popups {

class NoConnectionPopupUI : public PopupUI {
 public:
  NoConnectionPopupUI() { _type = PopupTypes::NoConnectionPopup; }

 protected:
  void OnBeforeOpen(const std::any&) override {}
  void OnAfterOpen(const std::any&) override {}
  void OnBeforeClose() override {}
  void OnAfterClose() override {}
};

}  // namespace MiniGameSystem::UI::Popups
