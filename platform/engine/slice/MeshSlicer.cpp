/*
 * Splits a mesh along a plane into an upper piece, on the side the normal points to, and a lower
 * one, and closes both with the same cross-section. Slicing an object moves the plane into the
 * mesh's frame and picks the sub-mesh for the cap, then hands over to slicing the mesh. There a
 * Cutter takes the triangles one by one, then Cap, then Make: the cap needs the segments of all
 * triangles, and Make empties the pieces. CreatePiece later turns a resulting mesh into an object
 * placed like the original.
 */
#include "platform/engine/slice/MeshSlicer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/slice/CrossSection.h"

namespace engine {
namespace {

// Vertices are named by a code: an index of the original mesh (>= 0), or a cut point
// (-1 - its number).
struct CutPoint {
  Vector3 position, normal;
  Vector2 uv;
};

// One half of the cut while it grows. Its vertices get new indices in order of first use, and the
// two maps lead from a code to that index. Cut point number 2 has code -3 and uses slot 2 of
// fromCut.
struct Piece {
  std::vector<Vector3> vertices, normals;
  std::vector<Vector2> uv;
  std::vector<std::vector<int>> subMeshes;
  std::vector<int> fromOriginal, fromCut;  // code -> index in this piece, -1 until used
};

class Cutter {
 public:
  // The normal must have length one, since the signed distances are compared with the tolerance.
  // Normals and UVs are carried over only when there is one for each vertex; otherwise the pieces
  // get none.
  Cutter(const Mesh& mesh, const Vector3& normal, float distance, float tolerance, int subMeshes)
      : _mesh(mesh), _normal(normal), _hasNormals(mesh.normals().size() == mesh.vertices().size()),
        _hasUV(mesh.uv().size() == mesh.vertices().size()), _section(normal, tolerance) {
    const auto& v = mesh.vertices();
    _side.resize(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
      float s = glm::dot(normal, v[i]) + distance;
      // A vertex within the tolerance counts as on the plane and is kept as it is, which avoids
      // slivers beside it. With tolerance 0.001, a distance of 0.0005 gives 0 and -0.002 gives -1.
      _side[i] = s > tolerance ? 1 : (s < -tolerance ? -1 : 0);
      _distance.push_back(s);
    }
    for (Piece* p : {&_upper, &_lower}) {
      // Both pieces get the full number of sub-meshes, even if some stay empty, so sub-mesh
      // indices mean the same in both as in the original.
      p->subMeshes.resize(static_cast<std::size_t>(subMeshes));
      p->fromOriginal.assign(v.size(), -1);
    }
  }

  // True when triangles have vertices on both sides.
  bool Crosses() const {
    // Goes through the triangles, not the vertex list, so vertices no triangle uses cannot make a
    // cut. A mesh that merely touches the plane does not cross it.
    bool above = false, below = false;
    for (int i : _mesh.triangles()) {
      above |= _side[static_cast<std::size_t>(i)] > 0;
      below |= _side[static_cast<std::size_t>(i)] < 0;
    }
    return above && below;
  }

  void Triangle(std::size_t subMesh, int a, int b, int c);
  void Cap(std::size_t subMesh);
  std::shared_ptr<Mesh> Make(Piece& piece, const char* suffix) const;
  Piece& upper() { return _upper; }
  Piece& lower() { return _lower; }

 private:
  int CutEdge(int i, int j);
  int Use(Piece& piece, int code);
  void Add(Piece& piece, std::size_t subMesh, int a, int b, int c) {
    // Use may add to the piece's vertices but leaves its sub-mesh lists alone, so the end iterator
    // stays valid in whatever order the arguments are evaluated.
    piece.subMeshes[subMesh].insert(piece.subMeshes[subMesh].end(), {Use(piece, a), Use(piece, b), Use(piece, c)});
  }
  Vector3 PositionOf(int code) const {
    return code >= 0 ? _mesh.vertices()[static_cast<std::size_t>(code)] : _cuts[static_cast<std::size_t>(-1 - code)].position;
  }
  void Segment(int from, int to) { _section.AddSegment(PositionOf(from), PositionOf(to)); }

  // Held by reference, so the mesh must outlive the cutter and stay unchanged while it works.
  const Mesh& _mesh;
  Vector3 _normal;
  bool _hasNormals, _hasUV;
  std::vector<signed char> _side;
  std::vector<float> _distance;
  std::vector<CutPoint> _cuts;
  std::unordered_map<std::uint64_t, int> _cutOfEdge;
  Piece _upper, _lower;
  CrossSection _section;
};

int Cutter::CutEdge(int i, int j) {
  // The smaller index goes in the high half, so 3-5 and 5-3 have the same key and the two
  // triangles along an edge share one cut point instead of leaving a crack.
  auto key = (static_cast<std::uint64_t>(std::min(i, j)) << 32) | static_cast<std::uint32_t>(std::max(i, j));
  if (auto found = _cutOfEdge.find(key); found != _cutOfEdge.end()) return found->second;
  // Always from the upper end, so copies of a vertex on a seam give the same point.
  if (_side[static_cast<std::size_t>(i)] < 0) std::swap(i, j);
  auto ui = static_cast<std::size_t>(i), uj = static_cast<std::size_t>(j);
  // The callers pass ends on strictly opposite sides, each further from the plane than the
  // tolerance, so the divisor is positive. Distances 3 and -1 give t = 0.75.
  float t = _distance[ui] / (_distance[ui] - _distance[uj]);
  CutPoint p;
  p.position = Vec::LerpUnclamped(_mesh.vertices()[ui], _mesh.vertices()[uj], t);
  p.normal = _hasNormals ? Vec::Normalize(Vec::LerpUnclamped(_mesh.normals()[ui], _mesh.normals()[uj], t)) : Vector3(0.0f);
  p.uv = _hasUV ? _mesh.uv()[ui] + (_mesh.uv()[uj] - _mesh.uv()[ui]) * t : Vector2(0.0f);
  int code = -1 - static_cast<int>(_cuts.size());
  _cuts.push_back(p);
  _cutOfEdge.emplace(key, code);
  return code;
}

int Cutter::Use(Piece& piece, int code) {
  bool original = code >= 0;
  auto slot = static_cast<std::size_t>(original ? code : -1 - code);
  std::vector<int>& map = original ? piece.fromOriginal : piece.fromCut;
  // fromCut starts empty and cut points appear while triangles are being split, so this map grows
  // on demand; fromOriginal already has its full size.
  if (map.size() <= slot) map.resize(slot + 1, -1);
  // A vertex is copied on first use and shared afterwards, so triangles that shared it in the
  // original still do within the piece.
  if (map[slot] >= 0) return map[slot];
  map[slot] = static_cast<int>(piece.vertices.size());
  if (original) {
    piece.vertices.push_back(_mesh.vertices()[slot]);
    if (_hasNormals) piece.normals.push_back(_mesh.normals()[slot]);
    if (_hasUV) piece.uv.push_back(_mesh.uv()[slot]);
  } else {
    piece.vertices.push_back(_cuts[slot].position);
    if (_hasNormals) piece.normals.push_back(_cuts[slot].normal);
    if (_hasUV) piece.uv.push_back(_cuts[slot].uv);
  }
  return map[slot];
}

// Sends one triangle to its piece, or splits it; the cut's segments are recorded as the
// upper piece's winding runs along them.
void Cutter::Triangle(std::size_t subMesh, int a, int b, int c) {
  int t[3] = {a, b, c};
  int s[3], zeros = 0, above = 0, below = 0;
  for (int k = 0; k < 3; ++k) {
    s[k] = _side[static_cast<std::size_t>(t[k])];
    zeros += s[k] == 0;
    above += s[k] > 0;
    below += s[k] < 0;
  }
  if (above == 0 && below == 0) {
    // In the plane: it closes the piece its front faces away from.
    const auto& v = _mesh.vertices();
    Vector3 face = glm::cross(v[static_cast<std::size_t>(b)] - v[static_cast<std::size_t>(a)],
                              v[static_cast<std::size_t>(c)] - v[static_cast<std::size_t>(a)]);
    // With an upward normal, a triangle facing up is the top of what lies below, so it goes to the
    // lower piece. It records no segment.
    Add(glm::dot(face, _normal) > 0 ? _lower : _upper, subMesh, a, b, c);
    return;
  }
  if (below == 0 || above == 0) {
    Add(below == 0 ? _upper : _lower, subMesh, a, b, c);
    // An edge lying in the plane is recorded from the upper triangle alone. A lower neighbour runs
    // along it the other way, and recording both would make them cancel when the section is built.
    if (below == 0 && zeros == 2)
      for (int k = 0; k < 3; ++k)
        if (s[k] == 0 && s[(k + 1) % 3] == 0) Segment(t[k], t[(k + 1) % 3]);
    return;
  }
  // Rotate so that t[0] is the vertex on the plane (one zero) or the one alone on its side.
  int lead = 0;
  // Turning the corners keeps the winding. Sides 1, -1, 1 give lead 1, so v0 is b, v1 is c and v2
  // is a.
  for (int k = 0; k < 3; ++k)
    if (zeros == 1 ? s[k] == 0 : (s[k] != s[(k + 1) % 3] && s[k] != s[(k + 2) % 3])) lead = k;
  int v0 = t[lead], v1 = t[(lead + 1) % 3], v2 = t[(lead + 2) % 3];
  int s0 = s[lead], s1 = s[(lead + 1) % 3];
  // The other two vertices lie on opposite sides here, so one cut from v0 to the edge between them
  // gives one triangle for each piece.
  if (zeros == 1) {
    int p = CutEdge(v1, v2);
    Piece& first = s1 > 0 ? _upper : _lower;
    Piece& second = s1 > 0 ? _lower : _upper;
    Add(first, subMesh, v0, v1, p);
    Add(second, subMesh, v0, p, v2);
    // The upper triangle is v0, v1, p if v1 is above, and its edge along the cut runs from p to
    // v0. Otherwise it is v0, p, v2, with that edge running from v0 to p.
    if (s1 > 0) Segment(p, v0);
    else Segment(v0, p);
    return;
  }
  int p = CutEdge(v0, v1), q = CutEdge(v0, v2);
  Piece& alone = s0 > 0 ? _upper : _lower;
  Piece& pair = s0 > 0 ? _lower : _upper;
  // The lone vertex keeps a triangle; the other side is the quad p, v1, v2, q, split along p-v2.
  // All three keep the original winding.
  Add(alone, subMesh, v0, p, q);
  Add(pair, subMesh, p, v1, v2);
  Add(pair, subMesh, p, v2, q);
  if (s0 > 0) Segment(p, q);
  else Segment(q, p);
}

void Cutter::Cap(std::size_t subMesh) {
  CapMesh cap = _section.Build();
  for (bool up : {true, false}) {
    Piece& piece = up ? _upper : _lower;
    // The cap gets vertices of its own, even where they coincide with cut points, because it needs
    // a flat normal and its own UVs. The cap's indices start at zero, so they are shifted past the
    // vertices already there. An empty cap adds nothing and leaves the pieces open.
    int base = static_cast<int>(piece.vertices.size());
    // The upper piece lies on the normal's side, so the face that closes it looks the other way.
    Vector3 facing = up ? -_normal : _normal;
    for (std::size_t i = 0; i < cap.positions.size(); ++i) {
      piece.vertices.push_back(cap.positions[i]);
      if (_hasNormals) piece.normals.push_back(facing);
      if (_hasUV) piece.uv.push_back(cap.uv[i]);
    }
    auto& out = piece.subMeshes[subMesh];
    for (std::size_t i = 0; i + 2 < cap.triangles.size(); i += 3) {
      int a = base + cap.triangles[i], b = base + cap.triangles[i + 1], c = base + cap.triangles[i + 2];
      if (up) std::swap(b, c);  // the caps face along the normal; the upper one faces back
      out.insert(out.end(), {a, b, c});
    }
  }
}

std::shared_ptr<Mesh> Cutter::Make(Piece& piece, const char* suffix) const {
  // The piece's arrays are moved into the mesh, so each piece can be made once. Sub-meshes that
  // stayed empty are still set, which keeps the numbering.
  auto mesh = std::make_shared<Mesh>();
  mesh->name = _mesh.name + suffix;
  mesh->SetVertices(std::move(piece.vertices));
  if (_hasNormals) mesh->SetNormals(std::move(piece.normals));
  if (_hasUV) mesh->SetUVs(std::move(piece.uv));
  mesh->SetSubMeshCount(static_cast<int>(piece.subMeshes.size()));
  for (std::size_t i = 0; i < piece.subMeshes.size(); ++i) mesh->SetTriangles(std::move(piece.subMeshes[i]), static_cast<int>(i));
  return mesh;
}

GameObject* CreatePiece(const SliceResult& slice, const std::shared_ptr<Mesh>& mesh, GameObject* original,
                        std::shared_ptr<Material> crossMaterial, const char* suffix) {
  if (!original || !mesh) {
    Debug::LogError(std::string("SliceResult: no ") + (original ? "piece" : "original object") + " to make the" +
                    suffix + " piece from");
    return nullptr;
  }
  GameObject* piece = GameObject::Create(original->name + suffix);
  piece->layer = original->layer;
  Transform* from = original->transform();
  piece->transform()->SetPositionAndRotation(from->position(), from->rotation());
  // No parent is set here, so the original's world scale is given as the local scale.
  piece->transform()->SetLocalScale(from->lossyScale());
  piece->AddComponent<MeshFilter>()->sharedMesh = mesh;
  std::vector<std::shared_ptr<Material>> materials;
  if (auto* renderer = original->GetComponent<MeshRenderer>()) materials = renderer->sharedMaterials;
  auto slot = static_cast<std::size_t>(slice.crossSubMesh);
  // Slots between the original's materials and the cross-section's stay null: one material and
  // slot 2 give three entries with the middle one empty. If the slot already exists, its material
  // is replaced in this copy of the list.
  if (materials.size() <= slot) materials.resize(slot + 1);
  materials[slot] = std::move(crossMaterial);
  piece->AddComponent<MeshRenderer>()->sharedMaterials = std::move(materials);
  return piece;
}

bool UsableNormal(const Vector3& normal, const char* what) {
  // The squared length is tested, so a vector must be longer than about 1e-6 to be normalized.
  if (Vec::IsFinite(normal) && glm::dot(normal, normal) > 1e-12f) return true;
  Debug::LogError(std::string("MeshSlicer: ") + what + " is not a direction; nothing is cut");
  return false;
}

}  // namespace

GameObject* SliceResult::CreateUpper(GameObject* original, std::shared_ptr<Material> crossMaterial) const {
  return CreatePiece(*this, upperMesh, original, std::move(crossMaterial), " (upper)");
}

GameObject* SliceResult::CreateLower(GameObject* original, std::shared_ptr<Material> crossMaterial) const {
  return CreatePiece(*this, lowerMesh, original, std::move(crossMaterial), " (lower)");
}

std::optional<SliceResult> MeshSlicer::Slice(GameObject* object, const Vector3& planePoint, const Vector3& planeNormal,
                                             const std::shared_ptr<Material>& crossMaterial) {
  if (!object) {
    Debug::LogError("MeshSlicer: no object to cut");
    return std::nullopt;
  }
  if (!UsableNormal(planeNormal, "the plane normal") || !Vec::IsFinite(planePoint)) return std::nullopt;
  auto* filter = object->GetComponent<MeshFilter>();
  if (!filter || !filter->sharedMesh) return std::nullopt;
  const Mesh& mesh = *filter->sharedMesh;

  // The plane in the object's frame: points back through the inverse placement, the normal
  // through the transpose of its linear part.
  Matrix4x4 localToWorld = object->transform()->localToWorldMatrix();
  glm::mat3 linear(localToWorld);
  if (std::fabs(glm::determinant(linear)) < 1e-12f) return std::nullopt;  // scaled flat: nothing to cut
  Vector3 localPoint(glm::inverse(localToWorld) * Vector4(planePoint, 1.0f));
  // The transpose keeps the plane true under uneven scale, where rotating the normal back would
  // tilt it. With scale (2,1,1), normal (1,1,0) becomes (2,1,0). Its length changes, and slicing
  // the mesh normalizes it.
  Vector3 localNormal = glm::transpose(linear) * planeNormal;

  // By default the cap gets a new slot after both the sub-meshes and the materials: two sub-meshes
  // and three materials give slot 3. If the object already uses the cross material, the cap joins
  // that slot instead. A null material is not searched for, as it would match an empty slot.
  int slot = mesh.subMeshCount();
  if (auto* renderer = object->GetComponent<MeshRenderer>()) {
    const auto& materials = renderer->sharedMaterials;
    auto found = crossMaterial ? std::find(materials.begin(), materials.end(), crossMaterial) : materials.end();
    slot = found != materials.end() ? static_cast<int>(found - materials.begin())
                                    : std::max(slot, static_cast<int>(materials.size()));
  }
  return Slice(mesh, localPoint, localNormal, slot);
}

std::optional<SliceResult> MeshSlicer::Slice(const Mesh& mesh, const Vector3& planePoint, const Vector3& planeNormal,
                                             int crossSubMesh) {
  if (!UsableNormal(planeNormal, "the plane normal") || !Vec::IsFinite(planePoint)) return std::nullopt;
  if (crossSubMesh < 0) {
    Debug::LogError("MeshSlicer: cross-section sub-mesh " + std::to_string(crossSubMesh) + " is negative");
    return std::nullopt;
  }
  if (mesh.vertices().empty() || mesh.triangles().empty()) return std::nullopt;
  Vector3 normal = Vec::Normalize(planeNormal);
  float size = Vec::Magnitude(mesh.bounds().size());
  // Scales with the mesh, so small and large models are cut alike: a bounds diagonal of 2 gives
  // 2e-5. The floor keeps it above zero for a mesh without extent.
  float tolerance = std::max(size, 1e-6f) * 1e-5f;

  // The cap's sub-mesh may lie beyond the mesh's own: two sub-meshes and index 4 give five, with 2
  // and 3 empty.
  int subMeshes = std::max(mesh.subMeshCount(), crossSubMesh + 1);
  // The negated dot product makes the signed distance zero at planePoint.
  Cutter cutter(mesh, normal, -glm::dot(normal, planePoint), tolerance, subMeshes);
  if (!cutter.Crosses()) return std::nullopt;
  for (int sub = 0; sub < mesh.subMeshCount(); ++sub) {
    std::vector<int> tris = mesh.GetTriangles(sub);
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3)
      cutter.Triangle(static_cast<std::size_t>(sub), tris[i], tris[i + 1], tris[i + 2]);
  }
  // Must follow the last triangle, since loops close only when all their segments are recorded,
  // and come before Make, which takes the pieces' arrays.
  cutter.Cap(static_cast<std::size_t>(crossSubMesh));

  SliceResult result;
  result.upperMesh = cutter.Make(cutter.upper(), " (upper)");
  result.lowerMesh = cutter.Make(cutter.lower(), " (lower)");
  result.crossSubMesh = crossSubMesh;
  return result;
}

}  // namespace engine
