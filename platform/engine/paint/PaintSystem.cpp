/*
 * Runs one paint step in a fixed order: prepare the paintables, let the painters stamp them, raise
 * the change events, then check the counters. The order matters because events and counters read
 * the flags and counts that stamping leaves behind. Components add and remove themselves through
 * Register and Unregister as they are enabled and disabled.
 */
#include "platform/engine/paint/PaintSystem.h"

#include "platform/engine/Guard.h"
#include "platform/engine/paint/PaintChangeCounter.h"
#include "platform/engine/paint/PaintableTexture.h"
#include "platform/engine/paint/Painter.h"

namespace engine {

namespace {
template <class T>
void Remove(std::vector<Ref<T>>& list, T* item) {
  // Dead references go too, and a component registered twice loses both entries.
  std::erase_if(list, [item](const Ref<T>& r) { return !r || r.Get() == item; });
}
}  // namespace

PaintSystem* PaintSystem::Get() { return Engine::Exists() ? &Engine::Instance().System<PaintSystem>() : nullptr; }

void PaintSystem::Register(Painter* painter) { _painters.push_back(painter); }
void PaintSystem::Unregister(Painter* painter) { Remove(_painters, painter); }
void PaintSystem::Register(PaintableTexture* paintable) { _paintables.push_back(paintable); }
void PaintSystem::Unregister(PaintableTexture* paintable) { Remove(_paintables, paintable); }
void PaintSystem::Register(PaintChangeCounter* counter) { _counters.push_back(counter); }
void PaintSystem::Unregister(PaintChangeCounter* counter) { Remove(_counters, counter); }

void PaintSystem::OnAfterUpdate() {
  // Snapshots: the change callbacks may enable, disable or destroy any of these.
  std::vector<Ref<PaintableTexture>> paintables = _paintables;
  std::vector<Ref<Painter>> painters = _painters;
  std::vector<Ref<PaintChangeCounter>> counters = _counters;

  std::vector<PaintableTexture*> ready;
  for (const auto& ref : paintables) {
    PaintableTexture* p = ref.Get();
    if (!p || !p->isActiveAndEnabled()) continue;
    p->BeginStep();
    // The lambda drops Ready's result; _tree tells the outcome instead, since Ready leaves it null
    // for a surface that can't be painted.
    if (Guarded([&] { p->Ready(); }) && p->_tree) ready.push_back(p);
  }
  for (const auto& ref : painters) {
    Painter* painter = ref.Get();
    if (painter && painter->isActiveAndEnabled()) Guarded([&] { painter->Paint(ready); });
  }
  for (const auto& ref : paintables) {
    if (ref && ref->_changedThisStep) Guarded([&] { ref->OnChanged.Raise(false); });
    // The reference is tested again because a handler of the first event may have destroyed the
    // paintable.
    if (ref && ref->_previewedThisStep) Guarded([&] { ref->OnChanged.Raise(true); });
  }
  for (const auto& ref : counters) {
    PaintChangeCounter* c = ref.Get();
    if (c && c->isActiveAndEnabled()) Guarded([&] { c->Check(); });
  }
}

}  // namespace engine
