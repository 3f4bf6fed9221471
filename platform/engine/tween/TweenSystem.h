#pragma once
// The store and the per-frame update of tweens, behind the Tween API. One per run.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/tween/Easing.h"

namespace engine {

class ColorTarget;
class RectTransform;
class Transform;

enum class TweenKind : std::uint8_t {
  Move, MoveLocal, MoveAnchored,
  RotateEuler, RotateEulerLocal, RotateTo, RotateAroundLocal, RotateAroundWorld,
  Scale,
  Value,
  ColorTint, ColorAlpha,
  Call,
};

enum class TweenLoopType : std::uint8_t { Once, Clamp, PingPong };

struct TweenData {
  std::uint64_t id = 0;  // 0: free slot
  TweenKind kind = TweenKind::Call;
  TweenLoopType loopType = TweenLoopType::Once;
  Ease ease = Ease::Linear;
  std::uint8_t axisMask = 7;  // which of x, y, z a vector tween writes
  bool started = false;       // start value read, on-start run
  bool fromSet = false;
  bool paused = false;         // by the game
  bool frozen = false;         // with its owner's tree (GameObject::Freeze)
  bool ignoreTimeScale = false;
  bool completeOnRepeat = false;
  bool finishPending = false;
  bool dead = false;
  std::int8_t direction = 1;
  std::uint32_t birthWalk = 0;
  int loopsLeft = 1;  // 0 or less: endless
  float time = 0, passed = 0, delay = 0;
  Vector4 from{0.0f}, to{0.0f};
  Quaternion qFrom{1, 0, 0, 0}, qTo{1, 0, 0, 0};
  Vector3 axis{0, 1, 0};
  GameObject* owner = nullptr;
  std::shared_ptr<detail::Life> ownerLife;
  Transform* transform = nullptr;
  RectTransform* rect = nullptr;
  std::shared_ptr<detail::Life> targetLife;  // the rect or colour target, when there is one
  ColorTarget* color = nullptr;
  std::shared_ptr<ColorTarget> colorAdapter;  // for renderers, which are not colour targets themselves
  std::shared_ptr<AnimationCurve> curve;
  std::function<void()> onComplete;
  std::function<void()> onStart;
  std::function<void(const Vector4&)> onUpdate;
};

class TweenSystem : public EngineSystem {
 public:
  static TweenSystem* Get();  // null when no engine runs
  int Order() const override { return 10; }  // before animators

  void OnAfterUpdate() override;
  void OnObjectDestroyed(GameObject* object) override;
  void OnObjectsFrozen(const std::vector<GameObject*>& objects) override { SetFrozen(objects, true); }
  void OnObjectsThawed(const std::vector<GameObject*>& objects) override { SetFrozen(objects, false); }

  void Reserve(std::size_t capacity);
  // A new tween; null (and an error logged) without an owner.
  TweenData* Create(GameObject* owner, TweenKind kind, float time);
  TweenData* Find(std::uint64_t id);

  // Kills the tween; runs its completion (once) when asked.
  void Kill(std::uint64_t id, bool callOnComplete);
  // Ids of the live tweens that match, in creation order.
  std::vector<std::uint64_t> IdsWhere(const std::function<bool(const TweenData&)>& match) const;
  void KillWhere(const std::function<bool(const TweenData&)>& match, bool callOnComplete);
  bool IsTweening(const GameObject* owner) const;
  int Count() const { return _live; }

 private:
  void SetFrozen(const std::vector<GameObject*>& owners, bool frozen);
  void Advance(std::size_t slot, float dt);
  void Apply(TweenData& t, float ratio);
  void Capture(TweenData& t);
  void Finish(std::size_t slot);
  void Release(TweenData& t);
  void Reclaim();
  void RunGuarded(const std::function<void()>& f);

  std::deque<TweenData> _tweens;  // stable addresses: callbacks may add tweens
  std::vector<std::uint32_t> _free;
  std::vector<std::uint32_t> _dying;  // killed, slot reclaimed after the walk
  std::unordered_map<const GameObject*, std::uint32_t> _ownerCounts;
  std::uint64_t _sequence = 0;
  std::uint32_t _walk = 0;
  bool _walking = false;
  int _live = 0;
};

}  // namespace engine
