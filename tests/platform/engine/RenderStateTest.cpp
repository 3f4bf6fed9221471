// Render state: materials shared and per renderer, blend-shape weights, primitive meshes,
// render and quality settings, render textures, sprites and textures by name.
#include <cmath>

#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/NamedLibrary.h"
#include "platform/engine/Primitives.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Sprite.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Exercises render state by setting values, reading them back and then checking what a refused or
// out-of-range call leaves behind. Materials are followed from a shared object to the copy that a
// renderer makes on demand, and meshes from their raw vertex and index lists to normals and
// bounds. Render settings, quality levels and the name libraries are reached through static calls,
// so that state belongs to the run and not to an object. Where a refused call is due to log an
// error, ExpectErrors comes before it.
class RenderStateTest : public testsupport::EngineFixture {};

// The first material() call copies the shared material into an instance owned by that renderer,
// and later calls hand back the same copy. Writes through it must reach neither the shared object
// nor renderer b, which still points at the original.
TEST_F(RenderStateTest, InstancePropertiesLeaveTheSharedMaterialAlone) {
  auto shared = std::make_shared<Material>("Shoe", "Standard");
  shared->SetColor(Color::Red());
  shared->SetFloat("_Glossiness", 0.25f);
  auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
  auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>();
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);

  Material* own = a->material();
  ASSERT_NE(own, shared.get());
  EXPECT_EQ(own->name, "Shoe (Instance)");
  EXPECT_EQ(own->color(), Color::Red()) << "the instance starts as a copy";
  own->SetColor("_Color", Color::Blue());
  own->SetFloat("_Glossiness", 0.9f);
  // FillAmount was never set on the shared material, so this adds a property to the copy alone;
  // HasProperty below confirms the original did not gain it.
  own->SetFloat("FillAmount", 0.5f);
  auto tex = std::make_shared<Texture2D>("Stripes", 64, 64);
  own->SetMainTexture(tex);

  EXPECT_EQ(shared->color(), Color::Red());
  EXPECT_FLOAT_EQ(shared->GetFloat("_Glossiness"), 0.25f);
  EXPECT_FALSE(shared->HasProperty("FillAmount"));
  EXPECT_EQ(shared->mainTexture(), nullptr);
  EXPECT_EQ(b->sharedMaterial(), shared.get());
  EXPECT_EQ(b->sharedMaterial()->color(), Color::Red());

  EXPECT_EQ(a->material(), own) << "one instance per renderer";
  // Once an instance exists, sharedMaterial() returns it too, so the original can no longer be
  // reached through renderer a.
  EXPECT_EQ(a->sharedMaterial(), own);
  EXPECT_FLOAT_EQ(own->GetFloat("FillAmount"), 0.5f);
  EXPECT_EQ(own->mainTexture(), tex);
  // Reading a float that was never set gives 0.
  EXPECT_FLOAT_EQ(own->GetFloat("Unset"), 0.0f);

  // A new shared material replaces the instance; the next use makes a fresh one.
  a->SetSharedMaterial(shared);
  Material* fresh = a->material();
  EXPECT_NE(fresh, own);
  // Red again, not the blue written to the earlier instance: the copy is taken from the shared
  // material, which never changed.
  EXPECT_EQ(fresh->color(), Color::Red());
}

TEST_F(RenderStateTest, BlendShapeWeightsByIndex) {
  auto mesh = Mesh::CreatePrimitive(PrimitiveType::Cube);
  // One delta per vertex, sized from the mesh so the frame matches whatever vertex count the cube
  // has.
  std::vector<Vector3> delta(static_cast<std::size_t>(mesh->vertexCount()), Vector3(0, 0.1f, 0));
  mesh->AddBlendShapeFrame("Fill", 100, delta);
  mesh->AddBlendShapeFrame("Squash", 100, delta);
  auto* smr = GameObject::Create("Filler")->AddComponent<SkinnedMeshRenderer>();
  smr->sharedMesh = mesh;
  EXPECT_FLOAT_EQ(smr->GetBlendShapeWeight(0), 0.0f);
  smr->SetBlendShapeWeight(0, 100);
  smr->SetBlendShapeWeight(1, 35.5f);
  EXPECT_FLOAT_EQ(smr->GetBlendShapeWeight(0), 100.0f);
  EXPECT_FLOAT_EQ(smr->GetBlendShapeWeight(1), 35.5f);
  EXPECT_EQ(mesh->GetBlendShapeIndex("Squash"), 1);
  EXPECT_EQ(mesh->GetBlendShapeName(0), "Fill");

  // Two shapes exist, so valid indices are 0 and 1. Both the write and the read at index 2 log an
  // error, which makes the two counted below, and the read falls back to 0.
  ExpectErrors();
  smr->SetBlendShapeWeight(2, 50);
  EXPECT_FLOAT_EQ(smr->GetBlendShapeWeight(2), 0.0f);
  EXPECT_EQ(log.Errors().size(), 2u);
  EXPECT_TRUE(log.ContainsError("blend shape index 2 is out of bounds"));
}

// One row per primitive type: the expected bounds at scale 1 and how to tell which way is outward.
struct PrimitiveCase {
  const char* name;
  PrimitiveType type;
  Vector3 boundsSize;
  // Expected outward direction of a face at a point, for the winding check.
  bool closed;
  Vector3 facing;  // for open shapes
};

class Primitive : public RenderStateTest, public ::testing::WithParamInterface<PrimitiveCase> {};

// Structural checks come first because the winding loop relies on them: it steps through the
// indices in threes and uses each one to read the vertex list.
TEST_P(Primitive, HasValidTrianglesFacingOutwardAndDocumentedBounds) {
  const PrimitiveCase& c = GetParam();
  auto mesh = Mesh::CreatePrimitive(c.type);
  ASSERT_GT(mesh->vertexCount(), 0);
  const auto& tris = mesh->triangles();
  ASSERT_EQ(tris.size() % 3, 0u);
  ASSERT_FALSE(tris.empty());
  EXPECT_EQ(mesh->normals().size(), mesh->vertices().size());
  EXPECT_EQ(mesh->uv().size(), mesh->vertices().size());
  Vector3 size = mesh->bounds().size();
  EXPECT_NEAR(size.x, c.boundsSize.x, 1e-4f);
  EXPECT_NEAR(size.y, c.boundsSize.y, 1e-4f);
  EXPECT_NEAR(size.z, c.boundsSize.z, 1e-4f);
  const auto& v = mesh->vertices();
  int wrong = 0;
  for (std::size_t t = 0; t < tris.size(); t += 3) {
    // Must stay ahead of the vertex reads. A failed ASSERT leaves the test body, so a bad index is
    // never used to read past the vector.
    for (int k = 0; k < 3; ++k) ASSERT_TRUE(tris[t + k] >= 0 && tris[t + k] < mesh->vertexCount());
    Vector3 a = v[static_cast<std::size_t>(tris[t])], b = v[static_cast<std::size_t>(tris[t + 1])],
            d = v[static_cast<std::size_t>(tris[t + 2])];
    // With this order of edges the cross product points to the side from which the corners run
    // clockwise, in the engine's left-handed axes. For (0,0,0), (0,1,0), (1,0,0) it is (0,0,-1).
    Vector3 face = glm::cross(b - a, d - a);
    // In a closed shape the direction from the bounds' centre to the triangle's centroid points
    // outward. In a flat shape that direction lies in the surface and its dot product with the
    // face would be 0, so the table gives the facing instead.
    Vector3 out = c.closed ? (a + b + d) / 3.0f - mesh->bounds().center : c.facing;
    // Zero counts as wrong as well, so a triangle with no area fails along with one wound the
    // other way.
    if (glm::dot(face, out) <= 0) ++wrong;
  }
  EXPECT_EQ(wrong, 0) << "triangles wound clockwise seen from outside";
}

// The lambda turns each row's name into the test's suffix, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Types, Primitive,
    ::testing::Values(PrimitiveCase{"Cube", PrimitiveType::Cube, {1, 1, 1}, true, {}},
                      PrimitiveCase{"Sphere", PrimitiveType::Sphere, {1, 1, 1}, true, {}},
                      PrimitiveCase{"Cylinder", PrimitiveType::Cylinder, {1, 2, 1}, true, {}},
                      PrimitiveCase{"Capsule", PrimitiveType::Capsule, {1, 2, 1}, true, {}},
                      PrimitiveCase{"Quad", PrimitiveType::Quad, {1, 1, 0}, false, {0, 0, -1}},
                      PrimitiveCase{"Plane", PrimitiveType::Plane, {10, 0, 10}, false, {0, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderStateTest, MeshRefusesTrianglesOutsideItsVertices) {
  Mesh mesh;
  mesh.name = "Cut";
  mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  EXPECT_TRUE(mesh.SetTriangles({0, 1, 2}));
  ExpectErrors();
  // Three vertices allow indices 0 to 2, so 3 is refused. The next call fails for its length,
  // which is not a multiple of three. Neither may disturb the list already stored.
  EXPECT_FALSE(mesh.SetTriangles({0, 1, 3}));
  EXPECT_FALSE(mesh.SetTriangles({0, 1}));
  EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 2}));
  mesh.RecalculateNormals();
  // The stored triangle runs clockwise seen from -z, so its recalculated normal points that way.
  EXPECT_NEAR(mesh.normals()[0].z, -1.0f, 1e-6f);
}

TEST_F(RenderStateTest, PrimitiveObjectsCarryAFittingCollider) {
  GameObject* cube = Primitives::Create(PrimitiveType::Cube);
  EXPECT_NE(cube->GetComponent<BoxCollider>(), nullptr);
  EXPECT_NE(cube->GetComponent<MeshRenderer>()->sharedMaterial(), nullptr);
  EXPECT_EQ(cube->GetComponent<MeshFilter>()->sharedMesh->name, "Cube");
  cube->transform()->SetLocalScale({2, 2, 2});
  // Renderer bounds include the transform: a cube of side 1 at scale 2 measures 2.
  Bounds b = cube->GetComponent<MeshRenderer>()->bounds();
  EXPECT_NEAR(b.size().x, 2.0f, 1e-5f);
  EXPECT_NE(Primitives::Create(PrimitiveType::Quad)->GetComponent<MeshCollider>(), nullptr);
}

TEST_F(RenderStateTest, RenderSettingsAreStateOfTheRun) {
  auto& rs = RenderSettings::Current();
  EXPECT_FALSE(rs.fog);
  EXPECT_EQ(rs.ambientMode, AmbientMode::Skybox);
  auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
  rs.sun = sun;
  rs.fog = true;
  rs.fogMode = FogMode::Linear;
  rs.fogStartDistance = 5;
  rs.skybox = std::make_shared<Material>("Sky", "Skybox/Procedural");
  EXPECT_EQ(RenderSettings::environmentRefreshCount(), 0);
  RenderSettings::RefreshEnvironmentLighting();
  EXPECT_EQ(RenderSettings::environmentRefreshCount(), 1);
  EXPECT_EQ(RenderSettings::Current().sun.Get(), sun);
  // The settings do not keep the light alive, and the reference must read as empty straight after
  // the destruction, with no frame in between.
  DestroyImmediate(sun->gameObject());
  EXPECT_FALSE(RenderSettings::Current().sun) << "a destroyed sun reads as none";

  // Fog and the refresh count were both changed above, so finding them at their defaults shows
  // that the restart reset them.
  Restart();
  EXPECT_FALSE(RenderSettings::Current().fog) << "a new run starts from the defaults";
  EXPECT_EQ(RenderSettings::environmentRefreshCount(), 0);
}

TEST_F(RenderStateTest, QualityPresetsSetTheShadowDistance) {
  EXPECT_EQ(QualitySettings::GetQualityLevel(), QualitySettings::kDefaultLevel);
  EXPECT_EQ(QualitySettings::names().size(), 6u);
  QualitySettings::SetShadowDistance(30);
  EXPECT_FLOAT_EQ(QualitySettings::shadowDistance(), 30);
  // Choosing a level overwrites the distance set by hand: 30 becomes the 15 of level 0.
  QualitySettings::SetQualityLevel(0);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  EXPECT_FLOAT_EQ(QualitySettings::shadowDistance(), 15);
  // Six names give levels 0 to 5, and a level above the range is clamped to 5. A negative shadow
  // distance is likewise clamped to 0.
  QualitySettings::SetQualityLevel(99);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);
  QualitySettings::SetShadowDistance(-3);
  EXPECT_FLOAT_EQ(QualitySettings::shadowDistance(), 0);
}

TEST_F(RenderStateTest, RenderTextureCreateChecksItsSize) {
  RenderTexture rt(1080, 1920, 16, RenderTextureFormat::ARGB32);
  rt.filterMode = FilterMode::Point;
  // Construction only records the description; the texture counts as created after Create()
  // succeeds.
  EXPECT_FALSE(rt.IsCreated());
  EXPECT_TRUE(rt.Create());
  EXPECT_TRUE(rt.IsCreated());
  ExpectErrors();
  RenderTexture empty(0, 1920, 16);
  EXPECT_FALSE(empty.Create());
  EXPECT_FALSE(empty.IsCreated());
}

TEST_F(RenderStateTest, SpritesAndTexturesByName) {
  auto tex = std::make_shared<Texture2D>("Atlas", 256, 128);
  EXPECT_TRUE(TextureLibrary::Add(tex));
  auto sprite = Sprite::Create("Coin", tex);
  EXPECT_TRUE(SpriteLibrary::Add(sprite));
  EXPECT_EQ(SpriteLibrary::Find("Coin"), sprite);
  // Without a rect argument the sprite covers the whole texture, hence the width of 256.
  EXPECT_EQ(SpriteLibrary::Find("Coin")->rect.width, 256);
  EXPECT_EQ(TextureLibrary::Find("Atlas"), tex);
  EXPECT_EQ(SpriteLibrary::Find("Missing"), nullptr);
  EXPECT_FALSE(SpriteLibrary::Add(std::make_shared<Sprite>())) << "a sprite needs a name";

  auto* sr = GameObject::Create("Icon")->AddComponent<SpriteRenderer>();
  sr->sprite = sprite;
  sr->color = Color(1, 1, 1, 0.5f);
  // 256 pixels at 100 pixels per unit give 2.56 world units.
  EXPECT_NEAR(sr->bounds().size().x, 2.56f, 1e-5f);
}

TEST_F(RenderStateTest, LineRendererKeepsItsPositions) {
  auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
  line->SetPositionCount(3);
  line->SetPosition(0, {0, 0, 0});
  line->SetPosition(2, {4, 2, 0});
  EXPECT_EQ(line->GetPosition(2), Vector3(4, 2, 0));
  // Index 1 was never assigned; growing the count fills new points with zero.
  EXPECT_EQ(line->GetPosition(1), Vector3(0.0f));
  ExpectErrors();
  // The count of 3 allows indices 0 to 2. Writing at 3 is refused and does not lengthen the line.
  line->SetPosition(3, {1, 1, 1});
  EXPECT_EQ(line->positionCount(), 3);
}

}  // namespace
