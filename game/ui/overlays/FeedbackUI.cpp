/*
 * Routes a message from any caller to the overlay that registered itself last, and drops it with a
 * warning when there is none.
 */
#include "game/ui/overlays/FeedbackUI.h"

#include "game/framework/managers/ScreenCalls.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace MiniGameSystem::UI::Overlays {

void FeedbackUI::OnInitialize() {
  _instance = this;
  Disable();
}

void FeedbackUI::OnDestroy() {
  // A newer overlay may have registered since; destroying the old one must not clear it.
  if (_instance == this) _instance = nullptr;
}

void FeedbackUI::Show(const std::string& message) {
  if (_feedbackText) _feedbackText->text = message;
  if (_feedbackAnimator) _feedbackAnimator->SetTrigger("Show");
}

void FeedbackUI::ShowFeedBackText(const std::string& message) {
  auto* overlay = _instance.Get();
  if (!overlay) {
    engine::Debug::LogWarning("FeedbackUI: no feedback overlay in the scene for \"" + message + "\"");
    return;
  }
  if (!overlay->IsOpen()) Managers::ScreenCalls::OpenOverlay(OverlayTypes::FeedBackOverlay);
  // Opens the overlay directly if the screen manager left it closed.
  if (!overlay->IsOpen()) overlay->Open();
  overlay->Show(message);
}

}  // namespace MiniGameSystem::UI::Overlays
