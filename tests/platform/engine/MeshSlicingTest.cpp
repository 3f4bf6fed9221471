// Mesh slicing: pieces closed (every welded edge used once each way), their volumes, caps
// (area, facing out, holes, several per piece), what is not cut, placement of the pieces in
// the world, sub-meshes and materials kept, and interpolated UVs.
#include <array>
#include <cmath>
#include <map>
#include <numbers>

#include "platform/engine/Collider.h"
#include "platform/engine/Material.h"
#include "platform/engine/Primitives.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/slice/MeshSlicer.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Slices meshes by a plane and judges the two pieces by their geometry instead of by vertex lists.
// The helpers work out closedness, signed volume, and the area and facing of a sub-mesh from the
// triangles alone, and Revolve supplies closed tubes and tori whose cap areas Polygon predicts.
// The upper piece is the one on the side the normal points to. Slicing a mesh takes the index of
// the sub-mesh for the cap; slicing an object takes a cross material, and CreateUpper and
// CreateLower then turn the result into scene objects.
Vector3 Corner(const Mesh& m, const std::vector<int>& tris, std::size_t i) {
  return m.vertices()[static_cast<std::size_t>(tris[i])];
}

// Every edge, its vertices welded by position, used exactly once in each direction.
::testing::AssertionResult Closed(const Mesh& m) {
  // A mesh stores a position several times where normals or UVs differ, so edges compared by
  // vertex index would make each face of a cube look open. Vertices closer than 1e-4 get the id of
  // the first one found there. The search compares each vertex with all points so far, which is
  // affordable only for small meshes.
  std::vector<Vector3> points;
  std::vector<int> id(m.vertices().size());
  for (std::size_t i = 0; i < m.vertices().size(); ++i) {
    int found = -1;
    for (std::size_t j = 0; j < points.size() && found < 0; ++j)
      if (Vec::Distance(points[j], m.vertices()[i]) < 1e-4f) found = static_cast<int>(j);
    if (found < 0) {
      found = static_cast<int>(points.size());
      points.push_back(m.vertices()[i]);
    }
    id[i] = found;
  }
  // Keyed by direction: two neighbours with the same winding run their shared edge opposite ways.
  // A missing reverse edge means a hole, and a count of 2 means an overlap or a triangle wound the
  // wrong way.
  std::map<std::pair<int, int>, int> edges;
  const auto& t = m.triangles();
  for (std::size_t i = 0; i < t.size(); i += 3)
    for (std::size_t k = 0; k < 3; ++k)
      ++edges[{id[static_cast<std::size_t>(t[i + k])], id[static_cast<std::size_t>(t[i + (k + 1) % 3])]}];
  for (const auto& [e, n] : edges) {
    auto back = edges.find({e.second, e.first});
    if (n != 1 || back == edges.end() || back->second != 1)
      return ::testing::AssertionFailure() << "edge " << e.first << "-" << e.second << " used " << n << " times, back "
                                           << (back == edges.end() ? 0 : back->second);
  }
  // A mesh without triangles also ends up here, so the callers check an area or a volume as well.
  return ::testing::AssertionSuccess();
}

// Divergence theorem over the triangles, placed by the matrix.
double Volume(const Mesh& m, const Matrix4x4& place = Matrix4x4(1.0f)) {
  // Each triangle forms a tetrahedron with the origin, of signed volume a . (b x c) / 6, and over
  // a closed surface the parts outside it cancel. The sign depends on the winding, so callers
  // compare absolute values or apply the sign of the uncut mesh. For an open mesh the result would
  // depend on where the origin lies.
  double v = 0;
  const auto& t = m.triangles();
  for (std::size_t i = 0; i < t.size(); i += 3) {
    glm::dvec3 a(Vector3(place * Vector4(Corner(m, t, i), 1))), b(Vector3(place * Vector4(Corner(m, t, i + 1), 1))),
        c(Vector3(place * Vector4(Corner(m, t, i + 2), 1)));
    v += glm::dot(a, glm::cross(b, c)) / 6.0;
  }
  return v;
}

struct SubMeshArea {
  double area = 0;
  int facingWrong = 0;  // triangles whose front does not face along `facing`
  // Larger than any triangle used here; it keeps this value when the sub-mesh is empty.
  double smallest = 1e30;
};

// The default zero vector switches the facing check off. Otherwise only the sign of the dot
// product counts, so the direction need not have unit length. A zero-area triangle has no
// direction and is counted as facing wrong.
SubMeshArea AreaOf(const Mesh& m, int subMesh, const Vector3& facing = Vector3(0.0f)) {
  SubMeshArea out;
  std::vector<int> t = m.GetTriangles(subMesh);
  for (std::size_t i = 0; i < t.size(); i += 3) {
    // The length of the cross product is twice the triangle's area, and its direction is taken as
    // the front side, so one product serves both checks.
    Vector3 face = glm::cross(Corner(m, t, i + 1) - Corner(m, t, i), Corner(m, t, i + 2) - Corner(m, t, i));
    double a = 0.5 * glm::length(glm::dvec3(face));
    out.area += a;
    out.smallest = std::min(out.smallest, a);
    if (facing != Vector3(0.0f) && glm::dot(face, facing) <= 0) ++out.facingWrong;
  }
  return out;
}

// Returns 1e30 when no sub-mesh has a triangle, which would pass a "greater than" check.
double SmallestTriangle(const Mesh& m) {
  double smallest = 1e30;
  for (int s = 0; s < m.subMeshCount(); ++s)
    if (!m.GetTriangles(s).empty()) smallest = std::min(smallest, AreaOf(m, s).smallest);
  return smallest;
}

// A closed surface of revolution about y from a counter-clockwise profile in (radius, y).
std::shared_ptr<Mesh> Revolve(const std::vector<Vector2>& profile, int segments) {
  std::vector<Vector3> v;
  std::vector<Vector2> uv;
  std::vector<int> t;
  auto n = profile.size();
  // Runs one past the last segment: the final ring repeats the first one's positions with u = 1,
  // so the texture does not run backwards across the seam. Closed welds the two rings again.
  for (int s = 0; s <= segments; ++s) {
    float phi = 2 * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
    for (std::size_t k = 0; k < n; ++k) {
      v.emplace_back(std::cos(phi) * profile[k].x, profile[k].y, std::sin(phi) * profile[k].x);
      uv.emplace_back(static_cast<float>(s) / static_cast<float>(segments), static_cast<float>(k) / static_cast<float>(n));
    }
  }
  for (int s = 0; s < segments; ++s)
    for (std::size_t k = 0; k < n; ++k) {
      // The profile index wraps, which joins the last profile point to the first. The ring index
      // needs no wrap because of the extra ring.
      auto at = [&](int ss, std::size_t kk) { return static_cast<int>(static_cast<std::size_t>(ss) * n + kk % n); };
      int a = at(s, k), b = at(s, k + 1), c = at(s + 1, k + 1), d = at(s + 1, k);
      Vector2 edge = profile[(k + 1) % n] - profile[k];
      float phi = 2 * Mathf::PI * (static_cast<float>(s) + 0.5f) / static_cast<float>(segments);
      // On a counter-clockwise profile the outside lies to the right of each edge, so an edge (dr,
      // dy) has the normal (dy, -dr), its radial part turned to the middle of the segment. The
      // tube's outer wall runs upwards, (0, 1), and gets a normal away from the axis; its inner
      // wall runs down and gets one towards it.
      Vector3 out = Vector3(std::cos(phi), 0, std::sin(phi)) * edge.y + Vector3(0, -edge.x, 0);
      for (auto [p, q, r] : {std::array<int, 3>{a, b, c}, std::array<int, 3>{a, c, d}}) {
        Vector3 face = glm::cross(v[static_cast<std::size_t>(q)] - v[static_cast<std::size_t>(p)],
                                  v[static_cast<std::size_t>(r)] - v[static_cast<std::size_t>(p)]);
        // Swapping two corners reverses the winding, so each triangle faces outwards whichever way
        // its corners were listed.
        if (glm::dot(face, out) < 0) std::swap(q, r);
        t.insert(t.end(), {p, q, r});
      }
    }
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Revolved";
  mesh->SetVertices(v);
  mesh->SetUVs(uv);
  mesh->SetTriangles(t);
  return mesh;
}

// Area of a regular polygon of `sides` inscribed in a circle.
double Polygon(int sides, double radius) { return 0.5 * sides * radius * radius * std::sin(2 * std::numbers::pi / sides); }

class MeshSlicingTest : public testsupport::EngineFixture {};

TEST_F(MeshSlicingTest, UnitCubeCutsGiveClosedPiecesWithOutwardCaps) {
  struct Case {
    const char* name;
    Vector3 point, normal;
    double upper, lower, cap;
    float upperMinX, upperMaxX;  // checked when not NaN
  };
  const float any = std::nanf("");
  // At x = 0.3 the upper piece is 0.5 - 0.3 = 0.2 thick. The plane along (1, 1, 1) cuts a regular
  // hexagon with sides of 0.707, so its area is 1.5 * sqrt(3) * 0.5 = 1.299. The one along (1, 1,
  // 0) cuts a rectangle of 1 by 1.414.
  const Case cases[] = {
      {"centre, +x", {0, 0, 0}, {1, 0, 0}, 0.5, 0.5, 1.0, 0.0f, 0.5f},
      {"x = 0.3", {0.3f, 0, 0}, {1, 0, 0}, 0.2, 0.8, 1.0, 0.3f, 0.5f},
      {"normal (1, 1, 1)", {0, 0, 0}, {1, 1, 1}, 0.5, 0.5, 3 * std::sqrt(3.0) / 4, any, any},
      {"normal (1, 1, 0) through four vertices", {0, 0, 0}, {1, 1, 0}, 0.5, 0.5, std::sqrt(2.0), any, any},
  };
  auto cube = Mesh::CreatePrimitive(PrimitiveType::Cube);
  // Takes the sign from the uncut cube, so the volumes below also show that the pieces keep its
  // winding.
  double sign = Volume(*cube) > 0 ? 1 : -1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto slice = MeshSlicer::Slice(*cube, c.point, c.normal, 1);
    ASSERT_TRUE(slice);
    ASSERT_EQ(slice->crossSubMesh, 1);
    Vector3 n = Vec::Normalize(c.normal);
    for (bool up : {true, false}) {
      SCOPED_TRACE(up ? "upper" : "lower");
      const Mesh& piece = up ? *slice->upperMesh : *slice->lowerMesh;
      ASSERT_EQ(piece.subMeshCount(), 2);
      EXPECT_TRUE(Closed(piece));
      EXPECT_NEAR(Volume(piece) * sign, up ? c.upper : c.lower, 1e-5);
      // Outwards for a cap means away from its own piece: against the normal for the upper one,
      // along it for the lower one.
      SubMeshArea cap = AreaOf(piece, 1, up ? -n : n);
      EXPECT_NEAR(cap.area, c.cap, 1e-5);
      EXPECT_EQ(cap.facingWrong, 0);
      // The cut through four vertices is the likeliest to fail here, since splitting an edge at
      // its very end would leave a triangle without area.
      EXPECT_GT(SmallestTriangle(piece), 1e-4) << "no zero-area triangle";
      for (const Vector3& v : piece.vertices()) {
        // Signed distance from the plane. Vertices on the cut belong to both pieces, so each side
        // is allowed a rounding error of 1e-5.
        float side = glm::dot(n, v - c.point);
        EXPECT_TRUE(up ? side > -1e-5f : side < 1e-5f) << v.x << " " << v.y << " " << v.z;
      }
    }
    if (!std::isnan(c.upperMinX)) {
      EXPECT_NEAR(slice->upperMesh->bounds().min().x, c.upperMinX, 1e-5f);
      EXPECT_NEAR(slice->upperMesh->bounds().max().x, c.upperMaxX, 1e-5f);
      EXPECT_NEAR(slice->lowerMesh->bounds().max().x, c.upperMinX, 1e-5f);
    }
  }
}

TEST_F(MeshSlicingTest, NothingIsCutWhenThePlaneMissesOrOnlyTouches) {
  GameObject* cube = Primitives::Create(PrimitiveType::Cube);
  auto shared = cube->GetComponent<MeshFilter>()->sharedMesh;
  // A copy by value, compared at the end to show that neither a successful cut nor a refused one
  // changes the source mesh.
  Mesh before = *shared;
  auto cross = std::make_shared<Material>("Cross");
  // A cut that works comes first, so the refusals below must come from the plane and not from the
  // object or the material.
  EXPECT_TRUE(MeshSlicer::Slice(cube, {0.1f, 0, 0}, {1, 0, 0}, cross));
  EXPECT_FALSE(MeshSlicer::Slice(cube, {2, 0, 0}, {1, 0, 0}, cross)) << "beside the cube";
  // Four vertices lie on the plane and the others on one side of it, so one of the pieces would be
  // empty.
  EXPECT_FALSE(MeshSlicer::Slice(cube, {0.5f, 0, 0}, {1, 0, 0}, cross)) << "through a face";
  EXPECT_FALSE(MeshSlicer::Slice(cube, {0.5f, 0.2f, 0.1f}, {-1, 0, 0}, cross)) << "through a face, from the other side";

  GameObject* bare = GameObject::Create("No filter");
  EXPECT_FALSE(MeshSlicer::Slice(bare, {0, 0, 0}, {1, 0, 0}, cross));
  bare->AddComponent<MeshFilter>();
  EXPECT_FALSE(MeshSlicer::Slice(bare, {0, 0, 0}, {1, 0, 0}, cross)) << "a filter without a mesh";
  bare->GetComponent<MeshFilter>()->sharedMesh = std::make_shared<Mesh>();
  EXPECT_FALSE(MeshSlicer::Slice(bare, {0, 0, 0}, {1, 0, 0}, cross)) << "an empty mesh";
  // Up to this point a refusal is an ordinary result and logs no error. The zero normal below is a
  // caller's mistake and does log one.
  ExpectNoErrors();

  ExpectErrors();
  EXPECT_FALSE(MeshSlicer::Slice(cube, {0, 0, 0}, {0, 0, 0}, cross));
  EXPECT_TRUE(log.ContainsError("not a direction"));

  EXPECT_EQ(cube->GetComponent<MeshFilter>()->sharedMesh, shared);
  EXPECT_EQ(shared->vertices(), before.vertices());
  EXPECT_EQ(shared->triangles(), before.triangles());
  EXPECT_EQ(shared->subMeshCount(), 1);
}

TEST_F(MeshSlicingTest, TubeCutAcrossGetsRingCapsWithTheHoleOpen) {
  const int segments = 16;
  const float inner = 0.3f, outer = 0.5f;
  auto tube = Revolve({{inner, -0.5f}, {outer, -0.5f}, {outer, 0.5f}, {inner, 0.5f}}, segments);
  auto slice = MeshSlicer::Slice(*tube, {0, 0.1f, 0}, {0, 1, 0}, 1);
  ASSERT_TRUE(slice);
  for (bool up : {true, false}) {
    SCOPED_TRACE(up ? "upper" : "lower");
    const Mesh& piece = up ? *slice->upperMesh : *slice->lowerMesh;
    EXPECT_TRUE(Closed(piece));
    SubMeshArea cap = AreaOf(piece, 1, up ? Vector3(0, -1, 0) : Vector3(0, 1, 0));
    // The ring is one 16-sided polygon less another: 0.765 - 0.276 = 0.490. A cap filled across
    // the hole would give the full 0.765.
    EXPECT_NEAR(cap.area, Polygon(segments, outer) - Polygon(segments, inner), 1e-5);
    EXPECT_EQ(cap.facingWrong, 0);
    std::vector<int> t = piece.GetTriangles(1);
    for (std::size_t i = 0; i < t.size(); i += 3) {
      Vector3 centre = (Corner(piece, t, i) + Corner(piece, t, i + 1) + Corner(piece, t, i + 2)) / 3.0f;
      // The sides of the inner polygon come closer to the axis than its corners, down to 0.3 *
      // cos(11.25 degrees) = 0.294, so that is the limit for a triangle's centre and not 0.3.
      EXPECT_GT(std::hypot(centre.x, centre.z), inner * std::cos(Mathf::PI / segments) - 1e-4f) << "inside the hole";
    }
  }
  EXPECT_NEAR(std::fabs(Volume(*slice->upperMesh)) + std::fabs(Volume(*slice->lowerMesh)), std::fabs(Volume(*tube)), 1e-5);
}

TEST_F(MeshSlicingTest, TorusCutThroughItsAxisGetsTwoCapsPerPiece) {
  const int around = 12;
  const float major = 1.0f, minor = 0.3f;
  std::vector<Vector2> circle;
  for (int k = 0; k < around; ++k) {
    float a = 2 * Mathf::PI * static_cast<float>(k) / around;
    circle.emplace_back(major + minor * std::cos(a), minor * std::sin(a));
  }
  auto torus = Revolve(circle, 16);  // rings of vertices lie on the plane x = 0
  // The plane runs through existing vertices instead of crossing edges. Their x comes from a
  // cosine that is only nearly zero in float, so they lie on the plane just within rounding.
  auto slice = MeshSlicer::Slice(*torus, {0, 0, 0}, {1, 0, 0}, 1);
  ASSERT_TRUE(slice);
  for (bool up : {true, false}) {
    SCOPED_TRACE(up ? "upper" : "lower");
    const Mesh& piece = up ? *slice->upperMesh : *slice->lowerMesh;
    EXPECT_TRUE(Closed(piece));
    SubMeshArea cap = AreaOf(piece, 1, up ? Vector3(-1, 0, 0) : Vector3(1, 0, 0));
    // Each cap is a 12-sided polygon of radius 0.3 with an area of 0.27, so the two give 0.54.
    EXPECT_NEAR(cap.area, 2 * Polygon(around, minor), 1e-5);
    EXPECT_EQ(cap.facingWrong, 0);
    int front = 0, back = 0;
    std::vector<int> t = piece.GetTriangles(1);
    // The tube crosses the plane around z = 1 and z = -1, and no cap corner is near z = 0, so the
    // first corner is enough to tell which cap a triangle belongs to.
    for (std::size_t i = 0; i < t.size(); i += 3) (Corner(piece, t, i).z > 0 ? front : back) += 1;
    EXPECT_GT(front, 0);
    EXPECT_GT(back, 0);
    EXPECT_NEAR(std::fabs(Volume(piece)), std::fabs(Volume(*torus)) / 2, 1e-5);
  }
}

TEST_F(MeshSlicingTest, OpenQuadGivesUncappedPiecesAndInterpolatedUvs) {
  auto quad = Mesh::CreatePrimitive(PrimitiveType::Quad);
  auto slice = MeshSlicer::Slice(*quad, {0, 0, 0}, {1, 0, 0}, 1);
  ASSERT_TRUE(slice);
  int onCut = 0;
  for (bool up : {true, false}) {
    const Mesh& piece = up ? *slice->upperMesh : *slice->lowerMesh;
    // The cut leaves a single line and not a closed outline, so there is nothing to fill and the
    // cross sub-mesh stays empty.
    EXPECT_TRUE(piece.GetTriangles(1).empty());
    EXPECT_NEAR(AreaOf(piece, 0).area, 0.5, 1e-6);
    ASSERT_EQ(piece.uv().size(), piece.vertices().size());
    ASSERT_EQ(piece.normals().size(), piece.vertices().size());
    for (std::size_t i = 0; i < piece.vertices().size(); ++i) {
      // The quad's own corners are at x = -0.5 and 0.5, so a vertex at x = 0 was made by the cut
      // and has interpolated attributes.
      if (std::fabs(piece.vertices()[i].x) > 1e-6f) continue;
      ++onCut;
      EXPECT_NEAR(piece.uv()[i].x, 0.5f, 1e-6f) << "a face with u 0..1 cut in its middle";
      EXPECT_NEAR(piece.uv()[i].y, piece.vertices()[i].y + 0.5f, 1e-6f);
      EXPECT_NEAR(piece.normals()[i].z, -1.0f, 1e-6f);
    }
  }
  // The line crosses the top edge, the bottom edge and the diagonal, so each piece has at least
  // three such vertices. Without this count the loop would pass even if it found none.
  EXPECT_GE(onCut, 6);
}

TEST_F(MeshSlicingTest, PiecesOfATurnedScaledCubeUnderAMovedParentMeetAtTheWorldPlane) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->SetPosition({3, -1, 2});
  GameObject* cube = Primitives::Create(PrimitiveType::Cube, parent->transform());
  cube->transform()->SetLocalPosition({0.5f, 0.2f, -0.3f});
  cube->transform()->SetLocalEulerAngles({30, 45, 10});
  // The parent only moves the cube, so its world scale equals this local scale and a piece without
  // a parent can take over the placement exactly.
  cube->transform()->SetLocalScale({2, 0.5f, 1.5f});
  cube->layer = 7;
  cube->tag = "Sliceable";
  auto material = cube->GetComponent<MeshRenderer>()->sharedMaterials[0];
  auto cross = std::make_shared<Material>("Cross");
  Vector3 point = cube->transform()->position() + Vector3(0.2f, 0.1f, -0.1f);
  Vector3 normal = Vec::Normalize({1, 2, -0.5f});

  // The normal is passed at three times its unit length, so the result must not depend on its
  // length; the distances below use the unit one.
  auto slice = MeshSlicer::Slice(cube, point, normal * 3.0f, cross);
  ASSERT_TRUE(slice);
  GameObject* upper = slice->CreateUpper(cube, cross);
  GameObject* lower = slice->CreateLower(cube, cross);
  ASSERT_TRUE(upper && lower);
  double volume = 0;
  for (GameObject* piece : {upper, lower}) {
    bool up = piece == upper;
    SCOPED_TRACE(piece->name);
    EXPECT_EQ(piece->name, up ? "Cube (upper)" : "Cube (lower)");
    EXPECT_EQ(piece->transform()->parent(), nullptr);
    EXPECT_TRUE(piece->activeSelf());
    // The layer is carried over but the tag is not, and the pieces come without collider or body,
    // so a caller that needs those has to add them.
    EXPECT_EQ(piece->layer, 7);
    EXPECT_EQ(piece->tag, "Untagged");
    EXPECT_EQ(piece->GetComponent<Collider>(), nullptr);
    EXPECT_EQ(piece->GetComponent<Rigidbody>(), nullptr);
    EXPECT_LT(Vec::Distance(piece->transform()->position(), cube->transform()->position()), 1e-5f);
    EXPECT_LT(Quat::Angle(piece->transform()->rotation(), cube->transform()->rotation()), 1e-2f);
    EXPECT_LT(Vec::Distance(piece->transform()->lossyScale(), cube->transform()->lossyScale()), 1e-5f);
    auto* renderer = piece->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->sharedMaterials, (std::vector<std::shared_ptr<Material>>{material, cross}));
    const Mesh& mesh = *piece->GetComponent<MeshFilter>()->sharedMesh;
    float nearest = 1e9f, farthest = -1e9f;
    for (const Vector3& v : mesh.vertices()) {
      // Measured in world space and flipped for the lower piece, so a vertex on its own side
      // counts as positive for both. A smallest value near 0 then shows two things: the piece
      // touches the plane, and nothing sticks out beyond it.
      float side = glm::dot(normal, piece->transform()->TransformPoint(v) - point);
      nearest = std::min(nearest, up ? side : -side);
      farthest = std::max(farthest, up ? side : -side);
    }
    EXPECT_NEAR(nearest, 0.0f, 1e-4f) << "reaches the plane";
    EXPECT_GT(farthest, 0.1f) << "on its own side";
    volume += std::fabs(Volume(mesh, piece->transform()->localToWorldMatrix()));
  }
  // The unit cube scaled by 2, 0.5 and 1.5 has a volume of 1.5, and the two pieces together must
  // fill it.
  EXPECT_NEAR(volume, 2 * 0.5 * 1.5, 1e-4);
}

TEST_F(MeshSlicingTest, SubMeshesKeepTheirTrianglesAndACutPieceKeepsOneCrossSlot) {
  // The cube's two x faces (its first four triangles) in sub-mesh 0, the rest in 1.
  auto mesh = std::make_shared<Mesh>(*Mesh::CreatePrimitive(PrimitiveType::Cube));
  // Copied out first, because the calls below replace the mesh's own index list while the ranges
  // are still being read.
  std::vector<int> all = mesh->triangles();
  mesh->SetSubMeshCount(2);
  mesh->SetTriangles({all.begin(), all.begin() + 12}, 0);
  mesh->SetTriangles({all.begin() + 12, all.end()}, 1);
  GameObject* cube = GameObject::Create("Cake");
  cube->AddComponent<MeshFilter>()->sharedMesh = mesh;
  auto sides = std::make_shared<Material>("Sides"), rest = std::make_shared<Material>("Rest"),
       cross = std::make_shared<Material>("Cross");
  cube->AddComponent<MeshRenderer>()->sharedMaterials = {sides, rest};

  auto slice = MeshSlicer::Slice(cube, {0.3f, 0, 0}, {1, 0, 0}, cross);
  ASSERT_TRUE(slice);
  // The source uses slots 0 and 1, so the cap gets the next one, in line with the cross material
  // appended after the source's two.
  EXPECT_EQ(slice->crossSubMesh, 2);
  GameObject* upper = slice->CreateUpper(cube, cross);
  const Mesh& up = *slice->upperMesh;
  const Mesh& low = *slice->lowerMesh;
  EXPECT_NEAR(AreaOf(up, 0, {1, 0, 0}).area, 1.0, 1e-5);
  EXPECT_EQ(AreaOf(up, 0, {1, 0, 0}).facingWrong, 0) << "only the +x face";
  // The upper piece is 0.2 thick, so its four remaining faces add up to 4 * 0.2 = 0.8. The lower
  // one is 0.8 thick and has 4 * 0.8 = 3.2.
  EXPECT_NEAR(AreaOf(up, 1).area, 0.8, 1e-5);
  EXPECT_NEAR(AreaOf(up, 2).area, 1.0, 1e-5);
  EXPECT_NEAR(AreaOf(low, 0, {-1, 0, 0}).area, 1.0, 1e-5);
  EXPECT_NEAR(AreaOf(low, 1).area, 3.2, 1e-5);
  EXPECT_EQ(upper->GetComponent<MeshRenderer>()->sharedMaterials,
            (std::vector<std::shared_ptr<Material>>{sides, rest, cross}));

  // Cut again: the new cap joins the cross slot the piece already has.
  auto again = MeshSlicer::Slice(upper, {0.4f, 0, 0}, {1, 0, 0}, cross);
  ASSERT_TRUE(again);
  // The piece already ends with the cross material, so the index stays 2 and no fourth slot is
  // added.
  EXPECT_EQ(again->crossSubMesh, 2);
  GameObject* middle = again->CreateLower(upper, cross);
  EXPECT_EQ(middle->GetComponent<MeshRenderer>()->sharedMaterials,
            (std::vector<std::shared_ptr<Material>>{sides, rest, cross}));
  EXPECT_EQ(again->lowerMesh->subMeshCount(), 3);
  // The middle slab runs from x = 0.3 to 0.4 and has a cap of area 1 at each end. The outer piece
  // keeps only the new cap, since the first one lies wholly on the lower side.
  EXPECT_NEAR(AreaOf(*again->lowerMesh, 2).area, 2.0, 1e-5) << "the first cap and the new one";
  EXPECT_NEAR(AreaOf(*again->upperMesh, 2).area, 1.0, 1e-5);
  EXPECT_TRUE(Closed(*again->lowerMesh));
  EXPECT_NEAR(std::fabs(Volume(*again->lowerMesh)), 0.1, 1e-5);
}

}  // namespace
