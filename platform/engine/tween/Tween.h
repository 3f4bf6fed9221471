#pragma once
// Tweens: timed changes owned by an object (move, rotate, scale, values, colours, delayed
// calls), advanced by the engine after Update on game time (or real time when asked).
//
//   TweenDescr t = Tween::Scale(go, Vector3(1), 0.3f).SetEase(Ease::OutBack).SetOnComplete([] { ... });
//   Tween::Cancel(go, t.uniqueId());
//
// Ids are 64-bit and never reused; a handle whose tween is gone does nothing. A tween is
// first advanced by the next tween update (one made while tweens update, in a callback,
// waits for the next frame's); its start value is read when its delay has passed. Tweens run
// while their owner is inactive, but those of a frozen tree wait where they are until it is
// thawed (see GameObject::Freeze); destroying the owner drops them without their completion.
// Callbacks are guarded: an exception is logged and the frame goes on.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/tween/Easing.h"

namespace engine {

class GameObject;
class RectTransform;

// A handle on one tween. Every setter returns the handle, for chaining.
class TweenDescr {
 public:
  TweenDescr() = default;
  explicit TweenDescr(std::uint64_t id) : _id(id) {}

  std::uint64_t uniqueId() const { return _id; }
  explicit operator bool() const { return _id != 0; }
  // Still running (or waiting for its delay).
  bool IsAlive() const;

  TweenDescr& SetEase(Ease ease);
  TweenDescr& SetEase(const AnimationCurve& curve);
  TweenDescr& SetDelay(float seconds);
  // Loops: count of plays (clamp) or of there-and-back trips (ping-pong); 0 or less: endless.
  TweenDescr& SetLoopClamp(int loops = 0);
  TweenDescr& SetLoopPingPong(int loops = 0);
  TweenDescr& SetLoopOnce();
  // Repeats (used with delayed calls): plays count times and completes on each repeat.
  TweenDescr& SetRepeat(int count);
  TweenDescr& SetOnComplete(std::function<void()> action);
  // Chains the action after the completion already set (or sets it); an empty action changes
  // nothing.
  TweenDescr& AddOnComplete(std::function<void()> action);
  TweenDescr& SetOnCompleteOnRepeat(bool onRepeat);
  TweenDescr& SetOnStart(std::function<void()> action);  // when the delay has passed
  TweenDescr& SetOnUpdate(std::function<void(float)> onValue);
  TweenDescr& SetOnUpdate(std::function<void(Vector2)> onValue);
  TweenDescr& SetOnUpdate(std::function<void(Vector3)> onValue);
  TweenDescr& SetOnUpdate(std::function<void(Color)> onValue);
  TweenDescr& SetIgnoreTimeScale(bool ignore);
  // From and to of a live tween; floats are (x, 0, 0).
  TweenDescr& SetFrom(float from);
  TweenDescr& SetFrom(const Vector3& from);
  TweenDescr& SetFrom(const Color& from);
  TweenDescr& SetTo(float to);
  TweenDescr& SetTo(const Vector3& to);
  TweenDescr& SetTo(const Color& to);
  TweenDescr& UpdateFromAndTo(const Vector3& from, const Vector3& to);
  // The total duration; a total at or below the time already passed finishes the tween at
  // its next update.
  TweenDescr& SetTime(float seconds);
  // The duration left from now.
  TweenDescr& SetRemainingTime(float seconds);
  TweenDescr& Pause();
  TweenDescr& Resume();

  float time() const;    // total duration of one play
  float passed() const;  // time into the current play
  bool IsPaused() const;

 private:
  std::uint64_t _id = 0;
};

// Tweens appended one after another: each item starts when the ones before it have ended.
// The sequence starts with the next tween update, never inside the building calls; append
// a tween right after making it.
class TweenSequence {
 public:
  TweenSequence() = default;
  explicit TweenSequence(GameObject* owner) : _owner(owner) {}
  TweenSequence& Append(TweenDescr tween);
  TweenSequence& AppendDelay(float seconds);
  TweenSequence& AppendAction(std::function<void()> action);
  // Seconds from the start of the sequence to the end of its last item.
  float duration() const { return _end; }
  const std::vector<std::uint64_t>& items() const { return _items; }
  void Cancel(bool callOnComplete = false);

 private:
  GameObject* _owner = nullptr;
  float _end = 0;
  std::vector<std::uint64_t> _items;
};

class Tween {
 public:
  // Capacity hint for the tween store (advisory: it grows as needed).
  static void Init(int capacity);

  // Movement of the owner's transform.
  static TweenDescr Move(GameObject* owner, const Vector3& to, float time);
  static TweenDescr MoveLocal(GameObject* owner, const Vector3& to, float time);
  static TweenDescr MoveX(GameObject* owner, float to, float time);
  static TweenDescr MoveY(GameObject* owner, float to, float time);
  static TweenDescr MoveZ(GameObject* owner, float to, float time);
  static TweenDescr MoveLocalX(GameObject* owner, float to, float time);
  static TweenDescr MoveLocalY(GameObject* owner, float to, float time);
  static TweenDescr MoveLocalZ(GameObject* owner, float to, float time);
  // Anchored position of a screen element.
  static TweenDescr MoveAnchored(RectTransform* target, const Vector2& to, float time);
  static TweenDescr MoveAnchoredX(RectTransform* target, float to, float time);
  static TweenDescr MoveAnchoredY(RectTransform* target, float to, float time);

  // Rotation: to Euler angles (degrees, each angle interpolated as a number), to a rotation,
  // or about an axis by degrees (own axis: in the object's local frame).
  static TweenDescr Rotate(GameObject* owner, const Vector3& toEuler, float time);
  static TweenDescr RotateLocal(GameObject* owner, const Vector3& toEuler, float time);
  static TweenDescr RotateX(GameObject* owner, float toDegrees, float time);  // local Euler axes
  static TweenDescr RotateY(GameObject* owner, float toDegrees, float time);
  static TweenDescr RotateZ(GameObject* owner, float toDegrees, float time);
  static TweenDescr RotateTo(GameObject* owner, const Quaternion& to, float time);
  static TweenDescr RotateAround(GameObject* owner, const Vector3& localAxis, float degrees, float time);
  static TweenDescr RotateAroundWorld(GameObject* owner, const Vector3& worldAxis, float degrees, float time);

  // Local scale.
  static TweenDescr Scale(GameObject* owner, const Vector3& to, float time);
  static TweenDescr ScaleX(GameObject* owner, float to, float time);
  static TweenDescr ScaleY(GameObject* owner, float to, float time);
  static TweenDescr ScaleZ(GameObject* owner, float to, float time);

  // Values handed to an on-update callback.
  static TweenDescr Value(GameObject* owner, float from, float to, float time, std::function<void(float)> onUpdate);
  static TweenDescr Value(GameObject* owner, const Vector2& from, const Vector2& to, float time,
                          std::function<void(Vector2)> onUpdate);
  static TweenDescr Value(GameObject* owner, const Vector3& from, const Vector3& to, float time,
                          std::function<void(Vector3)> onUpdate);
  static TweenDescr Value(GameObject* owner, const Color& from, const Color& to, float time,
                          std::function<void(Color)> onUpdate);

  // Colour and alpha of the owner's ColorTarget (image, label, canvas group), else of its
  // sprite renderer, else of its renderer's own material.
  static TweenDescr ColorTo(GameObject* owner, const Color& to, float time);
  static TweenDescr Alpha(GameObject* owner, float to, float time);

  // A call after a delay; with SetRepeat it repeats.
  static TweenDescr DelayedCall(GameObject* owner, float delay, std::function<void()> action);

  static TweenSequence Sequence(GameObject* owner) { return TweenSequence(owner); }

  // Cancelling: a finished or unknown tween is left alone. With callOnComplete the
  // completion runs now (once).
  static void Cancel(std::uint64_t id, bool callOnComplete = false);
  static void Cancel(GameObject* owner, std::uint64_t id, bool callOnComplete = false);
  static void Cancel(GameObject* owner, bool callOnComplete = false);
  // The owner's tweens and those of every object below it.
  static void CancelInChildren(GameObject* root, bool callOnComplete = false);

  static void Pause(std::uint64_t id);
  static void Resume(std::uint64_t id);
  static void Pause(GameObject* owner);
  static void Resume(GameObject* owner);

  static bool IsTweening(GameObject* owner);
  static bool IsTweening(std::uint64_t id);
  static TweenDescr Descr(std::uint64_t id);
  // Running tweens (for diagnostics and measurements).
  static int Count();
};

}  // namespace engine
