#pragma once
// Turns a polyline into a smooth curve sampled at a spacing: the output keeps every input
// point in order, and a segment of length L gets k − 1 points on per-axis cubic curves with
// smoothed tangents, k = (int)(L / segmentSize), when k is 2 or more. A segment size that is
// not positive inserts nothing.
#include <vector>

#include "platform/engine/Math.h"

namespace MiniGameSystem::Widgets {

struct LineSmoother {
  static std::vector<engine::Vector3> SmoothLine(const std::vector<engine::Vector3>& points, float segmentSize);
};

}  // namespace MiniGameSystem::Widgets
