#pragma once
// A slice of a wheel: its money (−1: the item on the main slice), its label and content. When
// a turn stops on it, it comes forward to the front point, pays, and goes back. The mega
// wheel's main slice may play an animation instead and then pays the same way.
#include <functional>
#include <memory>

#include "game/framework/animation/AnimEventTriggerDetector.h"
#include "game/framework/tween/TweenWrapper.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames::Spinner {

class Slice : public engine::Behaviour {
 public:
  using Action = std::function<void()>;
  // Where a selected slice comes to, in world space, and its size there.
  static inline const engine::Vector3 FrontPoint{0, 2, -10};
  static constexpr float SelectedScale = 1.4f;
  static constexpr float StepSeconds = 0.5f;

  Slice() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<Slice, int> SliceGot;  // amount

  // ---- authored ----
  int _money = 0;
  bool _playSelectedAnimNotTween = false;
  engine::Ref<engine::GameObject> _obj;
  engine::Ref<engine::SpriteRenderer> _objImage;
  engine::Ref<engine::TextLabel3D> _text;

  int Money() const { return _money; }

  virtual void OnSelected(Action onFinished);
  // Back to scale 1 and the remembered angles and position.
  void MyReset();
  void InvokeSliceGot(int value) { SliceGot.Raise(value); }

 protected:
  void CancelTweens();

  engine::Vector3 _beforePos{};
  engine::Vector3 _beforeRot{};
  TweenWrapper _moveTween;
  TweenWrapper _scaleTween;
  TweenWrapper _rotateTween;
  TweenWrapper _delayTween;
  Action onFinishedAction;
};

class MainSlice : public Slice {
 public:
  static constexpr const char* PlayTrigger = "Play";
  static constexpr const char* FinishedEvent = "Finished";
  static constexpr float FinishedToDoneSeconds = 1.0f;

  engine::Ref<engine::Animator> _animator;
  engine::Ref<Animation::AnimEventTriggerDetector> animEventTriggerDetector;

  void OnSelected(Action onFinished) override;
  // The item on the slice: a copy of a 3D object, or a picture. Either way the slice pays −1.
  void SetRewObject(engine::GameObject* objectTemplate);
  void SetRewObject(std::shared_ptr<engine::Sprite> picture);

 private:
  void OnAnimEvent(const std::string& name);

  engine::ScopedConnections _animationConnections;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames::Spinner
