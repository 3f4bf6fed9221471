/*
 * Turns finger positions into rays and stamps the nearest surface each one meets. Paint compares
 * this step's points with those kept in _fingers from the last step: a new finger makes one stamp,
 * a moved one goes to Stroke, and a still one does nothing.
 */
#include "platform/engine/paint/ScreenHitPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/TriangleTree.h"
#include "platform/engine/input/Input.h"

namespace engine {

// The target points into the vector passed to Nearest, so a Hit must not outlive it.
struct ScreenHitPainter::Hit {
  const Target* target;
  MeshHit hit;
};

Camera* ScreenHitPainter::camera() const {
  if (Camera* c = _camera.Get()) return c;
  return Camera::main();
}

std::optional<ScreenHitPainter::Hit> ScreenHitPainter::Nearest(const Camera& camera, const Vector2& screenPoint,
                                                               const std::vector<Target>& targets) const {
  Ray ray = camera.ScreenPointToRay(Vector3(screenPoint, 0.0f));
  std::optional<Hit> best;
  for (const Target& t : targets) {
    // The best distance so far limits the next ray, so a farther surface can't replace a nearer
    // one.
    auto hit = t.tree->Raycast(ray, t.localToWorld, best ? best->hit.distance : Physics::Infinity);
    if (hit) best = Hit{&t, *hit};
  }
  return best;
}

void ScreenHitPainter::Paint(const std::vector<PaintableTexture*>& paintables) {
  // Points are updated before the early returns, so movement made while nothing can be painted is
  // not stroked later.
  std::map<int, Vector2> last = std::move(_fingers);
  _fingers.clear();
  for (const Touch& touch : Input::touches())
    if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled) _fingers[touch.fingerId] = touch.position;
  Camera* cam = camera();
  if (!cam || !CanStamp()) return;
  std::vector<Target> targets = Targets(paintables);
  if (targets.empty()) return;
  for (const Touch& touch : Input::touches()) {
    auto now = _fingers.find(touch.fingerId);
    if (now == _fingers.end()) continue;
    auto before = last.find(touch.fingerId);
    // Began is tested as well as the map, so a reused finger id isn't joined to the previous
    // touch.
    if (touch.phase == TouchPhase::Began || before == last.end()) {
      if (auto h = Nearest(*cam, now->second, targets)) Stamp(*h->target, h->hit, radius);
    } else if (before->second != now->second) {
      Stroke(*cam, before->second, now->second, targets);
    }
  }
}

void ScreenHitPainter::Stroke(const Camera& camera, const Vector2& from, const Vector2& to,
                              const std::vector<Target>& targets) const {
  // Stamps as many as the path's length on the surface asks for; off the surface at both
  // ends, one every two pixels.
  auto a = Nearest(camera, from, targets), b = Nearest(camera, to, targets);
  float samples;
  if (a || b) {
    float depth = a ? a->hit.distance : b->hit.distance;
    // An end that misses the surface is placed on its own ray at the other end's hit distance, to
    // give a length to measure.
    Vector3 pa = a ? a->hit.point : camera.ScreenPointToRay(Vector3(from, 0.0f)).GetPoint(b->hit.distance);
    Vector3 pb = b ? b->hit.point : camera.ScreenPointToRay(Vector3(to, 0.0f)).GetPoint(depth);
    samples = std::ceil(Vec::Distance(pa, pb) / StrokeStep());
  } else {
    samples = std::ceil(glm::length(to - from) / 2.0f);
  }
  // Clamped while still a float, so a huge count fits the int. A length of 1.1 with a step of 0.25
  // gives 4.4, rounded up to 5 stamps.
  int stamps = static_cast<int>(std::clamp(samples, 1.0f, static_cast<float>(kMaxStampsPerFrame)));
  // Starts at 1 because the last step dealt with the starting point; the final stamp reuses the
  // hit already found for the end.
  for (int i = 1; i <= stamps; ++i) {
    Vector2 at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(stamps));
    auto h = i == stamps ? b : Nearest(camera, at, targets);
    if (h) Stamp(*h->target, h->hit, radius);
  }
}

}  // namespace engine
