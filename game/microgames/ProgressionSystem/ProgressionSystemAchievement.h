/*
 * Declares the badge component, which is given its picture by Initialize and then started by
 * PlayAnimation. PlayAnimation listens to the animation's events, and the matching one ends the
 * listening and raises AnimClosingFinished.
 */
#pragma once
// The badge earned at the bar's end point: its "Open" animation, whose "Closed" reports the
// badge's animation over.
#include <memory>
#include <string>

#include "game/framework/animation/AnimEventTriggerDetector.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Image.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

class ProgressionSystemAchievement : public engine::Behaviour {
 public:
  static constexpr const char* ClosedEvent = "Closed";
  static inline const int OpenTriggerId = engine::Animator::StringToHash("Open");

  ProgressionSystemAchievement() { SetFrameCallbacks(engine::CallbackNone); }

  // Raised at most once for each PlayAnimation call.
  engine::OwnedEvent<ProgressionSystemAchievement> AnimClosingFinished;

  // ---- authored ----
  engine::Ref<engine::Animator> _animator;
  // Without a detector the animation can still play, but nothing is subscribed and
  // AnimClosingFinished is not raised.
  engine::Ref<Animation::AnimEventTriggerDetector> _animEventTriggerDetector;
  engine::Ref<engine::Image> _image;

  void Initialize(const std::shared_ptr<engine::Sprite>& sprite);
  void PlayAnimation();
  void SpeedUpForForceClose();
  void OnAnimEventOccured(const std::string& name);

 private:
  // Filled by PlayAnimation and emptied once the closing event has been heard.
  engine::ScopedConnections _animEvents;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
