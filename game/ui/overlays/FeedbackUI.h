#pragma once
// The short-message overlay ("No video available!") that any screen uses; it opens itself on
// the first message and stays open.
#include <string>

#include "game/framework/ui/ISaltScripts.h"
#include "game/framework/ui/OverlayUI.h"
#include "platform/engine/Object.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGameSystem::UI::Overlays {

class FeedbackUI : public OverlayUI, public ISaltScripts {
 public:
  static constexpr const char* NoVideoText = "No video available!";

  FeedbackUI() { _type = OverlayTypes::FeedBackOverlay; }

  // Authored.
  engine::Ref<engine::GameObject> _mainObject;
  engine::Ref<engine::TextLabel> _feedbackText;
  engine::Ref<engine::Animator> _feedbackAnimator;

  // Shows the message on the overlay of the scene, opening it when closed.
  static void ShowFeedBackText(const std::string& message);
  static FeedbackUI* Instance() { return _instance.Get(); }

  engine::GameObject* ParentObject() const override { return gameObject(); }
  engine::GameObject* MainObject() const override { return _mainObject.Get(); }

 protected:
  void OnInitialize() override;
  void OnBeforeOpen(const std::any&) override {}
  void OnAfterOpen(const std::any&) override {}
  void OnBeforeClose() override {}
  void OnAfterClose() override {}
  void OnDestroy() override;

 private:
  void Show(const std::string& message);
  static inline engine::Ref<FeedbackUI> _instance;
};

}  // namespace MiniGameSystem::UI::Overlays
