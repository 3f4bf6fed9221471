#pragma once
// The road's calls into the screen manager and the framework helpers, gathered in one seam:
// screens are named by their type name ("LevelCompletePopup", "SecondChanceSkipPopup",
// "TutorialHandOverlayUI", ...). Each call goes to its binding; an unbound call does nothing
// (a query answers false or none, a popup close completes at once).
#include <any>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace MiniGameSystem::UI::Overlays {
class TutorialHandOverlayUI;
}

namespace MiniGameSystem::Managers {

class ScreenCalls {
 public:
  struct Bindings {
    // UIManager.Initialize: registers every screen and opens the game panel.
    std::function<void()> InitializeScreens;
    std::function<void(std::string_view popup, const std::any& parameters)> ChangeToPopup;
    std::function<void(std::function<void()> onClosed)> CloseCurrentPopup;
    std::function<void(std::string_view overlay)> OpenOverlay;
    std::function<void(std::string_view overlay)> CloseOverlay;
    std::function<bool(std::string_view overlay)> IsOverlayOpen;
    std::function<UI::Overlays::TutorialHandOverlayUI*()> TutorialHandOverlay;
    std::function<void(std::string_view transition)> ShowTransition;
    std::function<void()> OpenGamePanelHideableObjects;
    std::function<void()> RestartDescription;
    // The haptics front, the animation controller instance and the sound manager's start.
    std::function<void(engine::GameObject* host)> InitializeVibration;
    std::function<void(engine::GameObject* host)> CreateAnimationController;
    std::function<void()> InitializeSound;
  };

  static void Bind(Bindings bindings);
  static void Unbind();

  static void InitializeScreens();
  static void ChangeToPopup(std::string_view popup, const std::any& parameters = {});
  static void CloseCurrentPopup(std::function<void()> onClosed);
  static void OpenOverlay(std::string_view overlay);
  static void CloseOverlay(std::string_view overlay);
  static bool IsOverlayOpen(std::string_view overlay);
  static UI::Overlays::TutorialHandOverlayUI* TutorialHandOverlay();
  static void ShowTransition(std::string_view transition);
  static void OpenGamePanelHideableObjects();
  static void RestartDescription();
  static void InitializeVibration(engine::GameObject* host);
  static void CreateAnimationController(engine::GameObject* host);
  static void InitializeSound();

 private:
  static Bindings& Current();
};

}  // namespace MiniGameSystem::Managers
