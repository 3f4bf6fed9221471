/*
 * Builds clips whose events stay in time order, and keeps on each object a registry of the
 * handlers those events call by name. The AddEvent forms fill an AnimationEvent and end in one
 * sorted insert; the Register forms wrap simpler callbacks into one Handler type. FireOn finds the
 * object's registry and Fire runs the matching entries. An entry holds its owner's life handle,
 * through which Fire sees that the owner is gone.
 */
#include "platform/engine/animation/AnimationClip.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Guard.h"
#include "platform/engine/animation/AnimationEventHandlers.h"

namespace engine {

std::shared_ptr<AnimationClip> AnimationClip::Create(std::string name, float length, bool loop) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = std::move(name);
  // A negative length becomes 0, and so does NaN, because max returns its first argument when the
  // comparison fails.
  clip->length = std::max(0.0f, length);
  clip->loop = loop;
  return clip;
}

AnimationClip& AnimationClip::AddEvent(AnimationEvent event) {
  // Finds the place after events of equal time, so those fire in the order they were added. Adding
  // 1 to times 0, 1, 1, 2 inserts at index 3.
  auto at = std::upper_bound(events.begin(), events.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events.insert(at, std::move(event));
  return *this;
}
namespace {
AnimationEvent Named(float time, std::string function, AnimationEventArgument argument) {
  AnimationEvent e;
  e.time = time;
  e.functionName = std::move(function);
  e.argument = argument;
  return e;
}
}  // namespace

AnimationClip& AnimationClip::AddEvent(float time, std::string f) {
  return AddEvent(Named(time, std::move(f), AnimationEventArgument::None));
}
AnimationClip& AnimationClip::AddEvent(float time, std::string f, std::string arg) {
  AnimationEvent e = Named(time, std::move(f), AnimationEventArgument::String);
  e.stringParameter = std::move(arg);
  return AddEvent(std::move(e));
}
AnimationClip& AnimationClip::AddEvent(float time, std::string f, float arg) {
  AnimationEvent e = Named(time, std::move(f), AnimationEventArgument::Float);
  e.floatParameter = arg;
  return AddEvent(std::move(e));
}
AnimationClip& AnimationClip::AddEvent(float time, std::string f, int arg) {
  AnimationEvent e = Named(time, std::move(f), AnimationEventArgument::Int);
  e.intParameter = arg;
  return AddEvent(std::move(e));
}

// ---- handlers ----

void AnimationEventHandlers::Register(GameObject* object, std::string name, const Object* owner, Handler handler) {
  if (!object || !handler) return;
  auto* registry = object->GetOrAddComponent<AnimationEventHandlers>();
  // Repeats are not merged: registering twice runs the handler twice. Without an owner the entry
  // stays until it is unregistered.
  registry->_entries.push_back({std::move(name), owner ? owner->LifeHandle() : nullptr, std::move(handler)});
}
void AnimationEventHandlers::Register(GameObject* o, std::string name, const Object* owner, std::function<void()> h) {
  Register(o, std::move(name), owner, Handler([h = std::move(h)](const AnimationEvent&) { h(); }));
}
void AnimationEventHandlers::Register(GameObject* o, std::string name, const Object* owner,
                                      std::function<void(const std::string&)> h) {
  Register(o, std::move(name), owner, Handler([h = std::move(h)](const AnimationEvent& e) { h(e.stringParameter); }));
}
void AnimationEventHandlers::Register(GameObject* o, std::string name, const Object* owner, std::function<void(float)> h) {
  Register(o, std::move(name), owner, Handler([h = std::move(h)](const AnimationEvent& e) { h(e.floatParameter); }));
}
// The event's argument kind is not consulted; an event made with a float hands this handler
// intParameter's default, 0.
void AnimationEventHandlers::Register(GameObject* o, std::string name, const Object* owner, std::function<void(int)> h) {
  Register(o, std::move(name), owner, Handler([h = std::move(h)](const AnimationEvent& e) { h(e.intParameter); }));
}

void AnimationEventHandlers::Unregister(GameObject* object, const std::string& name, const Object* owner) {
  if (!object) return;
  auto* registry = object->GetComponent<AnimationEventHandlers>();
  if (!registry) return;
  // A null owner matches the entries registered without one.
  const detail::Life* life = owner ? owner->LifeHandle().get() : nullptr;
  std::erase_if(registry->_entries, [&](const Entry& e) { return e.name == name && e.owner.get() == life; });
}

bool AnimationEventHandlers::Fire(const AnimationEvent& event) {
  std::erase_if(_entries, [](const Entry& e) { return e.owner && !e.owner->object; });
  // Handlers may register or unregister while running, which would disturb a walk over _entries,
  // so copies are run instead.
  std::vector<Entry> snapshot;
  for (const Entry& e : _entries)
    if (e.name == event.functionName) snapshot.push_back(e);
  for (const Entry& e : snapshot) {
    // An earlier handler in this loop may have destroyed this one's owner.
    if (e.owner && !e.owner->object) continue;
    Guarded([&] { e.handler(event); });
  }
  return !snapshot.empty();
}

bool AnimationEventHandlers::FireOn(GameObject* object, const AnimationEvent& event) {
  if (!object) return false;
  auto* registry = object->GetComponent<AnimationEventHandlers>();
  return registry && registry->Fire(event);
}

}  // namespace engine
