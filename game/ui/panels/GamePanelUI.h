#pragma once
// The in-game panel. Its static button events are declared here for their listeners (the save
// data for the two toggles, the level chain for restart), and the feedback length that the
// mini-game contract reads; the panel itself comes with the game-panel screen.
#include "platform/engine/Event.h"

namespace MiniGameSystem::UI::Panels {

class GamePanelUI {
 public:
  static inline engine::Event<> VibrationButtonClicked;
  static inline engine::Event<> SoundButtonClicked;
  static inline engine::Event<> RestartLevelClicked;

  // Seconds of the positive image-particle feedback animation; 0 while that feedback is off.
  static float GetPositiveImageParticleFeedbackAnimationLength() { return _positiveImageParticleFeedbackAnimationLength; }

 protected:
  static inline float _positiveImageParticleFeedbackAnimationLength = 0;
};

}  // namespace MiniGameSystem::UI::Panels
