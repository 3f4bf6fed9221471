/*
 * Answers ray and nearest-point queries on a mesh by sorting its triangles into nested boxes. The
 * constructor copies positions, UVs and indices, and Build makes the nodes once. Raycast and
 * ClosestPoint then walk the nodes with a stack, skip a box that cannot beat the best result so
 * far, and pass the winning slot to Describe. Raycast carries the ray into the mesh's frame, while
 * ClosestPoint carries boxes and corners into the world. Build reorders the triangles, so a slot
 * is a place in tree order and _triangleIds leads back to the mesh's own number.
 */
#include "platform/engine/TriangleTree.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/engine/Mesh.h"

namespace engine {
namespace {

constexpr int kLeafSize = 4;
constexpr float kEdgeSlack = 1e-6f;  // a ray along a shared edge hits one of its triangles

// Entry distance of a ray into a box; none when it misses or enters beyond maxDistance.
std::optional<float> EnterBox(const Vector3& mn, const Vector3& mx, const Vector3& origin, const Vector3& invDir,
                              float maxDistance) {
  Vector3 t1 = (mn - origin) * invDir, t2 = (mx - origin) * invDir;
  Vector3 lo = glm::min(t1, t2), hi = glm::max(t1, t2);
  // Clamping to 0 makes a ray that starts inside the box enter at 0 and rejects a box wholly
  // behind it.
  float enter = std::max({lo.x, lo.y, lo.z, 0.0f});
  float exit = std::min({hi.x, hi.y, hi.z, maxDistance});
  // Equality passes, so a box with no thickness, as around an axis-aligned flat patch, can still
  // be hit.
  if (enter > exit) return std::nullopt;
  return enter;
}

// The point of triangle abc nearest p, as barycentric weights of a, b and c.
Vector3 ClosestOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
  // Tests the corners, then the edges, then the inside. With a (0,0,0), b (4,0,0), c (0,4,0) and p
  // (1,-2,0), d1 is 4, d3 is -12 and vc is -128, so edge ab wins with v = 4 / 16 = 0.25, the point
  // (1,0,0).
  Vector3 ab = b - a, ac = c - a, ap = p - a;
  float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
  if (d1 <= 0 && d2 <= 0) return {1, 0, 0};
  Vector3 bp = p - b;
  float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
  if (d3 >= 0 && d4 <= d3) return {0, 1, 0};
  float vc = d1 * d4 - d3 * d2;
  if (vc <= 0 && d1 >= 0 && d3 <= 0) {
    float v = Mathf::SafeDivide(d1, d1 - d3);
    return {1 - v, v, 0};
  }
  Vector3 cp = p - c;
  float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
  if (d6 >= 0 && d5 <= d6) return {0, 0, 1};
  float vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) {
    float w = Mathf::SafeDivide(d2, d2 - d6);
    return {1 - w, 0, w};
  }
  float va = d3 * d6 - d5 * d4;
  if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) {
    float w = Mathf::SafeDivide(d4 - d3, (d4 - d3) + (d5 - d6));
    return {0, 1 - w, w};
  }
  float denom = va + vb + vc;
  // The three areas sum to zero for a collapsed triangle; corner a stands in rather than dividing
  // by zero.
  if (denom == 0.0f) return {1, 0, 0};
  float v = vb / denom, w = vc / denom;
  return {1 - v - w, v, w};
}

float SqrDistanceToBox(const Vector3& p, const Vector3& center, const Vector3& extents) {
  // Per axis, how far p lies beyond the box; 0 on an axis where it is within, so a point inside
  // gives 0.
  Vector3 d = glm::max(glm::abs(p - center) - extents, Vector3(0.0f));
  return glm::dot(d, d);
}

}  // namespace

TriangleTree::TriangleTree(const Mesh& mesh) : _positions(mesh.vertices()) {
  // UVs are kept only when there is one per vertex, since Describe looks them up by vertex index.
  if (mesh.uv().size() == mesh.vertices().size()) _uv = mesh.uv();
  _indices = mesh.triangles();
  Build();
}

void TriangleTree::Build() {
  int count = static_cast<int>(_indices.size() / 3);
  // No nodes are made for an empty mesh, and both queries test for that before they read the root.
  if (count == 0) return;
  std::vector<Vector3> centroids(static_cast<std::size_t>(count));
  for (std::size_t t = 0; t < centroids.size(); ++t)
    centroids[t] = (_positions[static_cast<std::size_t>(_indices[3 * t])] +
                    _positions[static_cast<std::size_t>(_indices[3 * t + 1])] +
                    _positions[static_cast<std::size_t>(_indices[3 * t + 2])]) /
                   3.0f;
  std::vector<int> order(static_cast<std::size_t>(count));
  std::iota(order.begin(), order.end(), 0);

  struct Pending {
    int node, begin, end;
  };
  std::vector<Pending> stack{{0, 0, count}};
  // The root must be node 0, because both queries start there.
  _nodes.push_back({});
  while (!stack.empty()) {
    Pending job = stack.back();
    stack.pop_back();
    // An inverted box, so the first corner sets both ends.
    Vector3 mn(std::numeric_limits<float>::max()), mx(-std::numeric_limits<float>::max());
    Vector3 cmn = mn, cmx = mx;
    for (int i = job.begin; i < job.end; ++i) {
      auto t = static_cast<std::size_t>(order[static_cast<std::size_t>(i)]);
      for (int k = 0; k < 3; ++k) {
        const Vector3& p = _positions[static_cast<std::size_t>(_indices[3 * t + static_cast<std::size_t>(k)])];
        mn = glm::min(mn, p);
        mx = glm::max(mx, p);
      }
      cmn = glm::min(cmn, centroids[t]);
      cmx = glm::max(cmx, centroids[t]);
    }
    Vector3 spread = cmx - cmn;
    int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
    // When all centroids coincide no axis can part them, so such a leaf may hold more than
    // kLeafSize triangles.
    if (job.end - job.begin <= kLeafSize || spread[axis] <= 0.0f) {
      _nodes[static_cast<std::size_t>(job.node)] = {mn, job.begin, mx, job.end - job.begin};
      continue;
    }
    // At least five triangles get here, so neither half is empty: five split into two and three.
    int mid = job.begin + (job.end - job.begin) / 2;
    // Only the halves matter, not the order within them, so a partial sort around the median is
    // enough.
    std::nth_element(order.begin() + job.begin, order.begin() + mid, order.begin() + job.end, [&](int a, int b) {
      return centroids[static_cast<std::size_t>(a)][axis] < centroids[static_cast<std::size_t>(b)][axis];
    });
    // The two children sit side by side, so the parent stores just the left index. Nodes are
    // addressed by index because push_back may move the array.
    int left = static_cast<int>(_nodes.size());
    _nodes[static_cast<std::size_t>(job.node)] = {mn, left, mx, 0};
    _nodes.push_back({});
    _nodes.push_back({});
    stack.push_back({left, job.begin, mid});
    stack.push_back({left + 1, mid, job.end});
  }

  // Leaves refer to runs of order, so the indices are rewritten to match. With order {2, 0, 1},
  // slot 0 takes the mesh's indices 6 to 8 and _triangleIds[0] is 2.
  std::vector<int> sorted(_indices.size());
  for (std::size_t i = 0; i < order.size(); ++i)
    for (std::size_t k = 0; k < 3; ++k)
      sorted[3 * i + k] = _indices[3 * static_cast<std::size_t>(order[i]) + k];
  _indices = std::move(sorted);
  _triangleIds = std::move(order);
  _nodes.shrink_to_fit();
}

// Takes a slot in tree order and the weights of its corners. It leaves distance at 0; both callers
// set that and replace the point with their own.
MeshHit TriangleTree::Describe(int slot, const Vector3& w, const Matrix4x4& localToWorld) const {
  auto s = static_cast<std::size_t>(slot);
  auto ia = static_cast<std::size_t>(_indices[3 * s]), ib = static_cast<std::size_t>(_indices[3 * s + 1]),
       ic = static_cast<std::size_t>(_indices[3 * s + 2]);
  const Vector3 &a = _positions[ia], &b = _positions[ib], &c = _positions[ic];
  MeshHit hit;
  hit.point = Vector3(localToWorld * Vector4(a * w.x + b * w.y + c * w.z, 1.0f));
  // The inverse transpose keeps normals square to the surface under uneven scale. Scaling x by 2
  // turns normal (1,1,0) into (0.5,1,0), still perpendicular to the stretched tangent (2,-1,0).
  glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(localToWorld)));
  hit.normal = Vec::Normalize(normalMatrix * glm::cross(b - a, c - a));
  if (!_uv.empty()) hit.uv = _uv[ia] * w.x + _uv[ib] * w.y + _uv[ic] * w.z;
  hit.barycentric = w;
  hit.triangle = _triangleIds[s];
  return hit;
}

std::optional<MeshHit> TriangleTree::Raycast(const Ray& worldRay, const Matrix4x4& localToWorld,
                                             float maxDistance) const {
  // Written as a negated comparison so that a NaN distance is refused too.
  if (_nodes.empty() || worldRay.IsDegenerate() || !(maxDistance >= 0.0f)) return std::nullopt;
  glm::mat3 linear(localToWorld);
  // A placement squashed flat has no inverse to bring the ray back with.
  if (std::fabs(glm::determinant(linear)) < 1e-12f) return std::nullopt;
  Matrix4x4 worldToLocal = glm::inverse(localToWorld);
  // Unnormalised in the mesh's frame, so that distances along it stay world distances.
  Vector3 origin(worldToLocal * Vector4(worldRay.origin, 1.0f));
  // Under a scale of 2 a unit direction becomes half as long, so a plane 5 local units away is
  // reached at t = 10, its distance in the world.
  Vector3 dir = glm::mat3(worldToLocal) * worldRay.direction;
  Vector3 invDir;
  for (int i = 0; i < 3; ++i) invDir[i] = 1.0f / (std::fabs(dir[i]) > 1e-30f ? dir[i] : std::copysign(1e-30f, dir[i]));

  float best = maxDistance;
  int bestSlot = -1;
  Vector3 bestWeights(0.0f);
  std::vector<int> stack{0};
  while (!stack.empty()) {
    const Node& node = _nodes[static_cast<std::size_t>(stack.back())];
    stack.pop_back();
    // Tested again on leaving the stack, since best may have shrunk after the node was pushed.
    if (!EnterBox(node.min, node.max, origin, invDir, best)) continue;
    if (node.count == 0) {
      const Node& l = _nodes[static_cast<std::size_t>(node.first)];
      const Node& r = _nodes[static_cast<std::size_t>(node.first + 1)];
      auto tl = EnterBox(l.min, l.max, origin, invDir, best), tr = EnterBox(r.min, r.max, origin, invDir, best);
      // The nearer child is pushed last and so visited first, which shrinks best early and prunes
      // more of the other.
      bool leftFirst = tl && (!tr || *tl <= *tr);
      if (leftFirst) {
        if (tr) stack.push_back(node.first + 1);
        stack.push_back(node.first);
      } else {
        if (tl) stack.push_back(node.first);
        if (tr) stack.push_back(node.first + 1);
      }
      continue;
    }
    for (int slot = node.first; slot < node.first + node.count; ++slot) {
      auto s = static_cast<std::size_t>(slot);
      const Vector3& a = _positions[static_cast<std::size_t>(_indices[3 * s])];
      Vector3 e1 = _positions[static_cast<std::size_t>(_indices[3 * s + 1])] - a;
      Vector3 e2 = _positions[static_cast<std::size_t>(_indices[3 * s + 2])] - a;
      Vector3 p = glm::cross(dir, e2);
      float det = glm::dot(e1, p);
      // The limit grows with the edges and the direction, so mesh size does not matter. It drops
      // triangles edge-on to the ray and those with a zero-length edge. The sign of det is
      // ignored, which lets both sides be hit.
      if (std::fabs(det) <= 1e-12f * glm::length(e1) * glm::length(e2) * glm::length(dir)) continue;
      float invDet = 1.0f / det;
      Vector3 tv = origin - a;
      float u = glm::dot(tv, p) * invDet;
      if (u < -kEdgeSlack || u > 1.0f + kEdgeSlack) continue;
      Vector3 q = glm::cross(tv, e1);
      float v = glm::dot(dir, q) * invDet;
      if (v < -kEdgeSlack || u + v > 1.0f + kEdgeSlack) continue;
      float t = glm::dot(e2, q) * invDet;
      // A hit exactly at maxDistance counts while nothing is found yet; later ties keep the first
      // triangle.
      if (t < 0.0f || t > best || (t == best && bestSlot >= 0)) continue;
      best = t;
      bestSlot = slot;
      bestWeights = {1.0f - u - v, u, v};
    }
  }
  if (bestSlot < 0) return std::nullopt;
  MeshHit hit = Describe(bestSlot, bestWeights, localToWorld);
  // Taken from the ray so that point and distance agree, even where the edge slack let the weights
  // stray slightly outside.
  hit.point = worldRay.GetPoint(best);
  hit.distance = best;
  return hit;
}

std::optional<MeshHit> TriangleTree::ClosestPoint(const Vector3& worldPoint, const Matrix4x4& localToWorld,
                                                  float maxDistance) const {
  if (_nodes.empty() || !(maxDistance >= 0.0f) || !Vec::IsFinite(worldPoint)) return std::nullopt;
  glm::mat3 linear(localToWorld), spread = linear;
  // Absolute columns turn a box's half-size into that of the world-aligned box around it: rotated
  // 45 degrees about z, a half-size of 1 becomes about 1.41 in x and y. The distance to it never
  // exceeds the distance to the triangles inside.
  for (int c = 0; c < 3; ++c) spread[c] = glm::abs(spread[c]);
  auto toWorld = [&](const Vector3& p) { return Vector3(localToWorld * Vector4(p, 1.0f)); };
  auto nodeDistance = [&](const Node& n) {
    Vector3 center = toWorld((n.min + n.max) * 0.5f), extents = spread * ((n.max - n.min) * 0.5f);
    return SqrDistanceToBox(worldPoint, center, extents);
  };

  // Distances stay squared until the end: a limit of 3 starts best at 9.
  float best = std::isinf(maxDistance) ? std::numeric_limits<float>::infinity() : maxDistance * maxDistance;
  int bestSlot = -1;
  Vector3 bestWeights(0.0f), bestPoint(0.0f);
  std::vector<std::pair<float, int>> stack{{nodeDistance(_nodes[0]), 0}};
  while (!stack.empty()) {
    auto [distance, index] = stack.back();
    stack.pop_back();
    // A node exactly at the limit is still opened, as maxDistance is inclusive.
    if (distance > best) continue;
    const Node& node = _nodes[static_cast<std::size_t>(index)];
    if (node.count == 0) {
      float dl = nodeDistance(_nodes[static_cast<std::size_t>(node.first)]);
      float dr = nodeDistance(_nodes[static_cast<std::size_t>(node.first + 1)]);
      if (dl <= dr) {
        stack.emplace_back(dr, node.first + 1);
        stack.emplace_back(dl, node.first);
      } else {
        stack.emplace_back(dl, node.first);
        stack.emplace_back(dr, node.first + 1);
      }
      continue;
    }
    for (int slot = node.first; slot < node.first + node.count; ++slot) {
      auto s = static_cast<std::size_t>(slot);
      // Corners go to the world before measuring, because uneven scale can change which point is
      // nearest.
      Vector3 a = toWorld(_positions[static_cast<std::size_t>(_indices[3 * s])]);
      Vector3 b = toWorld(_positions[static_cast<std::size_t>(_indices[3 * s + 1])]);
      Vector3 c = toWorld(_positions[static_cast<std::size_t>(_indices[3 * s + 2])]);
      Vector3 w = ClosestOnTriangle(worldPoint, a, b, c);
      Vector3 p = a * w.x + b * w.y + c * w.z;
      float d = glm::dot(p - worldPoint, p - worldPoint);
      if (d < best || (d == best && bestSlot < 0)) {
        best = d;
        bestSlot = slot;
        bestWeights = w;
        bestPoint = p;
      }
    }
  }
  if (bestSlot < 0) return std::nullopt;
  MeshHit hit = Describe(bestSlot, bestWeights, localToWorld);
  hit.point = bestPoint;
  hit.distance = std::sqrt(best);
  return hit;
}

// Counts capacity rather than size, so reserved but unused room is included.
std::size_t TriangleTree::memoryBytes() const {
  return sizeof(*this) + _nodes.capacity() * sizeof(Node) + _positions.capacity() * sizeof(Vector3) +
         _uv.capacity() * sizeof(Vector2) + (_indices.capacity() + _triangleIds.capacity()) * sizeof(int);
}

}  // namespace engine
