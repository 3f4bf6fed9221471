#pragma once
// The road's calls into the screen manager and the framework helpers, gathered in one seam so
// that tests of the road can stand in for the screens. Unless a test binds others, each call
// reaches the real part: GameManager's UIManager, VibrationManager, AnimationController and
// the sound manager; a call whose part is missing does nothing (a query answers false or
// none, a popup close completes at once).
#include <any>
#include <functional>
#include <string>

#include "game/framework/ui/UITypes.h"

namespace engine {
class GameObject;
}

namespace MiniGameSystem::UI::Overlays {
class TutorialHandOverlayUI;
}

namespace MiniGameSystem::Managers {

class ScreenCalls {
 public:
  using PopupTypes = UI::PopupTypes;
  using OverlayTypes = UI::OverlayTypes;
  using TransitionParticleTypes = UI::TransitionParticleTypes;

  struct Bindings {
    // UIManager.Initialize: registers every screen and opens the game panel.
    std::function<void()> InitializeScreens;
    std::function<void(PopupTypes popup, const std::any& parameters)> ChangeToPopup;
    std::function<void(std::function<void()> onClosed)> CloseCurrentPopup;
    std::function<void(OverlayTypes overlay)> OpenOverlay;
    std::function<void(OverlayTypes overlay)> CloseOverlay;
    std::function<bool(OverlayTypes overlay)> IsOverlayOpen;
    std::function<UI::Overlays::TutorialHandOverlayUI*()> TutorialHandOverlay;
    std::function<void(TransitionParticleTypes transition)> ShowTransition;
    std::function<void()> OpenGamePanelHideableObjects;
    std::function<void(bool showMoney)> CloseGamePanelHideableObjects;
    // The feedback overlay's short message.
    std::function<void(const std::string& message)> ShowFeedbackText;
    std::function<void()> RestartDescription;
    // The haptics front, the animation controller instance and the sound manager's start.
    std::function<void(engine::GameObject* host)> InitializeVibration;
    std::function<void()> CreateAnimationController;
    std::function<void()> InitializeSound;
  };

  // The bindings to the real parts, in force from the start.
  static Bindings RealBindings();
  static void Bind(Bindings bindings);
  // Back to the real parts.
  static void Unbind();

  static void InitializeScreens();
  static void ChangeToPopup(PopupTypes popup, const std::any& parameters = {});
  static void CloseCurrentPopup(std::function<void()> onClosed);
  static void OpenOverlay(OverlayTypes overlay);
  static void CloseOverlay(OverlayTypes overlay);
  static bool IsOverlayOpen(OverlayTypes overlay);
  static UI::Overlays::TutorialHandOverlayUI* TutorialHandOverlay();
  static void ShowTransition(TransitionParticleTypes transition);
  static void OpenGamePanelHideableObjects();
  static void CloseGamePanelHideableObjects(bool showMoney);
  static void ShowFeedbackText(const std::string& message);
  static void RestartDescription();
  static void InitializeVibration(engine::GameObject* host);
  static void CreateAnimationController();
  static void InitializeSound();

 private:
  static Bindings& Current();
};

}  // namespace MiniGameSystem::Managers
