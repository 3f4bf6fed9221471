/*
 * Routes screen, sound, vibration and animation calls through one replaceable table of functions.
 * Each public call looks up its entry in the table returned by Current and runs it if it is set.
 * RealBindings fills the table with functions that reach the game's managers, Bind swaps in
 * another table and Unbind builds the real one again. The table is shared by the whole program, so
 * a swap affects every later caller.
 */
#include "game/framework/managers/ScreenCalls.h"

#include <utility>

#include "game/framework/animation/AnimationController.h"
#include "game/framework/managers/GameManager.h"
#include "game/framework/managers/SoundManager.h"
#include "game/framework/managers/UIManager.h"
#include "game/framework/managers/VibrationManager.h"
#include "game/ui/overlays/FeedbackUI.h"
#include "game/ui/overlays/MiniGameDescriptionOverlayUI.h"
#include "game/ui/overlays/TutorialHandOverlayUI.h"
#include "game/ui/panels/GamePanelUI.h"

namespace MiniGameSystem::Managers {

// The functions capture nothing and look up their manager at each call, so the table can be built
// before the managers exist and follows a manager that is replaced later.
ScreenCalls::Bindings ScreenCalls::RealBindings() {
  Bindings b;
  b.InitializeScreens = [] {
    if (auto* ui = GameManager::UIManager()) ui->Initialize();
  };
  b.ChangeToPopup = [](PopupTypes popup, const std::any& parameters) {
    if (auto* ui = GameManager::UIManager()) ui->ChangeToPopup(popup, parameters);
  };
  b.CloseCurrentPopup = [](std::function<void()> onClosed) {
    if (auto* ui = GameManager::UIManager()) {
      ui->CloseCurrentPopup(std::move(onClosed));
      return;
    }
    // With no UI manager there is no popup to wait for, so the callback runs at once; otherwise a
    // caller that continues from it would stall.
    if (onClosed) onClosed();
  };
  b.OpenOverlay = [](OverlayTypes overlay) {
    if (auto* ui = GameManager::UIManager()) ui->OpenOverlay(overlay);
  };
  b.CloseOverlay = [](OverlayTypes overlay) {
    if (auto* ui = GameManager::UIManager()) ui->CloseOverlay(overlay);
  };
  // Asks the UIManager class itself, so this entry needs no instance check.
  b.IsOverlayOpen = [](OverlayTypes overlay) { return UIManager::IsOverlayOpen(overlay); };
  b.TutorialHandOverlay = []() -> UI::Overlays::TutorialHandOverlayUI* {
    auto* ui = GameManager::UIManager();
    // The result may be null, so callers must test it before use.
    return ui ? ui->GetOverlayUI<UI::Overlays::TutorialHandOverlayUI>(OverlayTypes::TutorialHandOverlayUI) : nullptr;
  };
  b.ShowTransition = [](TransitionParticleTypes transition) {
    if (auto* ui = GameManager::UIManager()) ui->ShowTransition(transition);
  };
  b.OpenGamePanelHideableObjects = [] {
    if (auto* panel = UI::Panels::GamePanelUI::Instance()) panel->OpenHideableObjects();
  };
  b.CloseGamePanelHideableObjects = [](bool showMoney) {
    if (auto* panel = UI::Panels::GamePanelUI::Instance()) panel->CloseHideableObjects(showMoney);
  };
  b.ShowFeedbackText = [](const std::string& message) { UI::Overlays::FeedbackUI::ShowFeedBackText(message); };
  b.RestartDescription = [] { UI::Overlays::MiniGameDescriptionOverlayUI::RestartDescription(); };
  b.InitializeVibration = [](engine::GameObject* host) { VibrationManager::Initialize(host); };
  // Called for its effect only; the returned instance is dropped.
  b.CreateAnimationController = [] { Animation::AnimationController::Instance(); };
  b.InitializeSound = [] {
    // The sounds list is fetched only at this moment and only when a sound manager exists.
    if (auto* sound = GameManager::SoundManager()) sound->Initialize(GameManager::SoundsList());
  };
  return b;
}

ScreenCalls::Bindings& ScreenCalls::Current() {
  // Built on first use rather than at program start, so a call made during static initialization
  // still finds a filled table.
  static Bindings bindings = RealBindings();
  return bindings;
}

// Replaces the whole table, not single entries: a function left empty in the new table makes its
// call do nothing instead of falling back to the real part.
void ScreenCalls::Bind(Bindings bindings) { Current() = std::move(bindings); }
void ScreenCalls::Unbind() { Current() = RealBindings(); }

void ScreenCalls::InitializeScreens() {
  if (auto& f = Current().InitializeScreens) f();
}
void ScreenCalls::ChangeToPopup(PopupTypes popup, const std::any& parameters) {
  if (auto& f = Current().ChangeToPopup) f(popup, parameters);
}
void ScreenCalls::CloseCurrentPopup(std::function<void()> onClosed) {
  // Testing the entry first matters because calling an empty std::function throws. The callback is
  // moved only on this path, which returns, so it is still intact below.
  if (auto& f = Current().CloseCurrentPopup) {
    f(std::move(onClosed));
    return;
  }
  // Keeps the same promise as the real binding when the entry is empty: the callback still runs,
  // before this call returns.
  if (onClosed) onClosed();
}
void ScreenCalls::OpenOverlay(OverlayTypes overlay) {
  if (auto& f = Current().OpenOverlay) f(overlay);
}
void ScreenCalls::CloseOverlay(OverlayTypes overlay) {
  if (auto& f = Current().CloseOverlay) f(overlay);
}
bool ScreenCalls::IsOverlayOpen(OverlayTypes overlay) {
  auto& f = Current().IsOverlayOpen;
  // An unset entry reads as a closed overlay.
  return f ? f(overlay) : false;
}
UI::Overlays::TutorialHandOverlayUI* ScreenCalls::TutorialHandOverlay() {
  auto& f = Current().TutorialHandOverlay;
  // Null stands both for an unset entry and for a binding that found no overlay.
  return f ? f() : nullptr;
}
void ScreenCalls::ShowTransition(TransitionParticleTypes transition) {
  if (auto& f = Current().ShowTransition) f(transition);
}
void ScreenCalls::OpenGamePanelHideableObjects() {
  if (auto& f = Current().OpenGamePanelHideableObjects) f();
}
void ScreenCalls::CloseGamePanelHideableObjects(bool showMoney) {
  if (auto& f = Current().CloseGamePanelHideableObjects) f(showMoney);
}
void ScreenCalls::ShowFeedbackText(const std::string& message) {
  if (auto& f = Current().ShowFeedbackText) f(message);
}
void ScreenCalls::RestartDescription() {
  if (auto& f = Current().RestartDescription) f();
}
void ScreenCalls::InitializeVibration(engine::GameObject* host) {
  if (auto& f = Current().InitializeVibration) f(host);
}
void ScreenCalls::CreateAnimationController() {
  if (auto& f = Current().CreateAnimationController) f();
}
void ScreenCalls::InitializeSound() {
  if (auto& f = Current().InitializeSound) f();
}

}  // namespace MiniGameSystem::Managers
