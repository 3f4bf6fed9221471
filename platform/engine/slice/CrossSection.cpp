/*
 * Turns loose directed segments of one plane into triangulated caps. Build welds the segment ends
 * to shared point ids in plane coordinates, cancels opposite edges, chains the rest into closed
 * loops and sorts these into outlines and holes by nesting. For each outline, BridgeHoles then
 * joins its holes to it and EarClip cuts the result into triangles. The stages pass point ids
 * instead of positions, so two points are the same exactly when their ids are equal.
 */
#include "platform/engine/slice/CrossSection.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

namespace engine {
namespace {

using P2 = glm::dvec2;
using Loop = std::vector<int>;  // welded point ids

// Twice the signed area of triangle o, a, b: positive for a left turn at a. With o (0,0), a (1,0)
// and b (0,1) it is 1; with a and b swapped it is -1.
double Cross(const P2& o, const P2& a, const P2& b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

double SignedArea(const Loop& loop, const std::vector<P2>& pts) {
  double area = 0;
  // Each edge adds its cross product with the origin; the sum is positive for a counter-clockwise
  // loop. The modulo closes the loop from its last point to its first.
  for (std::size_t i = 0; i < loop.size(); ++i) {
    const P2 &a = pts[static_cast<std::size_t>(loop[i])], &b = pts[static_cast<std::size_t>(loop[(i + 1) % loop.size()])];
    area += a.x * b.y - a.y * b.x;
  }
  return area * 0.5;
}

// Even-odd: a horizontal ray from p crosses the loop an odd number of times.
bool Contains(const Loop& loop, const std::vector<P2>& pts, const P2& p) {
  bool inside = false;
  for (std::size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
    const P2 &a = pts[static_cast<std::size_t>(loop[i])], &b = pts[static_cast<std::size_t>(loop[j])];
    // An end exactly at p.y counts as not above, so a vertex on the ray is not counted twice where
    // the loop passes through it. The same test skips horizontal edges, which would divide by
    // zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
  }
  return inside;
}

// Inside or on triangle abc, whatever its orientation, within slack.
bool InTriangle(const P2& p, const P2& a, const P2& b, const P2& c, double slack) {
  double d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
  return (d1 >= -slack && d2 >= -slack && d3 >= -slack) || (d1 <= slack && d2 <= slack && d3 <= slack);
}

// Joins each hole to the outer loop (counter-clockwise; holes clockwise) by a two-way cut to
// a vertex it sees, rightmost holes first, giving one loop that ear clipping can take.
Loop BridgeHoles(Loop outer, std::vector<Loop> holes, const std::vector<P2>& pts, double slack) {
  auto at = [&](int id) -> const P2& { return pts[static_cast<std::size_t>(id)]; };
  auto rightmost = [&](const Loop& l) {
    return static_cast<std::size_t>(std::max_element(l.begin(), l.end(), [&](int a, int b) { return at(a).x < at(b).x; }) -
                                    l.begin());
  };
  // The ray cast below runs to the right, so a hole further right must already be part of the
  // outer loop when a hole to its left looks for a vertex to join.
  std::sort(holes.begin(), holes.end(), [&](const Loop& a, const Loop& b) { return at(a[rightmost(a)]).x > at(b[rightmost(b)]).x; });
  for (const Loop& hole : holes) {
    std::size_t mi = rightmost(hole);
    P2 m = at(hole[mi]);
    std::size_t n = outer.size(), edge = n;
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k < n; ++k) {
      const P2 &a = at(outer[k]), &b = at(outer[(k + 1) % n]);
      // An edge counts only if its ends lie on different sides of the ray's height, so the
      // division below has a non-zero divisor.
      if ((a.y > m.y) == (b.y > m.y)) continue;
      double x = a.x + (m.y - a.y) * (b.x - a.x) / (b.y - a.y);
      if (x >= m.x && x < nearest) {
        nearest = x;
        edge = k;
      }
    }
    if (edge == n) continue;  // not inside the outer loop after all
    P2 hitPoint(nearest, m.y);
    std::size_t ka = edge, kb = (edge + 1) % n;
    // The hit is at or right of m, so the end with the larger x is too. It is the first candidate
    // for the cut, unless the ray hits an end of the edge within slack.
    std::size_t target = at(outer[ka]).x >= at(outer[kb]).x ? ka : kb;
    if (glm::length(at(outer[ka]) - hitPoint) <= slack) target = ka;
    else if (glm::length(at(outer[kb]) - hitPoint) <= slack) target = kb;
    else {
      // A reflex vertex inside (m, hit, target) would block the view: take the one nearest
      // in angle to the ray.
      P2 t = at(outer[target]);
      double bestAngle = std::numeric_limits<double>::infinity(), bestDistance = bestAngle;
      for (std::size_t k = 0; k < n; ++k) {
        if (k == target) continue;
        const P2& v = at(outer[k]);
        if (Cross(at(outer[(k + n - 1) % n]), v, at(outer[(k + 1) % n])) > 0) continue;  // convex
        if (!InTriangle(v, m, hitPoint, t, 0)) continue;
        double angle = std::atan2(std::fabs(v.y - m.y), v.x - m.x), distance = glm::length(v - m);
        if (angle < bestAngle || (angle == bestAngle && distance < bestDistance)) {
          bestAngle = angle;
          bestDistance = distance;
          target = k;
        }
      }
    }
    // The target and the hole's first vertex both appear twice, once for each direction of the
    // cut. Outer 0 1 2 3 joined at 2 to hole 4 5 6 7 from 4 gives 0 1 2 4 5 6 7 4 2 3, so the loop
    // grows by the hole's size plus two.
    Loop merged(outer.begin(), outer.begin() + static_cast<std::ptrdiff_t>(target) + 1);
    for (std::size_t k = 0; k <= hole.size(); ++k) merged.push_back(hole[(mi + k) % hole.size()]);
    merged.insert(merged.end(), outer.begin() + static_cast<std::ptrdiff_t>(target), outer.end());
    outer = std::move(merged);
  }
  return outer;
}

// Ear clipping of a counter-clockwise loop; appends counter-clockwise triangles. Points
// that share an id (the two ends of a bridge) never block an ear of each other.
void EarClip(const Loop& loop, const std::vector<P2>& pts, double slack, std::vector<int>& out) {
  int n = static_cast<int>(loop.size());
  if (n < 3) return;
  // The ring links positions in the loop, not point ids, because a bridged loop holds some ids
  // twice and each occurrence has its own neighbours.
  std::vector<int> prev(static_cast<std::size_t>(n)), next(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    prev[static_cast<std::size_t>(i)] = (i + n - 1) % n;
    next[static_cast<std::size_t>(i)] = (i + 1) % n;
  }
  auto id = [&](int i) { return loop[static_cast<std::size_t>(i)]; };
  auto pt = [&](int i) -> const P2& { return pts[static_cast<std::size_t>(id(i))]; };
  auto isEar = [&](int p, int i, int q, bool relaxed) {
    // A flat or reflex corner is no ear. Here slack is compared with a doubled area, so it is a
    // squared length, unlike in BridgeHoles.
    if (Cross(pt(p), pt(i), pt(q)) <= slack) return false;
    if (relaxed) return true;
    for (int j = next[static_cast<std::size_t>(q)]; j != p; j = next[static_cast<std::size_t>(j)]) {
      int v = id(j);
      if (v == id(p) || v == id(i) || v == id(q)) continue;
      if (InTriangle(pts[static_cast<std::size_t>(v)], pt(p), pt(i), pt(q), slack)) return false;
    }
    return true;
  };
  int remaining = n, i = 0, misses = 0;
  bool relaxed = false;  // after a full pass without an ear: any convex corner
  while (remaining > 3) {
    int p = prev[static_cast<std::size_t>(i)], q = next[static_cast<std::size_t>(i)];
    if (isEar(p, i, q, relaxed)) {
      out.insert(out.end(), {id(p), id(i), id(q)});
      next[static_cast<std::size_t>(p)] = q;
      prev[static_cast<std::size_t>(q)] = p;
      --remaining;
      i = q;
      misses = 0;
      relaxed = false;
      continue;
    }
    i = q;
    // With five corners left, five misses in a row switch to the relaxed test and five more end
    // the function, leaving the triangles found so far. Any ear found resets both, so the loop
    // ends on any input.
    if (++misses >= remaining) {
      if (relaxed) return;  // nothing convex is left
      relaxed = true;
      misses = 0;
    }
  }
  // The last three corners need no search, and a loop of three comes straight here. A flat
  // remainder adds nothing.
  int p = prev[static_cast<std::size_t>(i)], q = next[static_cast<std::size_t>(i)];
  if (Cross(pt(p), pt(i), pt(q)) > slack) out.insert(out.end(), {id(p), id(i), id(q)});
}

}  // namespace

CrossSection::CrossSection(const Vector3& planeNormal, float weldTolerance)
    : _normal(Vec::Normalize(planeNormal)), _tolerance(std::max(weldTolerance, 1e-12f)) {
  // The helper axis must not be nearly parallel to the normal, or the cross product would be close
  // to zero and give no usable direction. Normal (0,1,0) takes the x axis and gets _u (0,0,-1) and
  // _v (-1,0,0).
  Vector3 helper = std::fabs(_normal.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
  _u = Vec::Normalize(glm::cross(_normal, helper));
  _v = glm::cross(_normal, _u);  // (_u, _v) turn counter-clockwise seen against the normal
}

void CrossSection::AddSegment(const Vector3& from, const Vector3& to) { _segments.push_back({from, to}); }

CapMesh CrossSection::Build() const {
  // Weld the segments' ends in the plane.
  std::vector<P2> pts;
  std::vector<Vector3> where;
  std::map<std::pair<long long, long long>, std::vector<int>> cells;
  // Cells are as wide as the tolerance, so a point within reach lies in the same cell or one of
  // its eight neighbours. With 0.1, x values 0.19 and 0.21 fall in cells 1 and 2 and still weld.
  // The constructor keeps the tolerance above zero because it divides here.
  double cell = _tolerance;
  auto weld = [&](const Vector3& p) {
    P2 q(glm::dot(glm::dvec3(p), glm::dvec3(_u)), glm::dot(glm::dvec3(p), glm::dvec3(_v)));
    auto cx = static_cast<long long>(std::floor(q.x / cell)), cy = static_cast<long long>(std::floor(q.y / cell));
    for (long long dx = -1; dx <= 1; ++dx)
      for (long long dy = -1; dy <= 1; ++dy) {
        auto found = cells.find({cx + dx, cy + dy});
        if (found == cells.end()) continue;
        for (int id : found->second)
          if (glm::length(pts[static_cast<std::size_t>(id)] - q) <= cell) return id;
      }
    int id = static_cast<int>(pts.size());
    // The first point of a group fixes its place for all later ones, both in the plane and in the
    // mesh's space, so caps reuse positions that were passed in.
    pts.push_back(q);
    where.push_back(p);
    cells[{cx, cy}].push_back(id);
    return id;
  };
  // Opposite segments cancel: an edge both pieces' surfaces touch from the same side.
  std::map<std::pair<int, int>, int> directed;
  for (const Segment& s : _segments) {
    int a = weld(s.from), b = weld(s.to);
    // A segment whose ends weld together would be an edge from a point to itself.
    if (a == b) continue;
    // Edges are counted, so each reversed copy removes just one: A to B twice and B to A once
    // leave one A to B, in whatever order they come.
    if (auto back = directed.find({b, a}); back != directed.end() && back->second > 0) --back->second;
    else ++directed[{a, b}];
  }
  std::vector<std::pair<int, int>> edges;
  std::vector<std::vector<std::size_t>> outgoing(pts.size());
  for (const auto& [e, count] : directed)
    for (int k = 0; k < count; ++k) {
      outgoing[static_cast<std::size_t>(e.first)].push_back(edges.size());
      edges.push_back(e);
    }

  // Chain into closed loops; a chain that ends is an open rim and is dropped.
  double slack = static_cast<double>(_tolerance) * _tolerance;
  std::vector<Loop> loops;
  std::vector<bool> used(edges.size(), false);
  for (std::size_t first = 0; first < edges.size(); ++first) {
    if (used[first]) continue;
    // The first point is not repeated at the end: edges A to B, B to C and C to A are stored as A,
    // B, C.
    Loop loop{edges[first].first};
    std::size_t cur = first;
    bool closed = false;
    while (true) {
      used[cur] = true;
      int at = edges[cur].second;
      if (at == loop.front()) {
        closed = true;
        break;
      }
      loop.push_back(at);
      std::size_t pick = edges.size();
      for (std::size_t e : outgoing[static_cast<std::size_t>(at)]) {
        if (used[e]) continue;
        // Where several unused edges leave a point, one that returns to the start is preferred, so
        // the loop closes as soon as it can and the other edges are left for another loop.
        if (pick == edges.size() || edges[e].second == loop.front()) pick = e;
      }
      if (pick == edges.size()) break;
      cur = pick;
    }
    // Two-point loops and slivers whose area is within the squared tolerance would give no usable
    // triangle.
    if (closed && loop.size() >= 3 && std::fabs(SignedArea(loop, pts)) > slack) loops.push_back(std::move(loop));
  }

  // Even-odd nesting: a loop inside an odd number of others is a hole of the smallest one.
  std::size_t count = loops.size();
  std::vector<int> depth(count, 0), parent(count, -1);
  std::vector<double> area(count);
  for (std::size_t i = 0; i < count; ++i) area[i] = SignedArea(loops[i], pts);
  for (std::size_t i = 0; i < count; ++i) {
    // The middle of an edge is tested instead of a vertex, because loops may share a welded
    // vertex, and a point lying on the other loop has no clear inside or outside.
    P2 probe = (pts[static_cast<std::size_t>(loops[i][0])] + pts[static_cast<std::size_t>(loops[i][1])]) * 0.5;
    for (std::size_t j = 0; j < count; ++j) {
      if (j == i || !Contains(loops[j], pts, probe)) continue;
      ++depth[i];
      // Of all the loops around this one, the smallest becomes its parent. With nested loops of
      // area 100, 25 and 4, the depths are 0, 1 and 2: the second is a hole of the first, and the
      // third is an outline with a cap of its own.
      if (parent[i] < 0 || std::fabs(area[j]) < std::fabs(area[static_cast<std::size_t>(parent[i])])) parent[i] = static_cast<int>(j);
    }
  }

  CapMesh cap;
  for (std::size_t o = 0; o < count; ++o) {
    if (depth[o] % 2 != 0) continue;
    Loop outer = loops[o];
    // Nesting alone decides what is a hole, so the direction a loop was chained in is replaced by
    // the one BridgeHoles and EarClip expect.
    if (area[o] < 0) std::reverse(outer.begin(), outer.end());
    std::vector<Loop> holes;
    for (std::size_t h = 0; h < count; ++h)
      if (parent[h] == static_cast<int>(o) && depth[h] == depth[o] + 1) {
        holes.push_back(loops[h]);
        if (area[h] > 0) std::reverse(holes.back().begin(), holes.back().end());
      }
    std::vector<int> triangles;
    // The root turns the squared tolerance back into a length, since BridgeHoles compares
    // distances while EarClip compares areas.
    EarClip(BridgeHoles(outer, holes, pts, std::sqrt(slack)), pts, slack, triangles);

    // The outline alone sets the UV extent, as its holes lie within it. If it runs from x 2 to 6,
    // a point at 3 gets u 0.25.
    P2 mn(std::numeric_limits<double>::max()), mx(-std::numeric_limits<double>::max());
    for (int id : outer) {
      mn = glm::min(mn, pts[static_cast<std::size_t>(id)]);
      mx = glm::max(mx, pts[static_cast<std::size_t>(id)]);
    }
    // Made anew for each cap: the two ends of a bridge become one vertex again, while a point used
    // by two caps gets a vertex in each, with that cap's UV.
    std::map<int, int> vertexOf;
    for (int id : triangles) {
      auto [it, added] = vertexOf.try_emplace(id, static_cast<int>(cap.positions.size()));
      if (added) {
        const P2& p = pts[static_cast<std::size_t>(id)];
        cap.positions.push_back(where[static_cast<std::size_t>(id)]);
        cap.uv.emplace_back(Mathf::SafeDivide(static_cast<float>(p.x - mn.x), static_cast<float>(mx.x - mn.x)),
                            Mathf::SafeDivide(static_cast<float>(p.y - mn.y), static_cast<float>(mx.y - mn.y)));
      }
      cap.triangles.push_back(it->second);
    }
  }
  return cap;
}

}  // namespace engine
