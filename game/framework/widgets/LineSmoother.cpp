#include "game/framework/widgets/LineSmoother.h"

#include <cmath>

namespace MiniGameSystem::Widgets {
namespace {

// Tangent of key i on a curve with keys at times 0, 1, 2, ...: the mean of the slopes to its
// neighbours; the end keys take the slope to their one neighbour.
std::vector<engine::Vector3> SmoothTangents(const std::vector<engine::Vector3>& p) {
  const std::size_t n = p.size();
  std::vector<engine::Vector3> m(n, engine::Vector3(0.0f));
  if (n < 2) return m;
  m.front() = p[1] - p[0];
  m.back() = p[n - 1] - p[n - 2];
  for (std::size_t i = 1; i + 1 < n; ++i) m[i] = ((p[i] - p[i - 1]) + (p[i + 1] - p[i])) * 0.5f;
  return m;
}

// Cubic Hermite between keys i and i + 1 (one time unit apart) at fraction u.
engine::Vector3 Evaluate(const engine::Vector3& p0, const engine::Vector3& m0, const engine::Vector3& p1,
                         const engine::Vector3& m1, float u) {
  const float u2 = u * u, u3 = u2 * u;
  const float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
  return p0 * h00 + m0 * h10 + p1 * h01 + m1 * h11;
}

}  // namespace

std::vector<engine::Vector3> LineSmoother::SmoothLine(const std::vector<engine::Vector3>& points, float segmentSize) {
  std::vector<engine::Vector3> out;
  const bool inserts = std::isfinite(segmentSize) && segmentSize > 0;
  const auto tangents = SmoothTangents(points);
  for (std::size_t i = 0; i < points.size(); ++i) {
    out.push_back(points[i]);
    if (!inserts || i + 1 >= points.size()) continue;
    const float segments = engine::Vec::Distance(points[i], points[i + 1]) / segmentSize;
    if (!std::isfinite(segments) || segments < 2) continue;
    const int k = static_cast<int>(segments);
    for (int j = 1; j < k; ++j)
      out.push_back(Evaluate(points[i], tangents[i], points[i + 1], tangents[i + 1],
                             static_cast<float>(j) / static_cast<float>(k)));
  }
  return out;
}

}  // namespace MiniGameSystem::Widgets
