/*
 * Moves the item in an endless chain of legs. StartFloating selects how targets are picked,
 * FloatLoop asks for one leg, and that leg's arrival calls FloatLoop again. Every leg goes through
 * StartLeg, which turns speed into a duration and stores the tween in the one wrapper that
 * stopping and restarting rely on. The borders are read from the shared handler at each pick, so a
 * running leg keeps its old target until it is restarted.
 */
#include "game/ui/overlays/Floating3DItemOverlayUIElement.h"

#include <algorithm>

#include "game/framework/ui/overlays/Floating3DItemOverlayUIsHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGameSystem::UI::Overlays {

using Handler = Floating3DItemOverlayUIsHandler;

namespace {

// Uniform between two bounds given in either order.
float Between(float a, float b) { return engine::Random::Range(std::min(a, b), std::max(a, b)); }

}  // namespace

// The parity of the second and third decimals of r selects one of four edges. For r = 0.5375 the
// numbers are 53 and 537, both odd, which gives Left; if Left was the last edge, Top is taken
// instead. Each substitute differs from its edge, so the same edge never comes twice in a row.
Edges Floating3DItemOverlayUIElement::ChooseEdge(float r, Edges lastContactEdge) {
  const bool aEven = static_cast<int>(r * 100.0f) % 2 == 0;
  const bool bEven = static_cast<int>(r * 1000.0f) % 2 == 0;
  Edges first = Edges::Bottom;
  Edges instead = Edges::Right;
  if (aEven && !bEven) {
    first = Edges::Top;
    instead = Edges::Left;
  } else if (!aEven && !bEven) {
    first = Edges::Left;
    instead = Edges::Top;
  } else if (!aEven && bEven) {
    first = Edges::Right;
    instead = Edges::Bottom;
  }
  return first == lastContactEdge ? instead : first;
}

void Floating3DItemOverlayUIElement::OnPointerDown(const engine::PointerEventData&) { OnTappedOnTheItem(); }

void Floating3DItemOverlayUIElement::Initialize() { Disable(); }

void Floating3DItemOverlayUIElement::Disable() {
  StopFloating();
  gameObject()->SetActive(false);
}

void Floating3DItemOverlayUIElement::StopFloating() { _tweenWrapper.Cancel(false); }

void Floating3DItemOverlayUIElement::StartFloating() {
  gameObject()->SetActive(true);
  StopFloating();
  // The picker is fixed here, so a change of the flag affects the targets only from the next
  // start.
  if (_onlyBounceFromEdges)
    _getRandomPos = [this] { return RandomEdgePoint(); };
  else
    _getRandomPos = [this] { return RandomInsidePoint(); };
  FloatLoop();
}

void Floating3DItemOverlayUIElement::FloatLoop() {
  // The callback outlives this call, so it holds a reference that it can test after the element is
  // destroyed.
  engine::Ref<Floating3DItemOverlayUIElement> self(this);
  FloatToRandomPosition([self] {
    if (self) self->FloatLoop();
  });
}

void Floating3DItemOverlayUIElement::UpdateFloating() {
  // Without this check a resolution change would show an element that is hidden, because
  // StartFloating activates it.
  if (!_tweenWrapper.HasActiveTween()) return;
  StopFloating();
  StartFloating();
}

void Floating3DItemOverlayUIElement::FloatToRandomPosition(Action onArrival) {
  const engine::Vector3 target = _getRandomPos ? _getRandomPos() : RandomEdgePoint();
  engine::Ref<Floating3DItemOverlayUIElement> self(this);
  FloatToPosition(target, _movementCurve, std::nullopt, [self, onArrival = std::move(onArrival)] {
    // The next leg starts first. When OnHitToBorder runs, _lastContactEdge already names the edge
    // being headed for, not the one just reached.
    if (onArrival) onArrival();
    if (self && self->_onlyBounceFromEdges) self->OnHitToBorder();
  });
}

template <class Easing>
void Floating3DItemOverlayUIElement::StartLeg(const engine::Vector3& target, const Easing& easing,
                                              std::optional<float> speed, Action onArrival) {
  const float unitsPerSecond = speed.value_or(_speed);
  // Written as a negation so that NaN is refused along with zero and negative speeds. No tween
  // starts then and onArrival is not called, which ends the loop.
  if (!(unitsPerSecond > 0)) {
    engine::Debug::LogError("Floating3DItemOverlayUIElement: the speed must be above zero; the item stays where it is");
    return;
  }
  // Keeps the average speed equal on long and short legs: 6 units at 2 units per second take 3
  // seconds.
  const float duration = engine::Vec::Distance(transform()->position(), target) / unitsPerSecond;
  auto descr = engine::Tween::Move(gameObject(), target, duration)
                   .SetEase(easing)
                   .SetIgnoreTimeScale(true)
                   .SetOnComplete(std::move(onArrival));
  _tweenWrapper = LTweenExtension::GetWrapped(descr, gameObject());
}

void Floating3DItemOverlayUIElement::FloatToPosition(const engine::Vector3& target, engine::Ease ease,
                                                     std::optional<float> speed, Action onArrival) {
  StartLeg(target, ease, speed, std::move(onArrival));
}

void Floating3DItemOverlayUIElement::FloatToPosition(const engine::Vector3& target, const engine::AnimationCurve& curve,
                                                     std::optional<float> speed, Action onArrival) {
  StartLeg(target, curve, speed, std::move(onArrival));
}

float Floating3DItemOverlayUIElement::HalfColliderWidth() const {
  // Without a collider the item counts as a point and its centre travels right to the border.
  return _collider ? _collider->bounds().size().x / 2.0f : 0.0f;
}

engine::Vector3 Floating3DItemOverlayUIElement::RandomEdgePoint() {
  const float r = engine::Random::Value();
  const float half = HalfColliderWidth();
  const auto& topLeft = Handler::ViewportTopLeft;
  const auto& bottomRight = Handler::ViewportBottomRight;
  _lastContactEdge = ChooseEdge(r, _lastContactEdge);
  engine::Vector3 point(0, 0, bottomRight.z);
  switch (_lastContactEdge) {
    case Edges::Left:
    case Edges::Right:
      point.x = _lastContactEdge == Edges::Left ? topLeft.x + half : bottomRight.x - half;
      point.y = Between(topLeft.y - half, bottomRight.y + half);
      break;
    default:
      point.y = _lastContactEdge == Edges::Top ? topLeft.y - half : bottomRight.y + half;
      // An item wider than the view swaps the two bounds, which Between accepts.
      point.x = Between(topLeft.x + half, bottomRight.x - half);
      break;
  }
  return point;
}

// No half width is taken off here, so the item may overlap a border by up to half its size. The
// last contact edge stays untouched.
engine::Vector3 Floating3DItemOverlayUIElement::RandomInsidePoint() const {
  const auto& topLeft = Handler::ViewportTopLeft;
  const auto& bottomRight = Handler::ViewportBottomRight;
  return {Between(topLeft.x, bottomRight.x), Between(bottomRight.y, topLeft.y), topLeft.z};
}

}  // namespace MiniGameSystem::UI::Overlays
