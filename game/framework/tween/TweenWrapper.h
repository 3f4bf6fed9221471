#pragma once
// A handle on one tween, so that a component can cancel, pause or retarget the tween it
// started. A default handle holds nothing; every operation on it does nothing.
//
//   _moveWrapper.Cancel(false);
//   _moveWrapper = LTweenExtension::GetWrapped(engine::Tween::Move(gameObject(), to, 0.3f), gameObject());
#include <functional>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGameSystem {

class TweenWrapper {
 public:
  TweenWrapper() = default;
  TweenWrapper(engine::TweenDescr descr, engine::GameObject* ownerObject)
      : _ownerObject(ownerObject), _descr(descr), _isRunning(static_cast<bool>(descr)) {}

  // Cancels the tween on its owner (its completion first when asked), then forgets it.
  void Cancel(bool callOnComplete);
  void Pause();
  void Resume();
  // The tween's total duration.
  void SetTimer(float time);
  void UpdateFromAndTo(const engine::Vector3& from, const engine::Vector3& to);
  void UpdateFromAndTo(float from, float to);

  // A tween is held; stays true after it finished on its own, until Cancel.
  bool HasActiveTween() const { return static_cast<bool>(_descr); }
  bool IsRunning() const { return _isRunning; }
  std::uint64_t UniqueId() const { return _descr.uniqueId(); }

 private:
  engine::Ref<engine::GameObject> _ownerObject;
  engine::TweenDescr _descr;
  bool _isRunning = false;
};

struct LTweenExtension {
  // A new handle holding the tween, marked running; pass the object the tween was made on.
  static TweenWrapper GetWrapped(engine::TweenDescr descr, engine::GameObject* owner) { return {descr, owner}; }
  // The same descriptor, the action run after any completion already set; an empty action
  // changes nothing.
  static engine::TweenDescr AddOnComplete(engine::TweenDescr descr, std::function<void()> action) {
    descr.AddOnComplete(std::move(action));
    return descr;
  }
};

}  // namespace MiniGameSystem
