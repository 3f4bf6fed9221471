/*
 * Keeps two independent states: whether the listeners are attached, and whether an answer still
 * counts. The buttons are attached before they count and stay attached while the close animation
 * plays, so a press at either time reaches its handler and is ignored there.
 */
#pragma once
// The rate-us question: two buttons of which the first press counts; the rate button starts
// the SDK's rating flow and stores "__RATEUSANDROID__" = 1. Either answer plays the close
// animation, whose "Finished" event closes the overlay.
#include <string>

#include "game/framework/animation/AnimEventTriggerDetector.h"
#include "game/framework/ui/ISaltScripts.h"
#include "game/framework/ui/OverlayUI.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Button.h"

namespace MiniGameSystem::UI::Overlays {

class AndroidRateUs : public OverlayUI, public ISaltScripts {
 public:
  static constexpr const char* RatedKey = "__RATEUSANDROID__";
  // The two counters live in the settings store, read as 0 until first written, and are static so
  // that callers need no overlay object.
  static constexpr const char* AttemptCountKey = "__RATEUSANDROIDATTEMPTCOUNT__";
  static constexpr const char* ShowCountKey = "__RATEUSANDROIDSHOWCOUNT__";

  // The same type is passed to CloseOverlay, so the two must stay equal.
  AndroidRateUs() { _type = OverlayTypes::AndroidRateUsOverlayUI; }

  // Authored.
  engine::Ref<engine::GameObject> _mainObject;
  // Its controller needs the triggers "Open" and "Close".
  engine::Ref<engine::Animator> _animator;
  engine::Ref<Animation::AnimEventTriggerDetector> _animEventTriggerDetector;
  engine::Ref<engine::Button> _noThanksButton;
  engine::Ref<engine::Button> _rateButton;
  int _maxShowCount = 2147483647;

  static int AttemptCount();
  static void SetAttemptCount(int value);
  static int ShowCount();
  static void SetShowCount(int value);

  engine::GameObject* ParentObject() const override { return gameObject(); }
  engine::GameObject* MainObject() const override { return _mainObject.Get(); }

 protected:
  void OnInitialize() override { Disable(); }
  void OnBeforeOpen(const std::any&) override;
  void OnAfterOpen(const std::any&) override;
  void OnBeforeClose() override;
  void OnAfterClose() override {}
  // Covers an overlay destroyed while open, when its listeners are still attached.
  void OnDestroy() override { Wire(false); }

 private:
  void OnRate();
  void OnNoThanks();
  void OnAnimEvent(const std::string& name);
  void Wire(bool on);

  // True from the end of opening until the first answer.
  bool _enabled = false;
  bool _wired = false;
  engine::ScopedConnections _animEvents;
};

}  // namespace MiniGameSystem::UI::Overlays
