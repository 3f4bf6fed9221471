/*
 * Keeps the held selectables and the drags in two lists and works through both after input.
 * Selectables enter and leave through Hold and Drop, drags through Add and Remove. OnAfterInput
 * first ends the selections whose finger is no longer down, then passes the finger positions to
 * the drags whose selectable is still selected.
 */
#include "platform/engine/selection/TouchSelectionSystem.h"

#include <algorithm>

#include "platform/engine/Guard.h"
#include "platform/engine/input/PointerRouter.h"
#include "platform/engine/selection/FingerDrag.h"
#include "platform/engine/selection/FingerSelectable.h"

namespace engine {
namespace {

// The finger's touch while it is down; null once it has lifted or was cancelled.
const Touch* DownTouch(const std::vector<Touch>& touches, int finger) {
  // A finger missing from the list counts as lifted, so without a router each held selectable gets
  // its finger-up.
  for (const Touch& t : touches)
    if (t.fingerId == finger) return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled ? nullptr : &t;
  return nullptr;
}

}  // namespace

TouchSelectionSystem& TouchSelectionSystem::Current() { return Engine::Instance().System<TouchSelectionSystem>(); }

TouchSelectionSystem* TouchSelectionSystem::IfExists() {
  return Engine::Exists() ? Engine::Instance().FindSystem<TouchSelectionSystem>() : nullptr;
}

void TouchSelectionSystem::OnAfterInput() {
  if (_held.empty()) return;
  static const std::vector<Touch> kNoTouches;
  auto* router = Engine::Instance().FindSystem<PointerRouter>();
  const std::vector<Touch>& touches = router ? router->touches() : kNoTouches;

  bool anyUp = std::any_of(_held.begin(), _held.end(),
                           [&](FingerSelectable* s) { return !DownTouch(touches, s->selectingFinger()); });
  if (anyUp) {
    // Over a snapshot: a finger-up handler may deselect, disable or destroy others.
    std::vector<Ref<FingerSelectable>> held(_held.begin(), _held.end());
    // Each entry is tested again, since an earlier handler may have ended its selection. FingerUp
    // also erases the entry from _held, which would upset a loop over _held itself.
    for (auto& ref : held) {
      FingerSelectable* s = ref.Get();
      if (s && s->isSelected() && !DownTouch(touches, s->selectingFinger())) Guarded([s] { s->FingerUp(); });
    }
    if (_held.empty()) return;
  }

  for (FingerDrag* drag : _drags) {
    FingerSelectable* s = drag->FollowedSelectable();
    if (!s || !s->isSelected()) continue;
    if (const Touch* touch = DownTouch(touches, s->selectingFinger())) drag->Follow(*s, touch->position);
  }
}

FingerSelectable* TouchSelectionSystem::HeldBy(int finger) const {
  for (FingerSelectable* s : _held)
    if (s->selectingFinger() == finger) return s;
  return nullptr;
}

std::uint64_t TouchSelectionSystem::Hold(FingerSelectable* selectable) {
  // A selectable is listed once, yet each call gives a new number, so selecting the same object
  // again can be told from the selection before.
  if (std::find(_held.begin(), _held.end(), selectable) == _held.end()) _held.push_back(selectable);
  return ++_selections;
}

void TouchSelectionSystem::Drop(FingerSelectable* selectable) { std::erase(_held, selectable); }

void TouchSelectionSystem::Add(FingerDrag* drag) {
  if (std::find(_drags.begin(), _drags.end(), drag) == _drags.end()) _drags.push_back(drag);
}

void TouchSelectionSystem::Remove(FingerDrag* drag) { std::erase(_drags, drag); }

}  // namespace engine
