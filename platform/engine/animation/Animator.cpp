/*
 * Moves animators and legacy animations forward after each update and fires the clip events they
 * pass. AnimatorSystem calls Advance on the active ones with the frame's seconds times their
 * speed. A layer, like an Animation, has a time and a cursor: the time moves first, FireWindow
 * fires what lies between, and the cursor then catches up. An Animator next tests its transitions
 * against parameters stored as floats, and Enter switches the state. Event handlers run in the
 * middle of this and may destroy the component or start something else, so the state is checked
 * again after them.
 */
#include "platform/engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Guard.h"
#include "platform/engine/Time.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/AnimationEventHandlers.h"
#include "platform/engine/animation/AnimatorSystem.h"

namespace engine {
namespace {
constexpr int kMaxPassesPerStep = 64;  // loop passes whose events fire in one long step

// Fires the clip's events in (from, to] (or [from, to] when inclusive), within one pass.
void FireWindow(GameObject* object, const AnimationClip& clip, float from, bool inclusive, float to) {
  // Relies on the events being sorted: the first one past the window ends the walk.
  for (const AnimationEvent& e : clip.events) {
    if (e.time > to) break;
    // Windows share their borders, so the open start stops double firing. From 0.5 to 1.0, an
    // event at 0.5 has fired in the step before and is skipped, while one at 1.0 fires now.
    if (e.time < from || (e.time == from && !inclusive)) continue;
    AnimationEventHandlers::FireOn(object, e);
    // The handler may have destroyed the object.
    if (!object->IsAlive()) return;
  }
}
}  // namespace

// ---- system ----

AnimatorSystem* AnimatorSystem::Get() { return Engine::Exists() ? &Engine::Instance().System<AnimatorSystem>() : nullptr; }

void AnimatorSystem::Register(Animator* a) {
  // The index doubles as the registered mark, so registering twice adds one entry.
  if (a->_registryIndex >= 0) return;
  a->_registryIndex = static_cast<int>(_animators.size());
  _animators.push_back(a);
}
void AnimatorSystem::Unregister(Animator* a) {
  if (a->_registryIndex < 0) return;
  // The slot is emptied, not erased, so the indices held by the others stay right; the next
  // OnAfterUpdate closes the gap.
  _animators[static_cast<std::size_t>(a->_registryIndex)] = nullptr;
  a->_registryIndex = -1;
}
void AnimatorSystem::Register(Animation* a) {
  if (a->_registryIndex >= 0) return;
  a->_registryIndex = static_cast<int>(_animations.size());
  _animations.push_back(a);
}
void AnimatorSystem::Unregister(Animation* a) {
  if (a->_registryIndex < 0) return;
  _animations[static_cast<std::size_t>(a->_registryIndex)] = nullptr;
  a->_registryIndex = -1;
}

void AnimatorSystem::OnAfterUpdate() {
  // Compact, then walk a snapshot: events may enable, disable or destroy animators.
  auto compact = [](auto& list) {
    std::size_t out = 0;
    for (auto* a : list)
      if (a) {
        // The index must follow its entry, or a later Unregister would empty another's slot. {A,
        // null, B} becomes {A, B} with B's index now 1.
        a->_registryIndex = static_cast<int>(out);
        list[out++] = a;
      }
    list.resize(out);
  };
  compact(_animators);
  compact(_animations);
  // References are held rather than bare pointers, so that one destroyed during the walk reads as
  // null. Those registered meanwhile wait for the next frame.
  std::vector<Ref<Animator>> animators(_animators.begin(), _animators.end());
  std::vector<Ref<Animation>> animations(_animations.begin(), _animations.end());
  for (auto& ref : animators) {
    Animator* a = ref.Get();
    // An earlier animator's event may have disabled this one since the snapshot.
    if (!a || !a->isActiveAndEnabled()) continue;
    float dt = a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    Guarded([&] { a->Advance(dt * a->speed); });
  }
  for (auto& ref : animations) {
    Animation* a = ref.Get();
    if (!a || !a->isActiveAndEnabled()) continue;
    Guarded([&] { a->Advance(Time::deltaTime() * a->speed); });
  }
}

// ---- animator ----

Animator::Animator() { SetFrameCallbacks(CallbackNone); }
Animator::~Animator() {
  // An animator destroyed while still registered would leave a dangling pointer in the list.
  if (_registryIndex >= 0 && Engine::Exists())
    if (auto* s = Engine::Instance().FindSystem<AnimatorSystem>()) s->Unregister(this);
}

int Animator::StringToHash(std::string_view name) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  // Reading bytes as unsigned keeps those above 127 from sign-extending into the hash. The
  // controller's nameHash values must come from this same function for lookups by name to match.
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return static_cast<int>(h);
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
  _controller = std::move(controller);
  _parameters.clear();
  if (_controller)
    for (const auto& p : _controller->parameters) {
      // One float serves all types: a true bool is 1, and a trigger starts unset at 0 whatever its
      // defaults say.
      float v = p.type == AnimatorControllerParameterType::Float ? p.defaultFloat
                : p.type == AnimatorControllerParameterType::Int  ? static_cast<float>(p.defaultInt)
                : p.type == AnimatorControllerParameterType::Bool ? (p.defaultBool ? 1.0f : 0.0f)
                                                                  : 0.0f;
      _parameters.push_back({p.nameHash, p.type, v});
    }
  Restart();
}

// Puts each layer back to its default state at time 0 and clears the triggers; the other
// parameters keep their values.
void Animator::Restart() {
  _layers.clear();
  for (auto& p : _parameters)
    if (p.type == AnimatorControllerParameterType::Trigger) p.value = 0;
  if (!_controller) return;
  _layers.resize(_controller->layers.size());
  for (std::size_t i = 0; i < _layers.size(); ++i) Enter(static_cast<int>(i), _controller->layers[i].defaultState, 0);
}

void Animator::OnEnable() {
  // The first enable does not restart, so a state chosen by Play beforehand survives. Later
  // enables start over, except when thawing from a freeze.
  if (_everEnabled && !IsFrozen()) Restart();
  _everEnabled = true;
  if (auto* s = AnimatorSystem::Get()) s->Register(this);
}

void Animator::OnDisable() {
  if (auto* s = AnimatorSystem::Get()) s->Unregister(this);
}

Animator::Parameter* Animator::Find(int hash) {
  for (auto& p : _parameters)
    if (p.hash == hash) return &p;
  return nullptr;
}
const Animator::Parameter* Animator::Find(int hash) const {
  for (const auto& p : _parameters)
    if (p.hash == hash) return &p;
  return nullptr;
}

void Animator::SetTrigger(int hash) {
  // An unknown parameter or one of another type is ignored, as in the other setters.
  if (Parameter* p = Find(hash); p && p->type == AnimatorControllerParameterType::Trigger) p->value = 1;
}
void Animator::ResetTrigger(int hash) {
  if (Parameter* p = Find(hash); p && p->type == AnimatorControllerParameterType::Trigger) p->value = 0;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (Parameter* p = Find(StringToHash(name)); p && p->type == AnimatorControllerParameterType::Bool) p->value = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
  const Parameter* p = Find(StringToHash(name));
  // The type is not checked on reading, so a nonzero number reads as true.
  return p && p->value != 0;
}
void Animator::SetFloat(std::string_view name, float value) {
  // NaN and infinity are dropped and the old value stays.
  if (Parameter* p = Find(StringToHash(name)); p && p->type == AnimatorControllerParameterType::Float && std::isfinite(value))
    p->value = value;
}
float Animator::GetFloat(std::string_view name) const {
  const Parameter* p = Find(StringToHash(name));
  return p ? p->value : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (Parameter* p = Find(StringToHash(name)); p && p->type == AnimatorControllerParameterType::Int)
    p->value = static_cast<float>(value);
}
int Animator::GetInteger(std::string_view name) const {
  const Parameter* p = Find(StringToHash(name));
  // A float parameter is cut toward zero: 2.7 reads as 2.
  return p ? static_cast<int>(p->value) : 0;
}
bool Animator::HasParameter(int hash) const { return Find(hash) != nullptr; }

bool Animator::HasState(int layer, int stateHash) const {
  if (!_controller || layer < 0 || layer >= static_cast<int>(_controller->layers.size())) return false;
  for (const auto& s : _controller->layers[static_cast<std::size_t>(layer)].states)
    if (s.nameHash == stateHash) return true;
  return false;
}

float Animator::StateLength(int layer, int state) const {
  const auto& s = _controller->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
  return s.clip ? s.clip->length : 0.0f;
}

// Starts a state at a fraction of its clip: 0.5 of a 2-second clip sets the time to 1. The layer
// must exist, while the state index is clamped into range. A state without a clip has length 0 and
// starts at 0.
void Animator::Enter(int layer, int state, float normalizedTime) {
  auto& l = _layers[static_cast<std::size_t>(layer)];
  const auto& states = _controller->layers[static_cast<std::size_t>(layer)].states;
  if (states.empty()) return;
  l.state = std::clamp(state, 0, static_cast<int>(states.size()) - 1);
  l.time = std::max(0.0f, normalizedTime) * StateLength(layer, l.state);
  l.cursor = l.time;
  // Lets an event exactly at the starting time fire on the first step.
  l.cursorInclusive = true;
  // Advance compares this count to notice that a handler entered a state during its step.
  ++l.entered;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
  if (!_controller) return;
  // Layers that do not match the controller are rebuilt first, as Enter indexes both by the same
  // number.
  if (_layers.size() != _controller->layers.size()) Restart();
  for (int li = 0; li < static_cast<int>(_layers.size()); ++li) {
    // A negative layer searches them all, and the first with a matching state takes it.
    if (layer >= 0 && li != layer) continue;
    const auto& states = _controller->layers[static_cast<std::size_t>(li)].states;
    for (std::size_t si = 0; si < states.size(); ++si)
      if (states[si].nameHash == stateHash) {
        Enter(li, static_cast<int>(si), std::isfinite(normalizedTime) ? normalizedTime : 0.0f);
        return;
      }
  }
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  AnimatorStateInfo info;
  if (!_controller || layer < 0 || layer >= static_cast<int>(_layers.size())) return info;
  const auto& l = _layers[static_cast<std::size_t>(layer)];
  const auto& states = _controller->layers[static_cast<std::size_t>(layer)].states;
  if (states.empty()) return info;
  const auto& s = states[static_cast<std::size_t>(l.state)];
  info.shortNameHash = s.nameHash;
  info.name = s.name;
  info.length = s.clip ? s.clip->length : 0.0f;
  info.loop = s.clip && s.clip->loop;
  info.speed = s.speed;
  // Not wrapped: 5 seconds into a looping 2-second clip gives 2.5, two full passes and a half.
  info.normalizedTime = info.length > 0 ? l.time / info.length : 0.0f;
  return info;
}

bool Animator::FireEvent(const AnimationEvent& event) { return AnimationEventHandlers::FireOn(gameObject(), event); }

// All conditions must hold, so an empty list does; one naming an unknown parameter fails.
bool Animator::ConditionsHold(const AnimatorStateTransition& t) const {
  for (const auto& c : t.conditions) {
    const Parameter* p = Find(StringToHash(c.parameter));
    if (!p) return false;
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::If: ok = p->value != 0; break;
      case AnimatorConditionMode::IfNot: ok = p->value == 0; break;
      case AnimatorConditionMode::Greater: ok = p->value > c.threshold; break;
      case AnimatorConditionMode::Less: ok = p->value < c.threshold; break;
      case AnimatorConditionMode::Equals: ok = p->value == c.threshold; break;
      case AnimatorConditionMode::NotEqual: ok = p->value != c.threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

// Called only for the transition taken, so a trigger stays set until something uses it.
void Animator::ConsumeTriggers(const AnimatorStateTransition& t) {
  for (const auto& c : t.conditions)
    if (Parameter* p = Find(StringToHash(c.parameter)); p && p->type == AnimatorControllerParameterType::Trigger) p->value = 0;
}

void Animator::Advance(float seconds) {
  if (!_controller) return;
  if (_layers.size() != _controller->layers.size()) Restart();
  // Handlers can destroy this animator; the reference tells so without touching freed members.
  Ref<Animator> self(this);
  for (int li = 0; li < static_cast<int>(_layers.size()); ++li) {
    if (!self) return;
    const auto& layer = _controller->layers[static_cast<std::size_t>(li)];
    if (layer.states.empty()) continue;
    auto& l = _layers[static_cast<std::size_t>(li)];
    const AnimatorState& state = layer.states[static_cast<std::size_t>(l.state)];
    float length = state.clip ? state.clip->length : 0.0f;

    if (!state.timeParameter.empty()) {
      l.time = GetFloat(state.timeParameter) * length;  // a scrub pose: no events
      l.cursor = l.time;
    } else {
      float rate = state.speed * (state.speedParameter.empty() ? 1.0f : GetFloat(state.speedParameter));
      float step = seconds * rate;
      // A paused or negative step leaves the time alone, yet the transitions below are still
      // tested.
      if (std::isfinite(step) && step > 0) {
        const std::uint32_t entered = l.entered;
        float from = l.time;
        l.time += step;
        if (state.clip && length > 0) {
          const AnimationClip& clip = *state.clip;
          if (clip.loop) {
            // A step over loop borders is cut into passes. With length 2 and time going from 3.5
            // to 6.5, passes 1 to 3 fire (1.5, 2], [0, 2] and [0, 0.5].
            int firstPass = static_cast<int>(std::floor(from / length));
            int lastPass = static_cast<int>(std::floor(l.time / length));
            int passes = 0;
            // Passes beyond the limit lose their events, but the time still moves the full step.
            for (int k = firstPass; k <= lastPass && passes < kMaxPassesPerStep && self; ++k, ++passes) {
              float a = k == firstPass ? l.cursor - static_cast<float>(k) * length : 0.0f;
              // Later passes include their start, so an event at 0 fires on each loop. If a step
              // ends exactly on the border it fires there, and the next step begins past it.
              bool inclusive = k == firstPass ? l.cursorInclusive : true;
              float b = std::min(l.time - static_cast<float>(k) * length, length);
              FireWindow(gameObject(), clip, a, inclusive, b);
            }
          } else if (l.cursor < length || l.cursorInclusive) {
            // After the end is reached the cursor equals the length and is no longer inclusive, so
            // events at the end fire once.
            FireWindow(gameObject(), clip, l.cursor, l.cursorInclusive, std::min(l.time, length));
          }
        }
        if (!self) return;
        // Skips the cursor update, which would overwrite the new state's start, and leaves this
        // layer's transitions for the next step.
        if (l.entered != entered) continue;  // an event handler played another state
        // The cursor of a clip that does not loop stops at its end while the time runs on, which
        // lets exit times above 1 be reached.
        l.cursor = state.clip && !state.clip->loop ? std::min(l.time, length) : l.time;
        l.cursorInclusive = false;
      }
    }

    // Transitions: from any state first, then the current state's, the first that holds.
    if (_layers.size() <= static_cast<std::size_t>(li)) return;
    auto& cur = _layers[static_cast<std::size_t>(li)];
    // A state without a clip counts as played through, so an exit time of up to 1 is met at once.
    float normalized = length > 0 ? cur.time / length : 1.0f;
    auto ready = [&](const AnimatorStateTransition& t) {
      // With neither a condition nor an exit time nothing would ever ask for the transition.
      if (t.conditions.empty() && !t.hasExitTime) return false;
      // The time is unwrapped, so an exit time of 0.9 is met in the first pass and stays met in
      // later loops.
      if (t.hasExitTime && normalized < t.exitTime) return false;
      return ConditionsHold(t);
    };
    // An any-state transition into the current state re-enters it only when a set trigger asks
    // for it; without one it would restart the state every frame.
    auto asksForTrigger = [&](const AnimatorStateTransition& t) {
      for (const auto& c : t.conditions)
        if (const Parameter* p = Find(StringToHash(c.parameter)); p && p->type == AnimatorControllerParameterType::Trigger)
          return true;
      return false;
    };
    const AnimatorStateTransition* taken = nullptr;
    for (const auto& t : layer.anyStateTransitions)
      if ((t.destination != cur.state || asksForTrigger(t)) && ready(t)) {
        taken = &t;
        break;
      }
    if (!taken)
      for (const auto& t : layer.states[static_cast<std::size_t>(cur.state)].transitions)
        if (ready(t)) {
          taken = &t;
          break;
        }
    if (taken) {
      // Parameters are shared, so a trigger used here is already clear when the following layers
      // are tested.
      ConsumeTriggers(*taken);
      // A layer takes at most one transition per step; the new state's own are tested on the next.
      Enter(li, taken->destination, 0);
    }
  }
}

// ---- legacy animation ----

Animation::Animation() { SetFrameCallbacks(CallbackNone); }
Animation::~Animation() {
  if (_registryIndex >= 0 && Engine::Exists())
    if (auto* s = Engine::Instance().FindSystem<AnimatorSystem>()) s->Unregister(this);
}

void Animation::AddClip(std::shared_ptr<AnimationClip> c) {
  if (!c) return;
  _clips.push_back(c);
  // The first clip added becomes the default unless one was already set.
  if (!clip) clip = std::move(c);
}

AnimationClip* Animation::GetClip(std::string_view name) const {
  // The default clip is looked at first, and is found even if it was never passed to AddClip.
  if (clip && clip->name == name) return clip.get();
  for (const auto& c : _clips)
    if (c->name == name) return c.get();
  return nullptr;
}

bool Animation::Play() {
  if (!clip) return false;
  _playing = clip;
  _time = _cursor = 0;
  // An event at time 0 thus fires on the first Advance.
  _cursorInclusive = true;
  return true;
}

bool Animation::Play(std::string_view name) {
  std::shared_ptr<AnimationClip> found;
  if (clip && clip->name == name) found = clip;
  for (const auto& c : _clips)
    if (!found && c->name == name) found = c;
  // An unknown name leaves the current clip playing.
  if (!found) return false;
  _playing = found;
  _time = _cursor = 0;
  _cursorInclusive = true;
  return true;
}

void Animation::Stop() { _playing.reset(); }

float Animation::ClipLength(std::string_view name) const {
  AnimationClip* c = GetClip(name);
  return c ? c->length : 0.0f;
}

void Animation::Advance(float seconds) {
  if (!_playing || !std::isfinite(seconds) || seconds <= 0) return;
  // A handler may call Stop or Play and release _playing; this copy keeps the clip alive until the
  // step is done.
  auto playing = _playing;
  float length = playing->length;
  float from = _time;
  _time += seconds;
  Ref<Animation> self(this);
  if (playing->loop && length > 0) {
    // Cuts the step into loop passes as Animator::Advance does, under the same limit.
    int first = static_cast<int>(std::floor(from / length)), last = static_cast<int>(std::floor(_time / length));
    for (int k = first, n = 0; k <= last && n < kMaxPassesPerStep && self; ++k, ++n)
      FireWindow(gameObject(), *playing, k == first ? _cursor - static_cast<float>(k) * length : 0.0f,
                 k == first ? _cursorInclusive : true, std::min(_time - static_cast<float>(k) * length, length));
    if (!self) return;
    _cursor = _time;
  } else {
    // A clip of length 0 also comes here, even a looping one: its events at 0 fire on the first
    // step and it then ends.
    FireWindow(gameObject(), *playing, _cursor, _cursorInclusive, std::min(_time, length));
    if (!self) return;
    _cursor = std::min(_time, length);
    // The comparison spares a different clip that a handler has just started.
    if (_time >= length && _playing == playing) _playing.reset();
  }
  _cursorInclusive = false;
}

void Animation::OnEnable() {
  if (auto* s = AnimatorSystem::Get()) s->Register(this);
  if (playAutomatically && clip && !IsFrozen()) Play();
}

void Animation::OnDisable() {
  if (auto* s = AnimatorSystem::Get()) s->Unregister(this);
  // Stopping drops the clip, so after a plain disable only automatic play or a new Play call
  // starts one again.
  if (!IsFrozen()) Stop();
}

}  // namespace engine
