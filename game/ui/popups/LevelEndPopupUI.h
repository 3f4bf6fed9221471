#pragma once
// The level-complete popup that closes every level. Its closing hands the chain on: the next
// level, or the main world in host mode. The popup's variants come with the level-end screens.
namespace MiniGameSystem::UI::Popups {

class LevelEndPopupUI {
 public:
  // Runs after the popup has closed.
  static void OnPopupClosed();
};

}  // namespace MiniGameSystem::UI::Popups
