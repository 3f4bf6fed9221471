/*
 * Applies each operation to the held tween by its id or descriptor, and keeps the running flag in
 * step with cancel, pause and resume.
 */
#include "game/framework/tween/TweenWrapper.h"

namespace MiniGameSystem {

void TweenWrapper::Cancel(bool callOnComplete) {
  if (!_descr) return;
  const auto id = _descr.uniqueId();
  // The handle is emptied before the engine call, so a completion run by that call can store a new
  // tween here without it being wiped afterwards.
  _descr = {};
  _isRunning = false;
  if (auto* owner = _ownerObject.Get())
    engine::Tween::Cancel(owner, id, callOnComplete);
  else
    engine::Tween::Cancel(id, callOnComplete);
}

void TweenWrapper::Pause() {
  if (!_descr) return;
  engine::Tween::Pause(_descr.uniqueId());
  _isRunning = false;
}

void TweenWrapper::Resume() {
  if (!_descr) return;
  engine::Tween::Resume(_descr.uniqueId());
  _isRunning = true;
}

void TweenWrapper::SetTimer(float time) {
  if (_descr) _descr.SetTime(time);
}

void TweenWrapper::UpdateFromAndTo(const engine::Vector3& from, const engine::Vector3& to) {
  if (_descr) _descr.UpdateFromAndTo(from, to);
}

void TweenWrapper::UpdateFromAndTo(float from, float to) {
  UpdateFromAndTo(engine::Vector3(from, 0, 0), engine::Vector3(to, 0, 0));
}

}  // namespace MiniGameSystem
