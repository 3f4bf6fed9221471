#pragma once
// The level-complete popup that closes every level (registered as LevelCompletePopup). Its
// closing hands the chain on: the next level, or the main world in host mode. The popup's
// variants come with the level-end screens.
#include <any>

#include "game/framework/ui/PopupUI.h"

namespace MiniGameSystem::UI::Popups {

class LevelEndPopupUI : public PopupUI {
 public:
  LevelEndPopupUI() { _type = PopupTypes::LevelCompletePopup; }

  // Runs after the popup has closed.
  static void OnPopupClosed();

 protected:
  void OnBeforeOpen(const std::any&) override {}
  void OnAfterOpen(const std::any&) override {}
  void OnBeforeClose() override {}
  void OnAfterClose() override { OnPopupClosed(); }
};

}  // namespace MiniGameSystem::UI::Popups
