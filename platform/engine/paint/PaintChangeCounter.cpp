/*
 * Fires a callback list once when the watched surface has been painted far enough. Enabling only
 * adds the counter to the paint system's list; Check is then called from that system's step, after
 * the painters have run, and looks the paintable up afresh each time.
 */
#include "platform/engine/paint/PaintChangeCounter.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/paint/PaintSystem.h"
#include "platform/engine/paint/PaintableTexture.h"

namespace engine {

PaintChangeCounter::PaintChangeCounter() { SetFrameCallbacks(CallbackNone); }

void PaintChangeCounter::OnEnable() {
  if (auto* s = PaintSystem::Get()) s->Register(this);
}

void PaintChangeCounter::OnDisable() {
  if (auto* s = PaintSystem::Get()) s->Unregister(this);
}

PaintableTexture* PaintChangeCounter::Target() const {
  // A reference whose object was destroyed gives null rather than the component on this object, so
  // the counter doesn't switch to another surface.
  if (paintableTexture.IsDestroyed()) return nullptr;
  if (PaintableTexture* p = paintableTexture.Get()) return p;
  return GetComponent<PaintableTexture>();
}

int PaintChangeCounter::changedCount() const {
  PaintableTexture* p = Target();
  return p ? p->changedCount() : 0;
}

float PaintChangeCounter::changedRatio() const {
  PaintableTexture* p = Target();
  return p ? p->changedRatio() : 0.0f;
}

void PaintChangeCounter::Check() {
  if (_completed || !completeRatio || !Target() || changedRatio() < *completeRatio) return;
  // Set before the callbacks run, so one that leads back here can't start the list again.
  _completed = true;
  onComplete.Invoke();
}

}  // namespace engine
