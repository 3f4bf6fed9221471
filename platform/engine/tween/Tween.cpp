/*
 * Runs timed changes of transforms, colours and plain values from a store of reusable slots, and
 * builds them through chainable handles. The factory functions reach TweenSystem::Create, which
 * fills a slot and issues an id; a handle keeps just that id and looks the tween up again on each
 * call. Once per update OnAfterUpdate walks the slots and Advance uses up the delay, captures the
 * start, counts loops, then calls Apply or Finish. Callbacks may create or cancel tweens, so ids
 * are checked again after them, and slots released during a walk are emptied when it ends.
 * References to slots are held across callbacks, so growing the store must not move its elements.
 */
#include "platform/engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "platform/engine/GameObject.h"
#include "platform/engine/Guard.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Time.h"
#include "platform/engine/tween/ColorTarget.h"
#include "platform/engine/tween/TweenSystem.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {
namespace {

// An id holds the slot in its low 24 bits and a running sequence number above them. Sequence 3 in
// slot 5 gives 3 * 16777216 + 5 = 50331653. When a slot is reused the sequence differs, so an old
// id no longer matches.
constexpr std::uint64_t kSlotBits = 24;
constexpr std::uint64_t kSlotMask = (1ull << kSlotBits) - 1;
constexpr float kTimeSlack = 1e-5f;  // float sums of frame deltas fall just short of round times

// Every kind of value travels as a Vector4, with unused parts zero. A single number sits in x,
// which is where Apply and the float callbacks read it.
Vector4 V4(float x) { return {x, 0, 0, 0}; }
Vector4 V4(const Vector2& v) { return {v.x, v.y, 0, 0}; }
Vector4 V4(const Vector3& v) { return {v.x, v.y, v.z, 0}; }
Vector4 V4(const Color& c) { return {c.r, c.g, c.b, c.a}; }
Vector3 V3(const Vector4& v) { return {v.x, v.y, v.z}; }

// Replaces just the axes whose bit is set (1 x, 2 y, 4 z) and keeps the rest of current. This lets
// an x tween and a y tween run on the same object without undoing each other.
Vector3 Masked(Vector3 current, const Vector4& v, std::uint8_t mask) {
  if (mask & 1) current.x = v.x;
  if (mask & 2) current.y = v.y;
  if (mask & 4) current.z = v.z;
  return current;
}

// Gives null when there is no engine or Create refuses the owner, so each builder must test the
// result before filling it in.
TweenData* Make(GameObject* owner, TweenKind kind, float time) {
  TweenSystem* s = TweenSystem::Get();
  return s ? s->Create(owner, kind, time) : nullptr;
}

// A null tween becomes the empty handle with id 0, on which chained setters do nothing.
TweenDescr Handle(TweenData* d) { return d ? TweenDescr(d->id) : TweenDescr(); }

TweenDescr Vector(GameObject* owner, TweenKind kind, const Vector4& to, std::uint8_t mask, float time) {
  TweenData* d = Make(owner, kind, time);
  if (!d) return {};
  d->to = to;
  d->axisMask = mask;
  return Handle(d);
}

// A tween of one axis (0 x, 1 y, 2 z) of a vector.
TweenDescr OneAxis(GameObject* owner, TweenKind kind, int axis, float to, float time) {
  // The other axes stay 0 in the target, and that is harmless because the mask keeps them from
  // being written. Axis 1 gives mask 1 << 1 = 2, so y alone changes.
  Vector4 v(0.0f);
  v[axis] = to;
  return Vector(owner, kind, v, static_cast<std::uint8_t>(1 << axis), time);
}

TweenData* Data(std::uint64_t id) {
  TweenSystem* s = TweenSystem::Get();
  return s ? s->Find(id) : nullptr;
}

}  // namespace

// ---- the system ----

TweenSystem* TweenSystem::Get() { return Engine::Exists() ? &Engine::Instance().System<TweenSystem>() : nullptr; }

// Prepares the bookkeeping containers; the slots themselves are still added one at a time by
// Create.
void TweenSystem::Reserve(std::size_t capacity) {
  _free.reserve(capacity);
  _dying.reserve(capacity);
  _ownerCounts.reserve(capacity);
}

// Takes a freed slot if there is one, else adds a new one. The owner must be alive, since its
// transform and life handle are stored here. A negative or non-finite time becomes 0, which makes
// the tween finish on its first advance after the delay.
TweenData* TweenSystem::Create(GameObject* owner, TweenKind kind, float time) {
  if (!owner || !owner->IsAlive()) {
    Debug::LogError("A tween needs a live owner object; the tween was not started");
    return nullptr;
  }
  std::uint32_t slot;
  if (!_free.empty()) {
    slot = _free.back();
    _free.pop_back();
  } else {
    // A slot number must fit in 24 bits, or it would spill into the sequence part of the id. The
    // last usable slot is 16777215.
    if (_tweens.size() > kSlotMask) {
      Debug::LogError("Too many tweens are running; the tween was not started");
      return nullptr;
    }
    slot = static_cast<std::uint32_t>(_tweens.size());
    _tweens.emplace_back();
  }
  TweenData& t = _tweens[slot];
  // Resetting the whole record keeps settings of an earlier tween in this slot from leaking into
  // the new one.
  t = TweenData{};
  t.id = (++_sequence << kSlotBits) | slot;
  t.kind = kind;
  t.time = std::isfinite(time) ? std::max(0.0f, time) : 0.0f;
  t.owner = owner;
  t.ownerLife = owner->LifeHandle();
  t.transform = owner->transform();
  // Marks the current walk, so a tween made by a callback in the middle of it is skipped until the
  // next one. A tween made between walks has an older number than the next walk and runs in it.
  t.birthWalk = _walk;
  ++_ownerCounts[owner];
  ++_live;
  return &t;
}

// The full id must match, not just the slot, so a stale id finds nothing. A tween whose owner has
// gone is released on the way, which means that even a lookup can change the store.
TweenData* TweenSystem::Find(std::uint64_t id) {
  std::uint64_t slot = id & kSlotMask;
  if (id == 0 || slot >= _tweens.size()) return nullptr;
  TweenData& t = _tweens[slot];
  if (t.id != id || t.dead) return nullptr;
  if (!t.ownerLife || !t.ownerLife->object) {
    Release(t);
    return nullptr;
  }
  return &t;
}

// Marks the tween dead and lowers the counts at once; a second call does nothing. The owner
// pointer serves only as a map key here, so the owner may already be destroyed. Outside a walk the
// slot is wiped before this returns, so callers must take what they still need from t first.
void TweenSystem::Release(TweenData& t) {
  if (t.dead || t.id == 0) return;
  t.dead = true;
  --_live;
  auto it = _ownerCounts.find(t.owner);
  if (it != _ownerCounts.end() && --it->second == 0) _ownerCounts.erase(it);
  _dying.push_back(static_cast<std::uint32_t>(t.id & kSlotMask));
  if (!_walking) Reclaim();
}

void TweenSystem::Reclaim() {
  // Wiping a slot destroys its callbacks, and objects captured in them may release further tweens
  // while being destroyed. Working on a moved-out list keeps those additions from disturbing this
  // loop.
  auto dying = std::move(_dying);
  _dying.clear();
  for (std::uint32_t slot : dying) {
    _tweens[slot] = TweenData{};
    _free.push_back(slot);
  }
}

void TweenSystem::RunGuarded(const std::function<void()>& f) {
  if (f) Guarded([&] { f(); });
}

void TweenSystem::Kill(std::uint64_t id, bool callOnComplete) {
  TweenData* t = Find(id);
  if (!t) return;
  // The completion is taken out before Release can wipe it, and runs after the tween is gone. A
  // completion that cancels its own id therefore finds nothing and cannot run twice.
  auto completion = std::move(t->onComplete);
  Release(*t);
  if (callOnComplete) RunGuarded(completion);
}

// Numeric order equals creation order because the sequence number fills the high bits of each id.
std::vector<std::uint64_t> TweenSystem::IdsWhere(const std::function<bool(const TweenData&)>& match) const {
  std::vector<std::uint64_t> ids;
  for (const TweenData& t : _tweens)
    if (t.id != 0 && !t.dead && match(t)) ids.push_back(t.id);
  std::sort(ids.begin(), ids.end());  // creation order
  return ids;
}

void TweenSystem::KillWhere(const std::function<bool(const TweenData&)>& match, bool callOnComplete) {
  // Works from a list of ids rather than the slots, because completions can add or cancel tweens
  // as it goes. An id cancelled meanwhile is skipped by Kill, and tweens started by the
  // completions are not in the list.
  for (std::uint64_t id : IdsWhere(match)) Kill(id, callOnComplete);
}

bool TweenSystem::IsTweening(const GameObject* owner) const {
  // An owner's entry is erased when its count reaches zero, so being present in the map is enough
  // and no slots need scanning.
  return owner && _ownerCounts.find(owner) != _ownerCounts.end();
}

// Objects that own no tweens cost one map lookup. For the others the slots are scanned and their
// tweens released without running completions.
void TweenSystem::OnObjectDestroyed(GameObject* object) {
  if (_ownerCounts.find(object) == _ownerCounts.end()) return;
  for (TweenData& t : _tweens)
    if (t.id != 0 && !t.dead && t.owner == object) Release(t);
}

// Narrows the list to objects that own tweens first, so the slots are scanned once, and not at all
// if there are none. The flag is separate from paused, so thawing does not resume a tween that was
// paused by hand.
void TweenSystem::SetFrozen(const std::vector<GameObject*>& objects, bool frozen) {
  std::unordered_set<const GameObject*> owners;
  for (const GameObject* o : objects)
    if (_ownerCounts.find(o) != _ownerCounts.end()) owners.insert(o);
  if (owners.empty()) return;
  for (TweenData& t : _tweens)
    if (t.id != 0 && !t.dead && owners.count(t.owner)) t.frozen = frozen;
}

void TweenSystem::OnAfterUpdate() {
  ++_walk;
  _walking = true;
  const float scaled = Time::deltaTime();
  const float real = Time::unscaledDeltaTime();
  // The slot count is fixed before the walk, so slots added by callbacks are not visited. New
  // tweens that reuse a free slot further on are caught by the birthWalk test instead.
  const std::size_t n = _tweens.size();
  for (std::size_t i = 0; i < n; ++i) {
    TweenData& t = _tweens[i];
    if (t.id == 0 || t.dead || t.birthWalk == _walk) continue;
    // The target component can be destroyed while its owner lives on, so both are checked before
    // anything touches them. This comes before the pause test so that paused tweens of dead
    // objects are dropped too.
    if (!t.ownerLife->object || (t.targetLife && !t.targetLife->object)) {
      Release(t);
      continue;
    }
    if (t.paused || t.frozen) continue;
    Advance(i, t.ignoreTimeScale ? real : scaled);
  }
  // Cleared before Reclaim so that tweens released while the slots are being wiped are reclaimed
  // straight away.
  _walking = false;
  Reclaim();
}

// Reads the starting state once, when the delay has passed. The rotation kinds store their
// quaternion before the fromSet test, because the around kinds arrive with from already set to
// angle 0 and still need the starting rotation.
void TweenSystem::Capture(TweenData& t) {
  Transform* tr = t.transform;
  switch (t.kind) {
    case TweenKind::RotateTo: t.qFrom = tr->rotation(); break;
    case TweenKind::RotateAroundLocal: t.qFrom = tr->localRotation(); break;
    case TweenKind::RotateAroundWorld: t.qFrom = tr->rotation(); break;
    default: break;
  }
  if (t.fromSet) return;
  switch (t.kind) {
    case TweenKind::Move: t.from = V4(tr->position()); break;
    case TweenKind::MoveLocal: t.from = V4(tr->localPosition()); break;
    case TweenKind::MoveAnchored: t.from = V4(t.rect->anchoredPosition()); break;
    case TweenKind::RotateEuler: t.from = V4(tr->eulerAngles()); break;
    case TweenKind::RotateEulerLocal: t.from = V4(tr->localEulerAngles()); break;
    case TweenKind::Scale: t.from = V4(tr->localScale()); break;
    case TweenKind::ColorTint: t.from = V4(t.color->GetTweenColor()); break;
    case TweenKind::ColorAlpha: t.from = V4(t.color->GetTweenColor().a); break;
    default: break;
  }
}

void TweenSystem::Apply(TweenData& t, float ratio) {
  // The eased value may leave the range 0 to 1 for eases that overshoot, and the blend below then
  // goes past its ends.
  float e = (t.ease == Ease::Curve && t.curve) ? t.curve->Evaluate(ratio) : Easing::Evaluate(t.ease, ratio);
  Vector4 v = t.from + (t.to - t.from) * e;
  Transform* tr = t.transform;
  switch (t.kind) {
    // With all three axes in the mask the current value need not be read back. Otherwise Masked
    // merges the tweened axes into what the object holds at this moment.
    case TweenKind::Move: tr->SetPosition(t.axisMask == 7 ? V3(v) : Masked(tr->position(), v, t.axisMask)); break;
    case TweenKind::MoveLocal:
      tr->SetLocalPosition(t.axisMask == 7 ? V3(v) : Masked(tr->localPosition(), v, t.axisMask));
      break;
    case TweenKind::MoveAnchored: {
      Vector2 a = t.rect->anchoredPosition();
      if (t.axisMask & 1) a.x = v.x;
      if (t.axisMask & 2) a.y = v.y;
      t.rect->SetAnchoredPosition(a);
      break;
    }
    case TweenKind::RotateEuler:
      tr->SetEulerAngles(t.axisMask == 7 ? V3(v) : Masked(tr->eulerAngles(), v, t.axisMask));
      break;
    case TweenKind::RotateEulerLocal:
      tr->SetLocalEulerAngles(t.axisMask == 7 ? V3(v) : Masked(tr->localEulerAngles(), v, t.axisMask));
      break;
    case TweenKind::RotateTo: tr->SetRotation(Quat::SlerpUnclamped(t.qFrom, t.qTo, e)); break;
    // The angle is always applied to the captured rotation, not to last frame's, so errors do not
    // build up. Multiplying on the right turns about the object's own axis, and on the left, as in
    // the next case, about a world axis.
    case TweenKind::RotateAroundLocal: tr->SetLocalRotation(t.qFrom * Quat::AngleAxis(v.x, t.axis)); break;
    case TweenKind::RotateAroundWorld: tr->SetRotation(Quat::AngleAxis(v.x, t.axis) * t.qFrom); break;
    case TweenKind::Scale:
      tr->SetLocalScale(t.axisMask == 7 ? V3(v) : Masked(tr->localScale(), v, t.axisMask));
      break;
    case TweenKind::ColorTint: t.color->SetTweenColor(Color(v.x, v.y, v.z, v.w)); break;
    case TweenKind::ColorAlpha: {
      Color c = t.color->GetTweenColor();
      c.a = v.x;
      t.color->SetTweenColor(c);
      break;
    }
    case TweenKind::Value:
    case TweenKind::Call: break;
  }
  if (t.onUpdate) t.onUpdate(v);
}

// Sets the exact end value, releases the tween, then runs the completion. A ping-pong ends where
// it began, hence ratio 0. Delayed calls have no value to set.
void TweenSystem::Finish(std::size_t slot) {
  TweenData& t = _tweens[slot];
  const std::uint64_t id = t.id;
  if (t.kind != TweenKind::Call) {
    Guarded([&] { Apply(t, t.loopType == TweenLoopType::PingPong ? 0.0f : 1.0f); });
    // The update callback inside Apply may have cancelled this tween, in which case its completion
    // must not run here.
    if (t.id != id || t.dead) return;
  }
  auto completion = std::move(t.onComplete);
  Release(t);
  RunGuarded(completion);
}

// Moves one tween on by dt. Any callback may end the tween, so gone() compares the id saved at
// entry and the dead flag before t is used again.
void TweenSystem::Advance(std::size_t slot, float dt) {
  TweenData& t = _tweens[slot];
  const std::uint64_t id = t.id;
  auto gone = [&] { return t.id != id || t.dead; };
  if (t.finishPending) return Finish(slot);
  if (t.delay > 0) {
    t.delay -= dt;
    if (t.delay > kTimeSlack) return;
    // Time left over from the delay goes to the tween. With 0.5 s of delay and a dt of 0.6, the
    // tween itself advances by 0.1.
    dt = std::max(0.0f, -t.delay);
    t.delay = 0;
  }
  if (!t.started) {
    t.started = true;
    // If the starting state cannot be read, the tween is dropped without its completion.
    if (!Guarded([&] { Capture(t); })) return Release(t);
    if (t.onStart) {
      // A copy is run, so the callback may replace its own handler without destroying the function
      // being executed.
      auto onStart = t.onStart;
      RunGuarded(onStart);
      if (gone()) return;
    }
  }
  // With no duration there is no ratio to compute and no loop to count, so the tween ends at once
  // whatever its loop setting.
  if (t.time <= 0) return Finish(slot);
  t.passed += dt * static_cast<float>(t.direction);
  // One long frame may cover several plays. With a time of 1, three clamp loops and passed at 2.3,
  // two rounds leave passed at 0.3 and one loop. The bound caps the work when plays are extremely
  // short.
  for (int guard = 0; guard < 100000; ++guard) {
    if (t.direction > 0 && t.passed >= t.time - kTimeSlack) {
      if (t.loopType == TweenLoopType::Once) return Finish(slot);
      if (t.loopType == TweenLoopType::PingPong) {
        // Reflects the overshoot off the far end: with a time of 1, passed 1.2 becomes 0.8 and
        // runs backwards. The continue skips the repeat callback, since a trip counts only once it
        // is back at the start.
        t.passed = std::max(0.0f, 2 * t.time - t.passed);
        t.direction = -1;
        continue;
      }
      // A loopsLeft of 0 means endless and is never counted down. The last play leaves through
      // Finish, so with three repeats the completion runs twice below and once there.
      if (t.loopsLeft > 0 && --t.loopsLeft == 0) return Finish(slot);
      t.passed = std::max(0.0f, t.passed - t.time);
    } else if (t.direction < 0 && t.passed <= kTimeSlack) {
      if (t.loopsLeft > 0 && --t.loopsLeft == 0) return Finish(slot);
      t.passed = std::max(0.0f, -t.passed);
      t.direction = 1;
    } else {
      break;
    }
    if (t.completeOnRepeat && t.onComplete) {  // one play (or trip) done; the tween goes on
      auto completion = t.onComplete;
      RunGuarded(completion);
      if (gone()) return;
    }
  }
  // A waiting delayed call has no value to write, so there is nothing more to do this frame.
  if (t.kind == TweenKind::Call && !t.onUpdate) return;
  Guarded([&] { Apply(t, std::clamp(t.passed / t.time, 0.0f, 1.0f)); });
}

// ---- handles ----

bool TweenDescr::IsAlive() const { return Data(_id) != nullptr; }

TweenDescr& TweenDescr::SetEase(Ease ease) {
  if (TweenData* d = Data(_id)) d->ease = ease;
  return *this;
}
// Keeps its own copy of the curve, so the caller's may go away.
TweenDescr& TweenDescr::SetEase(const AnimationCurve& curve) {
  if (TweenData* d = Data(_id)) {
    d->ease = Ease::Curve;
    d->curve = std::make_shared<AnimationCurve>(curve);
  }
  return *this;
}
// Replaces the delay, including any offset added by TweenSequence::Append, so call it before
// appending. On a tween already started it holds the progress for that long, and the start
// callback does not run again.
TweenDescr& TweenDescr::SetDelay(float seconds) {
  if (TweenData* d = Data(_id)) d->delay = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
  return *this;
}
// Negative counts are stored as 0, which Advance treats as endless.
TweenDescr& TweenDescr::SetLoopClamp(int loops) {
  if (TweenData* d = Data(_id)) {
    d->loopType = TweenLoopType::Clamp;
    d->loopsLeft = std::max(0, loops);
  }
  return *this;
}
TweenDescr& TweenDescr::SetLoopPingPong(int loops) {
  if (TweenData* d = Data(_id)) {
    d->loopType = TweenLoopType::PingPong;
    d->loopsLeft = std::max(0, loops);
  }
  return *this;
}
TweenDescr& TweenDescr::SetLoopOnce() {
  if (TweenData* d = Data(_id)) {
    d->loopType = TweenLoopType::Once;
    d->loopsLeft = 1;
  }
  return *this;
}
TweenDescr& TweenDescr::SetRepeat(int count) {
  SetLoopClamp(count);
  return SetOnCompleteOnRepeat(true);
}
TweenDescr& TweenDescr::SetOnComplete(std::function<void()> action) {
  if (TweenData* d = Data(_id)) d->onComplete = std::move(action);
  return *this;
}
TweenDescr& TweenDescr::AddOnComplete(std::function<void()> action) {
  TweenData* d = Data(_id);
  if (!d || !action) return *this;
  if (!d->onComplete) {
    d->onComplete = std::move(action);
  } else {
    // Both functions are moved into one new closure before it is assigned back. If the first
    // throws, the second does not run, because a single guard surrounds the pair.
    d->onComplete = [first = std::move(d->onComplete), then = std::move(action)] {
      first();
      then();
    };
  }
  return *this;
}
TweenDescr& TweenDescr::SetOnCompleteOnRepeat(bool onRepeat) {
  if (TweenData* d = Data(_id)) d->completeOnRepeat = onRepeat;
  return *this;
}
TweenDescr& TweenDescr::SetOnStart(std::function<void()> action) {
  if (TweenData* d = Data(_id)) d->onStart = std::move(action);
  return *this;
}
// Wraps the typed callback to take the shared Vector4 form; all overloads fill the same field, so
// the last one set wins. An empty function must be stored as null, because a wrapper around it
// would look set and throw when called.
TweenDescr& TweenDescr::SetOnUpdate(std::function<void(float)> f) {
  if (TweenData* d = Data(_id)) d->onUpdate = f ? std::function<void(const Vector4&)>([f = std::move(f)](const Vector4& v) { f(v.x); }) : nullptr;
  return *this;
}
TweenDescr& TweenDescr::SetOnUpdate(std::function<void(Vector2)> f) {
  if (TweenData* d = Data(_id))
    d->onUpdate = f ? std::function<void(const Vector4&)>([f = std::move(f)](const Vector4& v) { f(Vector2(v.x, v.y)); }) : nullptr;
  return *this;
}
TweenDescr& TweenDescr::SetOnUpdate(std::function<void(Vector3)> f) {
  if (TweenData* d = Data(_id)) d->onUpdate = f ? std::function<void(const Vector4&)>([f = std::move(f)](const Vector4& v) { f(V3(v)); }) : nullptr;
  return *this;
}
TweenDescr& TweenDescr::SetOnUpdate(std::function<void(Color)> f) {
  if (TweenData* d = Data(_id))
    d->onUpdate = f ? std::function<void(const Vector4&)>([f = std::move(f)](const Vector4& v) { f(Color(v.x, v.y, v.z, v.w)); }) : nullptr;
  return *this;
}
TweenDescr& TweenDescr::SetIgnoreTimeScale(bool ignore) {
  if (TweenData* d = Data(_id)) d->ignoreTimeScale = ignore;
  return *this;
}
TweenDescr& TweenDescr::SetFrom(float from) { return SetFrom(Vector3(from, 0, 0)); }
// Setting fromSet stops Capture from overwriting this start with the object's own value.
TweenDescr& TweenDescr::SetFrom(const Vector3& from) {
  if (TweenData* d = Data(_id)) {
    d->from = V4(from);
    d->fromSet = true;
  }
  return *this;
}
TweenDescr& TweenDescr::SetFrom(const Color& from) {
  if (TweenData* d = Data(_id)) {
    d->from = V4(from);
    d->fromSet = true;
  }
  return *this;
}
TweenDescr& TweenDescr::SetTo(float to) { return SetTo(Vector3(to, 0, 0)); }
TweenDescr& TweenDescr::SetTo(const Vector3& to) {
  if (TweenData* d = Data(_id)) {
    // The w part is a colour's alpha, which a Vector3 cannot carry, so the old one is kept.
    float w = d->to.w;
    d->to = V4(to);
    d->to.w = w;
  }
  return *this;
}
TweenDescr& TweenDescr::SetTo(const Color& to) {
  if (TweenData* d = Data(_id)) d->to = V4(to);
  return *this;
}
TweenDescr& TweenDescr::UpdateFromAndTo(const Vector3& from, const Vector3& to) {
  SetFrom(from);
  return SetTo(to);
}
// A shorter total can end the tween: with 0.8 s passed, SetTime(0.5) marks it, and the next
// advance finishes it whatever loops remain. Before the start or on a backward trip nothing is
// marked.
TweenDescr& TweenDescr::SetTime(float seconds) {
  if (TweenData* d = Data(_id)) {
    d->time = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    if (d->started && d->direction > 0 && d->passed >= d->time) d->finishPending = true;
  }
  return *this;
}
// Keeps the time passed and moves the end: with 0.4 s passed, SetRemainingTime(1) makes the total
// 1.4. The ratio is computed against the new total from then on.
TweenDescr& TweenDescr::SetRemainingTime(float seconds) {
  if (TweenData* d = Data(_id)) {
    float left = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    d->time = d->passed + left;
    if (left <= 0) d->finishPending = true;
  }
  return *this;
}
TweenDescr& TweenDescr::Pause() {
  if (TweenData* d = Data(_id)) d->paused = true;
  return *this;
}
TweenDescr& TweenDescr::Resume() {
  if (TweenData* d = Data(_id)) d->paused = false;
  return *this;
}
float TweenDescr::time() const {
  TweenData* d = Data(_id);
  return d ? d->time : 0.0f;
}
float TweenDescr::passed() const {
  TweenData* d = Data(_id);
  return d ? d->passed : 0.0f;
}
bool TweenDescr::IsPaused() const {
  TweenData* d = Data(_id);
  return d && d->paused;
}

// ---- sequences ----

TweenSequence& TweenSequence::Append(TweenDescr tween) {
  TweenData* d = Data(tween.uniqueId());
  if (!d) return *this;
  d->delay += _end;
  // An endless tween of non-zero duration makes _end infinite, so a tween appended after it never
  // starts.
  float plays = d->loopType == TweenLoopType::Once ? 1.0f
                : d->loopsLeft <= 0                ? std::numeric_limits<float>::infinity()
                                                   : static_cast<float>(d->loopsLeft);
  // Each ping-pong loop is a trip there and back, so it lasts two plays.
  if (d->loopType == TweenLoopType::PingPong) plays *= 2;
  _end = d->delay + d->time * plays;
  _items.push_back(d->id);
  return *this;
}

TweenSequence& TweenSequence::AppendDelay(float seconds) {
  if (std::isfinite(seconds) && seconds > 0) _end += seconds;
  return *this;
}

// The call takes no time, so _end stays and the next item starts at the same moment. Without a
// live owner no call is made and nothing is added.
TweenSequence& TweenSequence::AppendAction(std::function<void()> action) {
  TweenDescr call = Tween::DelayedCall(_owner, _end, std::move(action));
  if (call) _items.push_back(call.uniqueId());
  return *this;
}

void TweenSequence::Cancel(bool callOnComplete) {
  for (std::uint64_t id : _items) Tween::Cancel(id, callOnComplete);
}

// ---- the API ----

void Tween::Init(int capacity) {
  if (TweenSystem* s = TweenSystem::Get()) s->Reserve(static_cast<std::size_t>(std::max(0, capacity)));
}

TweenDescr Tween::Move(GameObject* o, const Vector3& to, float time) { return Vector(o, TweenKind::Move, V4(to), 7, time); }
TweenDescr Tween::MoveLocal(GameObject* o, const Vector3& to, float time) {
  return Vector(o, TweenKind::MoveLocal, V4(to), 7, time);
}
TweenDescr Tween::MoveX(GameObject* o, float to, float time) { return OneAxis(o, TweenKind::Move, 0, to, time); }
TweenDescr Tween::MoveY(GameObject* o, float to, float time) { return OneAxis(o, TweenKind::Move, 1, to, time); }
TweenDescr Tween::MoveZ(GameObject* o, float to, float time) { return OneAxis(o, TweenKind::Move, 2, to, time); }
TweenDescr Tween::MoveLocalX(GameObject* o, float to, float time) { return OneAxis(o, TweenKind::MoveLocal, 0, to, time); }
TweenDescr Tween::MoveLocalY(GameObject* o, float to, float time) { return OneAxis(o, TweenKind::MoveLocal, 1, to, time); }
TweenDescr Tween::MoveLocalZ(GameObject* o, float to, float time) { return OneAxis(o, TweenKind::MoveLocal, 2, to, time); }

namespace {
TweenDescr Anchored(RectTransform* target, const Vector4& to, std::uint8_t mask, float time) {
  // Checked here because the owner is found through the target itself.
  if (!target) {
    Debug::LogError("A tween needs a live owner object; the tween was not started");
    return {};
  }
  TweenData* d = Make(target->gameObject(), TweenKind::MoveAnchored, time);
  if (!d) return {};
  d->rect = target;
  // Lets the update drop the tween if the element's component is destroyed before its object.
  d->targetLife = target->LifeHandle();
  d->to = to;
  d->axisMask = mask;
  return Handle(d);
}
}  // namespace

// Mask 3 covers x and y. The single-axis versions below must place their number in the part their
// mask selects.
TweenDescr Tween::MoveAnchored(RectTransform* t, const Vector2& to, float time) { return Anchored(t, V4(to), 3, time); }
TweenDescr Tween::MoveAnchoredX(RectTransform* t, float to, float time) { return Anchored(t, V4(to), 1, time); }
TweenDescr Tween::MoveAnchoredY(RectTransform* t, float to, float time) { return Anchored(t, {0, to, 0, 0}, 2, time); }

TweenDescr Tween::Rotate(GameObject* o, const Vector3& to, float time) {
  return Vector(o, TweenKind::RotateEuler, V4(to), 7, time);
}
TweenDescr Tween::RotateLocal(GameObject* o, const Vector3& to, float time) {
  return Vector(o, TweenKind::RotateEulerLocal, V4(to), 7, time);
}
TweenDescr Tween::RotateX(GameObject* o, float to, float time) { return OneAxis(o, TweenKind::RotateEulerLocal, 0, to, time); }
TweenDescr Tween::RotateY(GameObject* o, float to, float time) { return OneAxis(o, TweenKind::RotateEulerLocal, 1, to, time); }
TweenDescr Tween::RotateZ(GameObject* o, float to, float time) { return OneAxis(o, TweenKind::RotateEulerLocal, 2, to, time); }
// Apply interpolates between qFrom and qTo by the eased ratio, so the goal lives in qTo and
// changing it through SetTo has no effect on the rotation.
TweenDescr Tween::RotateTo(GameObject* o, const Quaternion& to, float time) {
  TweenData* d = Make(o, TweenKind::RotateTo, time);
  if (!d) return {};
  d->qTo = Quat::Normalize(to);
  d->to = {1, 0, 0, 0};
  return Handle(d);
}

namespace {
// Interpolates an angle from 0 to degrees rather than between two rotations, so 720 makes two full
// turns.
TweenDescr Around(GameObject* o, TweenKind kind, const Vector3& axis, float degrees, float time) {
  TweenData* d = Make(o, kind, time);
  if (!d) return {};
  d->axis = Vec::Normalize(axis);
  d->from = {0, 0, 0, 0};
  d->to = {degrees, 0, 0, 0};
  d->fromSet = true;
  return Handle(d);
}
}  // namespace

TweenDescr Tween::RotateAround(GameObject* o, const Vector3& axis, float degrees, float time) {
  return Around(o, TweenKind::RotateAroundLocal, axis, degrees, time);
}
TweenDescr Tween::RotateAroundWorld(GameObject* o, const Vector3& axis, float degrees, float time) {
  return Around(o, TweenKind::RotateAroundWorld, axis, degrees, time);
}

TweenDescr Tween::Scale(GameObject* o, const Vector3& to, float time) { return Vector(o, TweenKind::Scale, V4(to), 7, time); }
TweenDescr Tween::ScaleX(GameObject* o, float to, float time) { return OneAxis(o, TweenKind::Scale, 0, to, time); }
TweenDescr Tween::ScaleY(GameObject* o, float to, float time) { return OneAxis(o, TweenKind::Scale, 1, to, time); }
TweenDescr Tween::ScaleZ(GameObject* o, float to, float time) { return OneAxis(o, TweenKind::Scale, 2, to, time); }

namespace {
// The start is given by the caller and nothing is read from the object; the owner only sets how
// long the tween may live.
TweenDescr ValueOf(GameObject* o, const Vector4& from, const Vector4& to, float time) {
  TweenData* d = Make(o, TweenKind::Value, time);
  if (!d) return {};
  d->from = from;
  d->to = to;
  d->fromSet = true;
  return Handle(d);
}
}  // namespace

TweenDescr Tween::Value(GameObject* o, float from, float to, float time, std::function<void(float)> f) {
  return ValueOf(o, V4(from), V4(to), time).SetOnUpdate(std::move(f));
}
TweenDescr Tween::Value(GameObject* o, const Vector2& from, const Vector2& to, float time, std::function<void(Vector2)> f) {
  return ValueOf(o, V4(from), V4(to), time).SetOnUpdate(std::move(f));
}
TweenDescr Tween::Value(GameObject* o, const Vector3& from, const Vector3& to, float time, std::function<void(Vector3)> f) {
  return ValueOf(o, V4(from), V4(to), time).SetOnUpdate(std::move(f));
}
TweenDescr Tween::Value(GameObject* o, const Color& from, const Color& to, float time, std::function<void(Color)> f) {
  return ValueOf(o, V4(from), V4(to), time).SetOnUpdate(std::move(f));
}

namespace {
// A sprite renderer's colour.
class SpriteTint : public ColorTarget {
 public:
  // Holds a plain pointer; the tween's targetLife check keeps the adapter from being used after
  // the renderer is destroyed.
  explicit SpriteTint(SpriteRenderer* r) : _r(r) {}
  Color GetTweenColor() const override { return _r->color; }
  void SetTweenColor(const Color& c) override { _r->color = c; }

 private:
  SpriteRenderer* _r;
};

// The colour of a renderer's own material.
class MaterialTint : public ColorTarget {
 public:
  explicit MaterialTint(Renderer* r) : _r(r) {}
  Color GetTweenColor() const override {
    Material* m = _r->material();
    // Without a material, reading gives white and writing does nothing, so the tween still runs to
    // its end.
    return m ? m->color() : Color::White();
  }
  void SetTweenColor(const Color& c) override {
    if (Material* m = _r->material()) m->SetColor(c);
  }

 private:
  Renderer* _r;
};

// Picks the first component that is itself a ColorTarget, else wraps a sprite renderer, else a
// renderer that has a material. A null owner passes through to Make, which reports it and returns
// before component is used.
TweenDescr Tint(GameObject* o, TweenKind kind, const Vector4& to, float time) {
  ColorTarget* target = nullptr;
  Component* component = nullptr;
  std::shared_ptr<ColorTarget> adapter;
  if (o) {
    for (const auto& c : o->components())
      if (auto* t = dynamic_cast<ColorTarget*>(c.get())) {
        target = t;
        component = c.get();
        break;
      }
    if (!target) {
      if (auto* sprite = o->GetComponent<SpriteRenderer>()) {
        adapter = std::make_shared<SpriteTint>(sprite);
        component = sprite;
      } else if (auto* renderer = o->GetComponent<Renderer>(); renderer && renderer->sharedMaterial()) {
        adapter = std::make_shared<MaterialTint>(renderer);
        component = renderer;
      }
      target = adapter.get();
    }
  }
  if (o && !target) {
    Debug::LogError("The object '" + o->name + "' has nothing with a colour to tween");
    return {};
  }
  TweenData* d = Make(o, kind, time);
  if (!d) return {};
  d->color = target;
  // The tween shares ownership of the adapter, since color points into it and it must last as long
  // as the tween.
  d->colorAdapter = std::move(adapter);
  d->targetLife = component->LifeHandle();
  d->to = to;
  return Handle(d);
}
}  // namespace

TweenDescr Tween::ColorTo(GameObject* o, const Color& to, float time) { return Tint(o, TweenKind::ColorTint, V4(to), time); }
// The alpha goes into x, matching how Capture and Apply treat this kind.
TweenDescr Tween::Alpha(GameObject* o, float to, float time) { return Tint(o, TweenKind::ColorAlpha, V4(to), time); }

// The wait is the tween's duration, not its delay, so it is also the repeat period: a delay of 2
// with SetRepeat(3) calls at 2, 4 and 6 s. A wait of 0 fires once even when a repeat is set.
TweenDescr Tween::DelayedCall(GameObject* o, float delay, std::function<void()> action) {
  TweenData* d = Make(o, TweenKind::Call, delay);
  if (!d) return {};
  d->onComplete = std::move(action);
  return Handle(d);
}

void Tween::Cancel(std::uint64_t id, bool callOnComplete) {
  if (TweenSystem* s = TweenSystem::Get()) s->Kill(id, callOnComplete);
}

// Does nothing if the id belongs to another owner's tween.
void Tween::Cancel(GameObject* owner, std::uint64_t id, bool callOnComplete) {
  TweenData* d = Data(id);
  if (d && d->owner == owner) TweenSystem::Get()->Kill(id, callOnComplete);
}

void Tween::Cancel(GameObject* owner, bool callOnComplete) {
  TweenSystem* s = TweenSystem::Get();
  if (!s || !s->IsTweening(owner)) return;
  s->KillWhere([owner](const TweenData& t) { return t.owner == owner; }, callOnComplete);
}

void Tween::CancelInChildren(GameObject* root, bool callOnComplete) {
  TweenSystem* s = TweenSystem::Get();
  if (!s || !root) return;
  Transform* top = root->transform();
  // The life check comes first because the stored transform may not be touched once its owner is
  // destroyed.
  s->KillWhere([top](const TweenData& t) { return t.ownerLife->object && t.transform->IsChildOf(top); },
               callOnComplete);
}

void Tween::Pause(std::uint64_t id) { TweenDescr(id).Pause(); }
void Tween::Resume(std::uint64_t id) { TweenDescr(id).Resume(); }

namespace {
void SetPausedOf(GameObject* owner, bool paused) {
  TweenSystem* s = TweenSystem::Get();
  if (!s || !s->IsTweening(owner)) return;
  // Collects ids before looking them up, since Find may release tweens and wipe their slots.
  for (auto id : s->IdsWhere([owner](const TweenData& t) { return t.owner == owner; }))
    if (TweenData* d = s->Find(id)) d->paused = paused;
}
}  // namespace

void Tween::Pause(GameObject* owner) { SetPausedOf(owner, true); }
void Tween::Resume(GameObject* owner) { SetPausedOf(owner, false); }

bool Tween::IsTweening(GameObject* owner) {
  TweenSystem* s = TweenSystem::Get();
  return s && s->IsTweening(owner);
}
bool Tween::IsTweening(std::uint64_t id) { return Data(id) != nullptr; }
// Gives an empty handle for a tween that has ended, so testing the result tells whether it was
// still running.
TweenDescr Tween::Descr(std::uint64_t id) { return Data(id) ? TweenDescr(id) : TweenDescr(); }
int Tween::Count() {
  TweenSystem* s = TweenSystem::Get();
  return s ? s->Count() : 0;
}

}  // namespace engine
