// Sub-meshes, and the triangle hierarchy's ray and nearest-point queries at an object's
// placement: what they report, agreement with a test over every triangle, and a hierarchy
// kept per mesh version.
#include <limits>
#include <random>

#include "platform/engine/Mesh.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/TriangleTree.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class MeshQueriesTest : public testsupport::EngineFixture {};

void ExpectVec(const Vector3& actual, const Vector3& expected, float tol = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

Mesh FourVertices() {
  Mesh m;
  m.name = "Strip";
  m.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}});
  return m;
}

Matrix4x4 Placement(const Vector3& position, const Vector3& euler, const Vector3& scale) {
  return glm::translate(Matrix4x4(1.0f), position) * glm::mat4_cast(Quat::Euler(euler)) *
         glm::scale(Matrix4x4(1.0f), scale);
}

TEST_F(MeshQueriesTest, SubMeshesKeepTheirOwnTrianglesWhenAnotherChanges) {
  Mesh m = FourVertices();
  EXPECT_EQ(m.subMeshCount(), 1);
  m.SetSubMeshCount(3);
  ASSERT_TRUE(m.SetTriangles({0, 1, 2}, 0));
  ASSERT_TRUE(m.SetTriangles({1, 3, 2}, 2));
  EXPECT_TRUE(m.GetTriangles(1).empty());
  EXPECT_EQ(m.triangles(), (std::vector<int>{0, 1, 2, 1, 3, 2}));

  // Growing and shrinking an earlier sub-mesh moves the later ones, not their contents.
  ASSERT_TRUE(m.SetTriangles({0, 1, 2, 0, 1, 3}, 0));
  EXPECT_EQ(m.GetTriangles(2), (std::vector<int>{1, 3, 2}));
  ASSERT_TRUE(m.SetTriangles({2, 1, 0}, 1));
  ASSERT_TRUE(m.SetTriangles({}, 0));
  EXPECT_EQ(m.GetTriangles(1), (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(m.GetTriangles(2), (std::vector<int>{1, 3, 2}));
  EXPECT_EQ(m.triangles(), (std::vector<int>{2, 1, 0, 1, 3, 2}));

  m.SetSubMeshCount(2);  // the last one goes with its triangles
  EXPECT_EQ(m.triangles(), (std::vector<int>{2, 1, 0}));
  m.SetSubMeshCount(3);
  EXPECT_TRUE(m.GetTriangles(2).empty());

  ASSERT_TRUE(m.SetTriangles({0, 1, 2}));  // the whole mesh: one sub-mesh again
  EXPECT_EQ(m.subMeshCount(), 1);
  EXPECT_EQ(m.GetTriangles(0), (std::vector<int>{0, 1, 2}));
}

TEST_F(MeshQueriesTest, SubMeshCallsOutOfRangeAreRefusedWithAnError) {
  ExpectErrors();
  Mesh m = FourVertices();
  m.SetSubMeshCount(2);
  ASSERT_TRUE(m.SetTriangles({0, 1, 2}, 1));
  EXPECT_FALSE(m.SetTriangles({0, 1, 2}, 2));
  EXPECT_FALSE(m.SetTriangles({0, 1, 2}, -1));
  EXPECT_FALSE(m.SetTriangles({0, 1, 4}, 0));
  EXPECT_TRUE(m.GetTriangles(2).empty());
  EXPECT_EQ(m.triangles(), (std::vector<int>{0, 1, 2}));
  m.SetSubMeshCount(0);
  EXPECT_EQ(m.subMeshCount(), 1);
  EXPECT_EQ(log.Errors().size(), 5u);
}

TEST_F(MeshQueriesTest, HierarchyIsBuiltOncePerMeshVersion) {
  auto cube = Mesh::CreatePrimitive(PrimitiveType::Cube);
  auto tree = cube->triangleTree();
  EXPECT_EQ(cube->triangleTree(), tree);
  EXPECT_EQ(tree->triangleCount(), 12);
  Mesh copy = *cube;  // an unchanged copy shares it
  EXPECT_EQ(copy.triangleTree(), tree);

  std::vector<Vector3> moved = cube->vertices();
  for (auto& v : moved) v.x += 10;
  cube->SetVertices(moved);
  auto rebuilt = cube->triangleTree();
  EXPECT_NE(rebuilt, tree);
  auto hit = rebuilt->Raycast(Ray({10, 0, -5}, {0, 0, 1}), Matrix4x4(1.0f));
  ASSERT_TRUE(hit) << "the new tree answers for the moved vertices";
  EXPECT_NEAR(hit->point.x, 10.0f, 1e-5f);
  EXPECT_FALSE(tree->Raycast(Ray({10, 0, -5}, {0, 0, 1}), Matrix4x4(1.0f))) << "the old one keeps its snapshot";
}

TEST_F(MeshQueriesTest, RayHitReportsTrianglePointNormalAndUvAtThePlacement) {
  // The cube's +x face, the object turned 90 degrees about y (so it faces -z), scaled 2 x 3
  // x 4 and moved.
  auto cube = Mesh::CreatePrimitive(PrimitiveType::Cube);
  Matrix4x4 place = Placement({5, 0, 0}, {0, 90, 0}, {2, 3, 4});
  // Local +x goes to world -z; the face at local x = 0.5 lies at world z = -1.
  auto hit = cube->triangleTree()->Raycast(Ray({5.3f, 0.6f, -10}, {0, 0, 1}), place);
  ASSERT_TRUE(hit);
  ExpectVec(hit->point, {5.3f, 0.6f, -1.0f});
  EXPECT_NEAR(hit->distance, 9.0f, 1e-4f);
  ExpectVec(hit->normal, {0, 0, -1});
  ASSERT_GE(hit->triangle, 0);
  ASSERT_LT(hit->triangle, 12);
  // Local hit point: x 0.5, y 0.6 / 3, z (5.3 - 5) / 4; on the +x face u = z + 0.5 and
  // v = y + 0.5.
  EXPECT_NEAR(hit->uv.x, 0.5f + 0.3f / 4.0f, 1e-4f);
  EXPECT_NEAR(hit->uv.y, 0.5f + 0.2f, 1e-4f);
  EXPECT_NEAR(hit->barycentric.x + hit->barycentric.y + hit->barycentric.z, 1.0f, 1e-5f);
  // The triangle reported holds the point.
  const auto& tris = cube->triangles();
  Vector3 local(glm::inverse(place) * Vector4(hit->point, 1.0f));
  Vector3 rebuilt(0.0f);
  for (int k = 0; k < 3; ++k)
    rebuilt += cube->vertices()[static_cast<std::size_t>(tris[static_cast<std::size_t>(hit->triangle * 3 + k)])] *
               hit->barycentric[k];
  ExpectVec(rebuilt, local);

  EXPECT_FALSE(cube->triangleTree()->Raycast(Ray({5.3f, 0.6f, -10}, {0, 0, 1}), place, 8.9f)) << "short of the face";
  EXPECT_FALSE(cube->triangleTree()->Raycast(Ray({5.3f, 0.6f, -10}, {0, 0, -1}), place)) << "pointing away";
  EXPECT_FALSE(cube->triangleTree()->Raycast(Ray({7.5f, 0.6f, -10}, {0, 0, 1}), place)) << "beside it";
}

TEST_F(MeshQueriesTest, QuadIsHitFromBehindAndAlongItsDiagonal) {
  auto quad = Mesh::CreatePrimitive(PrimitiveType::Quad);
  auto tree = quad->triangleTree();
  auto back = tree->Raycast(Ray({0.1f, 0.2f, 3}, {0, 0, -1}), Matrix4x4(1.0f));
  ASSERT_TRUE(back);
  ExpectVec(back->normal, {0, 0, -1});  // the front side's normal
  EXPECT_NEAR(back->uv.x, 0.6f, 1e-5f);
  EXPECT_NEAR(back->uv.y, 0.7f, 1e-5f);
  // Exactly on the edge the two triangles share.
  for (float t : {-0.4f, -0.1f, 0.0f, 0.25f, 0.45f}) EXPECT_TRUE(tree->Raycast(Ray({t, t, -1}, {0, 0, 1}), Matrix4x4(1.0f))) << t;
}

TEST_F(MeshQueriesTest, ClosestPointOnFaceEdgeAndCornerWithinTheLimit) {
  auto quad = Mesh::CreatePrimitive(PrimitiveType::Quad);
  auto tree = quad->triangleTree();
  Matrix4x4 place = Placement({0, 0, 2}, {0, 0, 0}, {2, 2, 2});  // spans -1..1 at z = 2
  struct Case {
    Vector3 query, expected;
    float distance;
  };
  for (const Case& c : {Case{{0.3f, -0.2f, 1.5f}, {0.3f, -0.2f, 2}, 0.5f},      // over the face
                        Case{{1.5f, 0.4f, 2.0f}, {1, 0.4f, 2}, 0.5f},            // beyond an edge
                        Case{{-1.3f, 1.4f, 2.0f}, {-1, 1, 2}, 0.5f}}) {          // beyond a corner
    auto hit = tree->ClosestPoint(c.query, place);
    ASSERT_TRUE(hit);
    ExpectVec(hit->point, c.expected);
    EXPECT_NEAR(hit->distance, c.distance, 1e-5f);
    EXPECT_NEAR(hit->uv.x, (c.expected.x + 1) / 2, 1e-5f);
    EXPECT_NEAR(hit->uv.y, (c.expected.y + 1) / 2, 1e-5f);
    EXPECT_TRUE(tree->ClosestPoint(c.query, place, c.distance + 1e-4f));
    EXPECT_FALSE(tree->ClosestPoint(c.query, place, c.distance - 1e-3f)) << "beyond the limit";
  }
}

// The hierarchy must find what a walk over every triangle finds; each triangle alone is a
// one-triangle mesh, so the per-triangle tests are the same and only the walk differs.
TEST_F(MeshQueriesTest, HierarchyAgreesWithEveryTriangleTriedAlone) {
  auto sphere = Mesh::CreatePrimitive(PrimitiveType::Sphere);
  Matrix4x4 place = Placement({1, -2, 3}, {20, 35, -10}, {3, 1, 2});
  std::vector<std::shared_ptr<Mesh>> singles;
  const auto& tris = sphere->triangles();
  for (std::size_t t = 0; t < tris.size(); t += 3) {
    auto m = std::make_shared<Mesh>();
    m->SetVertices({sphere->vertices()[static_cast<std::size_t>(tris[t])],
                    sphere->vertices()[static_cast<std::size_t>(tris[t + 1])],
                    sphere->vertices()[static_cast<std::size_t>(tris[t + 2])]});
    m->SetTriangles({0, 1, 2});
    singles.push_back(m);
  }
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> any(-4, 4);
  auto tree = sphere->triangleTree();
  int hits = 0;
  for (int i = 0; i < 300; ++i) {
    Vector3 origin = Vector3(1, -2, 3) + Vector3(any(rng), any(rng), any(rng)) * 2.0f;
    Vector3 towards = Vector3(1, -2, 3) + Vector3(any(rng), any(rng), any(rng)) * 0.4f;
    Ray ray(origin, towards - origin);
    float nearest = std::numeric_limits<float>::infinity();
    int nearestTriangle = -1;
    float closest = std::numeric_limits<float>::infinity();
    for (std::size_t t = 0; t < singles.size(); ++t) {
      if (auto h = singles[t]->triangleTree()->Raycast(ray, place); h && h->distance < nearest) {
        nearest = h->distance;
        nearestTriangle = static_cast<int>(t);
      }
      closest = std::min(closest, singles[t]->triangleTree()->ClosestPoint(origin, place)->distance);
    }
    auto hit = tree->Raycast(ray, place);
    ASSERT_EQ(hit.has_value(), nearestTriangle >= 0) << i;
    if (hit) {
      ++hits;
      EXPECT_NEAR(hit->distance, nearest, 1e-4f) << i;
    }
    auto near = tree->ClosestPoint(origin, place);
    ASSERT_TRUE(near);
    EXPECT_NEAR(near->distance, closest, 1e-4f) << i;
  }
  EXPECT_GT(hits, 100) << "enough rays meet the sphere to mean something";
}

}  // namespace
