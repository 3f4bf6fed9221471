#pragma once
// A point of the progression bar and the bar's end point (the badge point, which shows the
// badge's picture). A point fills by its "Open" animation, or shows filled from the start by
// "StartOpened"; its animation's "Closed" reports it closed.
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

class ProgressionSystemProgressionPoint : public engine::Behaviour {
 public:
  static constexpr const char* StartOpenedTrigger = "StartOpened";
  static constexpr const char* OpenTrigger = "Open";
  static constexpr const char* ClosedEvent = "Closed";
  static constexpr float ForcedCloseSpeed = 3;

  ProgressionSystemProgressionPoint() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<ProgressionSystemProgressionPoint, ProgressionSystemProgressionPoint*> PointClosed;

  // ---- authored ----
  engine::Ref<engine::Animator> _animator;
  engine::Ref<Animation::AnimEventTriggerDetector> _animEventTriggerDetector;

  virtual void Initialize(const std::shared_ptr<engine::Sprite>& endPointSprite);
  void StartOpened();
  void Open();
  void SpeedUpForForceClose();
  void Dispose() { _animEvents.DisconnectAll(); }

  void OnAnimEventOccured(const std::string& name);

 private:
  engine::ScopedConnections _animEvents;
};

class ProgressionSystemBarEndPoint : public ProgressionSystemProgressionPoint {
 public:
  engine::Ref<engine::Image> _image;

  void Initialize(const std::shared_ptr<engine::Sprite>& endPointSprite) override;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
