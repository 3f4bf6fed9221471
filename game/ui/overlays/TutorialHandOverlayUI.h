#pragma once
// The tutorial-hand overlay: draws and animates the hand of the tutorial manager. The overlay
// comes with its screen; here it keeps the movement it was asked to play.
#include <optional>

#include "game/framework/managers/TutorialManager.h"
#include "platform/engine/Component.h"

namespace MiniGameSystem::UI::Overlays {

class TutorialHandOverlayUI : public engine::Behaviour {
 public:
  TutorialHandOverlayUI() { SetFrameCallbacks(engine::CallbackNone); }

  void Open() { _isOpen = true; }
  void Close() { _isOpen = false; }
  bool IsOpen() const { return _isOpen; }

  void DoHandMovement(const Managers::TutorialManager::HandMovementData& data) { _shownHand = data; }
  void HideHand() { _shownHand.reset(); }
  // The movement being played, if the hand is shown.
  const std::optional<Managers::TutorialManager::HandMovementData>& ShownHand() const { return _shownHand; }

 private:
  bool _isOpen = false;
  std::optional<Managers::TutorialManager::HandMovementData> _shownHand;
};

}  // namespace MiniGameSystem::UI::Overlays
