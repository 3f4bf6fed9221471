/*
 * Stores an indexed triangle mesh, edits it and builds the primitive shapes. All sub-meshes share
 * one flat index list, split by an ascending list of start offsets, so changing one sub-mesh
 * shifts the starts of those after it. Each successful edit raises a version number, and the
 * cached triangle tree is rebuilt on request when its version no longer matches. Vertices must be
 * set before triangles, because indices are checked against the current vertex count. The
 * primitives go through a small builder that fixes triangle winding from an outward direction.
 */
#include "platform/engine/Mesh.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/engine/Log.h"
#include "platform/engine/TriangleTree.h"

namespace engine {

void Mesh::SetVertices(std::vector<Vector3> vertices) {
  _vertices = std::move(vertices);
  // This also raises the version, and replaces a box given earlier through SetBounds.
  RecalculateBounds();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
  _normals = std::move(normals);
  ++_version;
}

void Mesh::SetUVs(std::vector<Vector2> uv) {
  _uv = std::move(uv);
  ++_version;
}

// Both SetTriangles overloads call this before changing anything, so a rejected list leaves the
// mesh as it was. An empty list passes.
bool Mesh::CheckIndices(const std::vector<int>& triangles) const {
  if (triangles.size() % 3 != 0) {
    Debug::LogError("Mesh '" + name + "': the number of triangle indices must be a multiple of 3");
    return false;
  }
  for (int i : triangles)
    if (i < 0 || i >= vertexCount()) {
      Debug::LogError("Mesh '" + name + "': a triangle index is out of the vertex range");
      return false;
    }
  return true;
}

bool Mesh::SetTriangles(std::vector<int> triangles) {
  if (!CheckIndices(triangles)) return false;
  _triangles = std::move(triangles);
  // The whole list becomes sub-mesh 0; earlier divisions are dropped.
  _subMeshStarts.assign(1, 0);
  ++_version;
  return true;
}

void Mesh::SetSubMeshCount(int count) {
  if (count < 1) {
    Debug::LogError("Mesh '" + name + "': a mesh has at least one sub-mesh (asked for " + std::to_string(count) + ")");
    count = 1;
  }
  auto n = static_cast<std::size_t>(count);
  // Removed sub-meshes sit at the tail, so cutting at the first removed start drops their
  // triangles; this must read the start before the resize below. With starts {0, 6, 12} and 18
  // indices, a count of 2 keeps 12 indices, while a count of 4 adds an empty sub-mesh starting at
  // 18.
  if (n < _subMeshStarts.size()) _triangles.resize(_subMeshStarts[n]);
  _subMeshStarts.resize(n, _triangles.size());
  ++_version;
}

std::pair<std::size_t, std::size_t> Mesh::SubMeshRange(std::size_t subMesh) const {
  // The last sub-mesh has no following start and runs to the end of the list.
  std::size_t end = subMesh + 1 < _subMeshStarts.size() ? _subMeshStarts[subMesh + 1] : _triangles.size();
  return {_subMeshStarts[subMesh], end};
}

bool Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
  if (subMesh < 0 || subMesh >= subMeshCount()) {
    Debug::LogError("Mesh '" + name + "': sub-mesh " + std::to_string(subMesh) + " is out of range (the mesh has " +
                    std::to_string(subMeshCount()) + ")");
    return false;
  }
  if (!CheckIndices(triangles)) return false;
  auto sub = static_cast<std::size_t>(subMesh);
  // Both bounds are taken before the edit, since for the last sub-mesh the end depends on the
  // list's current size.
  auto [begin, end] = SubMeshRange(sub);
  auto first = _triangles.begin() + static_cast<std::ptrdiff_t>(begin);
  _triangles.erase(first, _triangles.begin() + static_cast<std::ptrdiff_t>(end));
  // The erase invalidated the iterators from its position on, so the insertion point is worked out
  // again from the offset.
  _triangles.insert(_triangles.begin() + static_cast<std::ptrdiff_t>(begin), triangles.begin(), triangles.end());
  // Later starts move by the change in size: with starts {0, 6, 12}, putting 9 indices in sub-mesh
  // 0 gives {0, 9, 15}. They're never below end, so the unsigned subtraction can't wrap.
  for (std::size_t i = sub + 1; i < _subMeshStarts.size(); ++i)
    _subMeshStarts[i] = _subMeshStarts[i] - (end - begin) + triangles.size();
  ++_version;
  return true;
}

std::vector<int> Mesh::GetTriangles(int subMesh) const {
  if (subMesh < 0 || subMesh >= subMeshCount()) {
    Debug::LogError("Mesh '" + name + "': sub-mesh " + std::to_string(subMesh) + " is out of range (the mesh has " +
                    std::to_string(subMeshCount()) + ")");
    return {};
  }
  auto [begin, end] = SubMeshRange(static_cast<std::size_t>(subMesh));
  return {_triangles.begin() + static_cast<std::ptrdiff_t>(begin), _triangles.begin() + static_cast<std::ptrdiff_t>(end)};
}

std::shared_ptr<const TriangleTree> Mesh::triangleTree() const {
  // The tree is built on first use and reused until an edit. Callers share ownership, so one still
  // holding the previous tree keeps it alive after a rebuild.
  if (!_tree || _treeVersion != _version) {
    _tree = std::make_shared<const TriangleTree>(*this);
    _treeVersion = _version;
  }
  return _tree;
}

void Mesh::Clear() {
  _vertices.clear();
  _normals.clear();
  _uv.clear();
  _triangles.clear();
  _subMeshStarts.assign(1, 0);
  _bounds = {};
  ++_version;
}

void Mesh::RecalculateBounds() {
  if (_vertices.empty()) {
    _bounds = {};
  } else {
    // Starting from a real vertex, not from zero, keeps the box from stretching to the origin.
    Vector3 mn = _vertices[0], mx = _vertices[0];
    for (const auto& v : _vertices) {
      mn = glm::min(mn, v);
      mx = glm::max(mx, v);
    }
    _bounds = Bounds::FromMinMax(mn, mx);
  }
  ++_version;
}

void Mesh::RecalculateNormals() {
  std::vector<Vector3> n(_vertices.size(), Vector3(0.0f));
  for (std::size_t t = 0; t + 2 < _triangles.size(); t += 3) {
    auto ia = static_cast<std::size_t>(_triangles[t]), ib = static_cast<std::size_t>(_triangles[t + 1]),
         ic = static_cast<std::size_t>(_triangles[t + 2]);
    // The cross product is left unnormalized: its length is twice the triangle's area, so larger
    // triangles weigh more in the sum at a shared vertex. Vertices with equal positions but
    // separate indices aren't merged and keep hard edges.
    Vector3 face = glm::cross(_vertices[ib] - _vertices[ia], _vertices[ic] - _vertices[ia]);
    n[ia] += face;
    n[ib] += face;
    n[ic] += face;
  }
  // A vertex that no triangle uses ends up with a zero normal.
  for (auto& v : n) v = Vec::Normalize(v);
  _normals = std::move(n);
  ++_version;
}

void Mesh::SetBounds(const Bounds& b) {
  _bounds = b;
  ++_version;
}

void Mesh::AddBlendShapeFrame(std::string shapeName, float frameWeight, std::vector<Vector3> deltaVertices) {
  // Checked before the shape is looked up or created, so a bad frame doesn't leave an empty shape
  // behind.
  if (deltaVertices.size() != _vertices.size()) {
    Debug::LogError("Mesh '" + name + "': blend shape '" + shapeName + "' needs one offset per vertex");
    return;
  }
  int index = GetBlendShapeIndex(shapeName);
  if (index < 0) {
    _blendShapes.push_back({std::move(shapeName), {}});
    index = blendShapeCount() - 1;
  }
  // Frames stay in the order of the calls; they aren't sorted by weight.
  _blendShapes[static_cast<std::size_t>(index)].frames.emplace_back(frameWeight, std::move(deltaVertices));
  ++_version;
}

std::string Mesh::GetBlendShapeName(int index) const {
  // An index out of range yields an empty name and logs nothing.
  if (index < 0 || index >= blendShapeCount()) return {};
  return _blendShapes[static_cast<std::size_t>(index)].name;
}

int Mesh::GetBlendShapeIndex(const std::string& shapeName) const {
  for (int i = 0; i < blendShapeCount(); ++i)
    if (_blendShapes[static_cast<std::size_t>(i)].name == shapeName) return i;
  return -1;
}

// ---- primitives ----

namespace {

// Gathers vertices and triangles for one primitive. Make moves the arrays out, so a builder serves
// for a single mesh.
struct Builder {
  std::vector<Vector3> v, n;
  std::vector<Vector2> uv;
  std::vector<int> t;

  int Add(const Vector3& p, const Vector3& normal, const Vector2& texcoord) {
    v.push_back(p);
    n.push_back(normal);
    uv.push_back(texcoord);
    return static_cast<int>(v.size()) - 1;
  }
  // Adds a triangle whose front (clockwise) side faces along the given outward direction.
  void Tri(int a, int b, int c, const Vector3& outward) {
    auto ua = static_cast<std::size_t>(a), ub = static_cast<std::size_t>(b), uc = static_cast<std::size_t>(c);
    Vector3 face = glm::cross(v[ub] - v[ua], v[uc] - v[ua]);
    // The cross product must point outwards; if it points inwards, swapping two corners reverses
    // the winding. Callers can therefore list corners in either direction.
    if (glm::dot(face, outward) < 0) std::swap(b, c);
    t.insert(t.end(), {a, b, c});
  }
  // The corners must follow the outline, as the quad is split along the diagonal from a to c.
  void Quad(int a, int b, int c, int d, const Vector3& outward) {
    Tri(a, b, c, outward);
    Tri(a, c, d, outward);
  }
  std::shared_ptr<Mesh> Make(std::string name) {
    auto m = std::make_shared<Mesh>();
    m->name = std::move(name);
    // Vertices go in first, or SetTriangles would reject the indices.
    m->SetVertices(std::move(v));
    m->SetNormals(std::move(n));
    m->SetUVs(std::move(uv));
    m->SetTriangles(std::move(t));
    return m;
  }
};

void Face(Builder& b, const Vector3& normal, const Vector3& up, float half) {
  // Normal and up must be perpendicular unit vectors, or the face is skewed. For normal (0, 0, -1)
  // and up (0, 1, 0) this gives (1, 0, 0).
  Vector3 right = glm::cross(normal, up);
  Vector3 c = normal * half;
  int i0 = b.Add(c + (-right - up) * half, normal, {0, 0});
  int i1 = b.Add(c + (-right + up) * half, normal, {0, 1});
  int i2 = b.Add(c + (right + up) * half, normal, {1, 1});
  int i3 = b.Add(c + (right - up) * half, normal, {1, 0});
  b.Quad(i0, i1, i2, i3, normal);
}

// Rings of a surface of revolution about y: each ring is (height, radius, normal y part).
std::shared_ptr<Mesh> Revolve(std::string name, const std::vector<Vector3>& rings, int segments,
                              const std::function<Vector3(const Vector3&)>& normalAt) {
  Builder b;
  // The first column is repeated at the end of each ring so that u can reach 1 at the seam: 24
  // segments make 25 vertices.
  int perRing = segments + 1;
  for (std::size_t r = 0; r < rings.size(); ++r) {
    for (int s = 0; s <= segments; ++s) {
      float phi = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
      // A ring's x is used as the height and its y as the radius.
      Vector3 p(std::cos(phi) * rings[r].y, rings[r].x, std::sin(phi) * rings[r].y);
      // v falls from 1 at the first ring to 0 at the last, so at least two rings are needed to
      // avoid dividing by zero.
      b.Add(p, normalAt(p),
            {static_cast<float>(s) / static_cast<float>(segments),
             1.0f - static_cast<float>(r) / static_cast<float>(rings.size() - 1)});
    }
  }
  for (std::size_t r = 0; r + 1 < rings.size(); ++r)
    for (int s = 0; s < segments; ++s) {
      int a = static_cast<int>(r) * perRing + s, c = a + perRing;
      // The middle of the cell's diagonal gives one outward direction that serves both of its
      // triangles.
      Vector3 mid = (b.v[static_cast<std::size_t>(a)] + b.v[static_cast<std::size_t>(c + 1)]) * 0.5f;
      Vector3 out = normalAt(mid);
      // At a pole one triangle of each cell collapses to a line and is left out. The test is > 0
      // because the sphere's last radius, the sine of a float PI slightly above pi, comes out just
      // below zero.
      if (rings[r].y > 0) b.Tri(a, c, a + 1, out);
      if (rings[r + 1].y > 0) b.Tri(a + 1, c, c + 1, out);
    }
  return b.Make(std::move(name));
}

}  // namespace

std::shared_ptr<Mesh> Mesh::CreatePrimitive(PrimitiveType type) {
  constexpr int kSegments = 24, kRings = 16;
  switch (type) {
    case PrimitiveType::Cube: {
      Builder b;
      // Each face gets its own four vertices, 24 in all, so normals stay flat across the edges.
      // The top and bottom faces take z as their up direction, since y is parallel to their
      // normals.
      Face(b, {1, 0, 0}, {0, 1, 0}, 0.5f);
      Face(b, {-1, 0, 0}, {0, 1, 0}, 0.5f);
      Face(b, {0, 0, 1}, {0, 1, 0}, 0.5f);
      Face(b, {0, 0, -1}, {0, 1, 0}, 0.5f);
      Face(b, {0, 1, 0}, {0, 0, 1}, 0.5f);
      Face(b, {0, -1, 0}, {0, 0, -1}, 0.5f);
      return b.Make("Cube");
    }
    case PrimitiveType::Sphere: {
      std::vector<Vector3> rings;
      // Rings run from the top pole to the bottom one, at radius 0.5.
      for (int i = 0; i <= kRings; ++i) {
        float theta = Mathf::PI * static_cast<float>(i) / kRings;
        rings.emplace_back(0.5f * std::cos(theta), 0.5f * std::sin(theta), 0);
      }
      return Revolve("Sphere", rings, kSegments, [](const Vector3& p) { return Vec::Normalize(p); });
    }
    case PrimitiveType::Capsule: {
      std::vector<Vector3> rings;
      for (int i = 0; i <= kRings / 2; ++i) {
        float theta = Mathf::PI * static_cast<float>(i) / kRings;
        rings.emplace_back(0.5f + 0.5f * std::cos(theta), 0.5f * std::sin(theta), 0);
      }
      // The middle ring is added a second time, 1 lower; the band between the two copies is the
      // straight wall. The whole capsule reaches from y = 1 to y = -1.
      for (int i = kRings / 2; i <= kRings; ++i) {
        float theta = Mathf::PI * static_cast<float>(i) / kRings;
        rings.emplace_back(-0.5f + 0.5f * std::cos(theta), 0.5f * std::sin(theta), 0);
      }
      return Revolve("Capsule", rings, kSegments, [](const Vector3& p) {
        // The normal points away from the nearest point of the inner axis segment, so it is
        // horizontal on the wall and radial on the caps.
        Vector3 axis(0, std::clamp(p.y, -0.5f, 0.5f), 0);
        return Vec::Normalize(p - axis);
      });
    }
    case PrimitiveType::Cylinder: {
      Builder b;
      for (int s = 0; s <= kSegments; ++s) {
        float phi = 2.0f * Mathf::PI * static_cast<float>(s) / kSegments;
        Vector3 dir(std::cos(phi), 0, std::sin(phi));
        float u = static_cast<float>(s) / kSegments;
        b.Add(dir * 0.5f + Vector3(0, 1, 0), dir, {u, 1});
        b.Add(dir * 0.5f + Vector3(0, -1, 0), dir, {u, 0});
      }
      for (int s = 0; s < kSegments; ++s) {
        int top = s * 2, bottom = top + 1;
        // The sum of two neighbouring top points leans towards the middle of the segment. With y
        // cleared it is shorter than a unit vector, which doesn't matter as Tri uses only the sign
        // of its dot product.
        Vector3 out = Vec::Normalize(b.v[static_cast<std::size_t>(top)] + b.v[static_cast<std::size_t>(top + 2)]);
        out.y = 0;
        b.Quad(top, top + 2, bottom + 2, bottom, out);
      }
      // The caps have their own vertices with vertical normals, which keeps the rim sharp. One
      // loop serves both, since Tri reverses the winding where needed.
      for (float y : {1.0f, -1.0f}) {
        Vector3 n(0, y, 0);
        int centre = b.Add({0, y, 0}, n, {0.5f, 0.5f});
        int first = static_cast<int>(b.v.size());
        for (int s = 0; s <= kSegments; ++s) {
          float phi = 2.0f * Mathf::PI * static_cast<float>(s) / kSegments;
          b.Add({0.5f * std::cos(phi), y, 0.5f * std::sin(phi)}, n,
                {0.5f + 0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi)});
        }
        for (int s = 0; s < kSegments; ++s) b.Tri(centre, first + s, first + s + 1, n);
      }
      return b.Make("Cylinder");
    }
    case PrimitiveType::Quad: {
      Builder b;
      // The front faces -z, towards a viewer looking along +z.
      Vector3 n(0, 0, -1);
      int i0 = b.Add({-0.5f, -0.5f, 0}, n, {0, 0});
      int i1 = b.Add({-0.5f, 0.5f, 0}, n, {0, 1});
      int i2 = b.Add({0.5f, 0.5f, 0}, n, {1, 1});
      int i3 = b.Add({0.5f, -0.5f, 0}, n, {1, 0});
      b.Quad(i0, i1, i2, i3, n);
      return b.Make("Quad");
    }
    case PrimitiveType::Plane: {
      Builder b;
      Vector3 n(0, 1, 0);
      // 10 by 10 cells of unit size give 121 vertices and 200 triangles, centred on the origin.
      constexpr int kCells = 10;
      for (int z = 0; z <= kCells; ++z)
        for (int x = 0; x <= kCells; ++x)
          b.Add({static_cast<float>(x) - 5.0f, 0, static_cast<float>(z) - 5.0f}, n,
                {static_cast<float>(x) / kCells, static_cast<float>(z) / kCells});
      for (int z = 0; z < kCells; ++z)
        for (int x = 0; x < kCells; ++x) {
          // Rows hold 11 vertices, so the cell at x = 3, z = 2 starts at 25 and its other corners
          // are 36, 37 and 26.
          int a = z * (kCells + 1) + x;
          b.Quad(a, a + kCells + 1, a + kCells + 2, a + 1, n);
        }
      return b.Make("Plane");
    }
  }
  // A value outside the listed cases gives an empty mesh, not null.
  return std::make_shared<Mesh>();
}

}  // namespace engine
