#pragma once
// An item that floats over the running mini-game inside the visible screen, in the plane of
// the floating overlays: leg after leg towards a picked point on unscaled time, from edge to
// edge (bouncing: OnHitToBorder after each leg) or between points anywhere inside. A pointer
// going down on its collider calls OnTappedOnTheItem.
#include <functional>
#include <optional>

#include "game/framework/tween/TweenWrapper.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/input/PointerHandlers.h"
#include "platform/engine/tween/Easing.h"

namespace MiniGameSystem::UI::Overlays {

// The screen edges, as flags.
enum class Edges : int { None = 0, Left = 1, Top = 2, Right = 4, Bottom = 8 };

class Floating3DItemOverlayUIElement : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  using Action = std::function<void()>;

  // ---- authored ----
  // World units per second.
  float _speed = 1;
  engine::Ease _movementCurve = engine::Ease::InOutSine;
  engine::Ref<engine::SphereCollider> _collider;
  bool _onlyBounceFromEdges = true;

  // The edge that a draw r in [0, 1] chooses after the last edge: the parities of r x 100 and
  // r x 1000 name a first choice, replaced by its partner when it is the last edge.
  static Edges ChooseEdge(float r, Edges lastContactEdge);

  void OnPointerDown(const engine::PointerEventData& data) override;
  // Base: Disable.
  virtual void Initialize();
  // Base: cancels the leg and deactivates the element's object.
  virtual void Disable();

  void StartFloating();
  void StopFloating();
  // After a resolution change: a running leg restarts floating with the new borders.
  void UpdateFloating();
  // A leg to the target lasting distance / speed (the given one, else _speed).
  void FloatToPosition(const engine::Vector3& target, engine::Ease ease, std::optional<float> speed, Action onArrival);
  void FloatToPosition(const engine::Vector3& target, const engine::AnimationCurve& curve, std::optional<float> speed,
                       Action onArrival);
  void FloatToRandomPosition(Action onArrival);

  // The pickers: a point on an edge other than the last one, inset by half the collider's
  // width (updates the last edge), or a point anywhere inside the borders.
  engine::Vector3 RandomEdgePoint();
  engine::Vector3 RandomInsidePoint() const;

  Edges LastContactEdge() const { return _lastContactEdge; }
  const TweenWrapper& CurrentLeg() const { return _tweenWrapper; }
  bool IsFloating() const { return _tweenWrapper.HasActiveTween() && _tweenWrapper.IsRunning(); }

 protected:
  Floating3DItemOverlayUIElement() { SetFrameCallbacks(engine::CallbackNone); }
  virtual void OnTappedOnTheItem() = 0;
  virtual void OnHitToBorder() = 0;

 private:
  template <class Easing>
  void StartLeg(const engine::Vector3& target, const Easing& easing, std::optional<float> speed, Action onArrival);
  void FloatLoop();
  float HalfColliderWidth() const;

  TweenWrapper _tweenWrapper;
  std::function<engine::Vector3()> _getRandomPos;
  Edges _lastContactEdge = Edges::None;
};

}  // namespace MiniGameSystem::UI::Overlays
