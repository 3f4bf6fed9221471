#include "game/framework/managers/ScreenCalls.h"

#include <utility>

namespace MiniGameSystem::Managers {

ScreenCalls::Bindings& ScreenCalls::Current() {
  static Bindings bindings;
  return bindings;
}

void ScreenCalls::Bind(Bindings bindings) { Current() = std::move(bindings); }
void ScreenCalls::Unbind() { Current() = {}; }

void ScreenCalls::InitializeScreens() {
  if (auto& f = Current().InitializeScreens) f();
}
void ScreenCalls::ChangeToPopup(std::string_view popup, const std::any& parameters) {
  if (auto& f = Current().ChangeToPopup) f(popup, parameters);
}
void ScreenCalls::CloseCurrentPopup(std::function<void()> onClosed) {
  if (auto& f = Current().CloseCurrentPopup) {
    f(std::move(onClosed));
    return;
  }
  if (onClosed) onClosed();
}
void ScreenCalls::OpenOverlay(std::string_view overlay) {
  if (auto& f = Current().OpenOverlay) f(overlay);
}
void ScreenCalls::CloseOverlay(std::string_view overlay) {
  if (auto& f = Current().CloseOverlay) f(overlay);
}
bool ScreenCalls::IsOverlayOpen(std::string_view overlay) {
  auto& f = Current().IsOverlayOpen;
  return f ? f(overlay) : false;
}
UI::Overlays::TutorialHandOverlayUI* ScreenCalls::TutorialHandOverlay() {
  auto& f = Current().TutorialHandOverlay;
  return f ? f() : nullptr;
}
void ScreenCalls::ShowTransition(std::string_view transition) {
  if (auto& f = Current().ShowTransition) f(transition);
}
void ScreenCalls::OpenGamePanelHideableObjects() {
  if (auto& f = Current().OpenGamePanelHideableObjects) f();
}
void ScreenCalls::RestartDescription() {
  if (auto& f = Current().RestartDescription) f();
}
void ScreenCalls::InitializeVibration(engine::GameObject* host) {
  if (auto& f = Current().InitializeVibration) f(host);
}
void ScreenCalls::CreateAnimationController(engine::GameObject* host) {
  if (auto& f = Current().CreateAnimationController) f(host);
}
void ScreenCalls::InitializeSound() {
  if (auto& f = Current().InitializeSound) f();
}

}  // namespace MiniGameSystem::Managers
