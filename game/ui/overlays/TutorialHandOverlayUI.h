#pragma once
// The tutorial-hand overlay: draws and animates the hand of the tutorial manager. Its drawing
// comes with the overlay's screen; here it keeps the movement it was asked to play.
#include <any>
#include <optional>

#include "game/framework/managers/TutorialManager.h"
#include "game/framework/ui/OverlayUI.h"

namespace MiniGameSystem::UI::Overlays {

class TutorialHandOverlayUI : public OverlayUI {
 public:
  TutorialHandOverlayUI() { _type = OverlayTypes::TutorialHandOverlayUI; }

  void DoHandMovement(const Managers::TutorialManager::HandMovementData& data) { _shownHand = data; }
  void HideHand() { _shownHand.reset(); }
  // The movement being played, if the hand is shown.
  const std::optional<Managers::TutorialManager::HandMovementData>& ShownHand() const { return _shownHand; }

 protected:
  void OnBeforeOpen(const std::any&) override {}
  void OnAfterOpen(const std::any&) override {}
  void OnBeforeClose() override {}
  void OnAfterClose() override {}

 private:
  std::optional<Managers::TutorialManager::HandMovementData> _shownHand;
};

}  // namespace MiniGameSystem::UI::Overlays
