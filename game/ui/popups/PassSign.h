#pragma once
// One day sign of the training-day row: already checked or crossed, or playing today's check
// or cross, which reports "CrossFinished" at its end.
#include <string>

#include "game/framework/animation/AnimEventTriggerDetector.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGameSystem::UI::Popups {

class PassSign : public engine::Behaviour {
 public:
  PassSign() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<PassSign, PassSign*> CrossFinished;

  // Authored.
  engine::Ref<engine::Animator> _animator;
  engine::Ref<Animation::AnimEventTriggerDetector> _animEvent;

  void StartOpened(bool success);
  void Open(bool success, bool speedUp);

 private:
  void Listen(bool on);
  void OnAnimEvent(const std::string& name);
  engine::ScopedConnections _listening;
};

}  // namespace MiniGameSystem::UI::Popups
