#pragma once
// Base of the level-end popup's variants: a variant runs on its own animator and closes the
// popup when its close animation reports "OnDisableFinished". The plain behaviour picks the
// opening ("WithDelay" or "WithoutDelay") and closes as soon as the opening has played.
#include <any>
#include <string>

#include "game/framework/animation/AnimEventTriggerDetector.h"
#include "game/framework/ui/ISaltScripts.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGameSystem::UI::Popups {

class LevelEndPopupVariantUI : public engine::Behaviour, public ISaltScripts {
 public:
  LevelEndPopupVariantUI() { SetFrameCallbacks(engine::CallbackNone); }

  // Authored.
  engine::Ref<engine::Animator> _animator;
  engine::Ref<Animation::AnimEventTriggerDetector> _animEventTriggerDetector;
  engine::Ref<engine::GameObject> _mainObject;

  engine::GameObject* ParentObject() const override;
  engine::GameObject* MainObject() const override { return _mainObject.Get(); }

  // The level-end parameters: [0] success, [2] increments, [3] end score.
  virtual void Initialize(const std::any& parameters);
  virtual void OnAnimEventOccured(const std::string& name);


 protected:
  void ListenToAnimEvents(bool on);
  // Stops listening and closes the popup.
  void FinishClosing();
  static bool Success(const std::any& parameters);

 private:
  void OnAnimEvent(const std::string& name) { OnAnimEventOccured(name); }
  engine::ScopedConnections _animEvents;
};

}  // namespace MiniGameSystem::UI::Popups
