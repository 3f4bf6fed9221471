#pragma once
// The in-game panel. Its static button events are declared here for their listeners (the save
// data for the two toggles, the level chain for restart); the panel itself comes with the
// game-panel screen.
#include "platform/engine/Event.h"

namespace MiniGameSystem::UI::Panels {

class GamePanelUI {
 public:
  static inline engine::Event<> VibrationButtonClicked;
  static inline engine::Event<> SoundButtonClicked;
  static inline engine::Event<> RestartLevelClicked;
};

}  // namespace MiniGameSystem::UI::Panels
