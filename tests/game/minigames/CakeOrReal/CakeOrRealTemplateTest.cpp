// The authored levels: two to four objects each, cakes and real ones mixed; every cake's part
// has identity local rotation and unit scale, the stroke's bottom lies inside it on the plate,
// and the plane through the cutting plane cuts it at the first knife pose and its remaining
// piece at the second.
#include <gtest/gtest.h>

#include "game/minigames/CakeOrReal/CakeOrRealLevelManager.h"
#include "game/minigames/CakeOrReal/CakeOrRealMinigameManager.h"
#include "game/minigames/CakeOrReal/CakeOrRealTemplate.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/slice/MeshSlicer.h"
#include "tests/support/EngineFixture.h"

namespace cakeorrealtest {
namespace {

using namespace MiniGames::CakeOrReal_Minigame::CakeOrRealScripts;
using engine::Vector3;

// Runs on the plain engine fixture, so no host activates a level: the test builds the template,
// instantiates each level and reads its authored poses directly.
class CakeOrRealTemplate : public testsupport::EngineFixture {};

// The cuts are replayed as geometry, with no knife in motion: each cake is put at its plate pose,
// then sliced at the first pose, and what remains is sliced at the second.
TEST_F(CakeOrRealTemplate, EveryCakeIsCutAtBothKnifePoses) {
  auto* root = BuildCakeOrRealTemplate(nullptr);
  auto* manager = root->GetComponent<CakeOrRealMinigameManager>();
  ASSERT_EQ(manager->_levelTemplates.size(), static_cast<std::size_t>(CakeOrRealLevelCount));
  ASSERT_EQ(manager->_decisionStage->transform()->localScale(), Vector3(0.0f)) << "the prompt is authored at scale zero";
  for (const auto& levelTemplate : manager->_levelTemplates) {
    SCOPED_TRACE(levelTemplate.address);
    auto* level = engine::Assets::Instantiate(levelTemplate, nullptr)->GetComponent<CakeOrRealLevelManager>();
    ASSERT_NE(level, nullptr);
    const auto& objects = level->_objectBehaviours;
    EXPECT_GE(objects.size(), 2u);
    EXPECT_LE(objects.size(), 4u);
    int cakes = 0;
    auto* knife = level->_knifeBehaviour.Get();
    // Taken in the knife's own space at its authored pose, so that each stroke pose can carry the
    // same offset round with its rotation.
    const Vector3 planeOffset = knife->transform()->InverseTransformPoint(knife->SliceHandler->CutPlane->position());
    for (const auto& object : objects) {
      SCOPED_TRACE(object->name());
      ASSERT_TRUE(object->Obj);
      EXPECT_TRUE(object->Obj->gameObject()->CompareTag("Sliceable"));
      if (!object->IsCake) continue;
      ++cakes;
      EXPECT_EQ(object->Obj->localRotation(), engine::Quaternion(1, 0, 0, 0));
      EXPECT_EQ(object->Obj->localScale(), Vector3(1.0f));
      // On the plate.
      object->transform()->SetPosition(object->_plateTarget->position());
      object->transform()->SetEulerAngles(object->_plateTarget->eulerAngles());
      auto mesh = object->Obj->GetComponent<engine::MeshFilter>()->sharedMesh;
      ASSERT_NE(mesh, nullptr);
      // The bounds' min and max corners give the lowest and highest points only while the cake
      // stands untilted on the plate.
      const float bottom = object->Obj->TransformPoint(mesh->bounds().min()).y;
      const float top = object->Obj->TransformPoint(mesh->bounds().max()).y;
      EXPECT_GT(knife->_targetReachY, bottom);
      EXPECT_LT(knife->_targetReachY, top);
      std::shared_ptr<engine::Mesh> piece = mesh;
      // The order matters: the second pose has to cut the piece left by the first, not the whole
      // cake.
      for (auto* pose : {knife->_targetStart1.Get(), knife->_targetStart2.Get()}) {
        Vector3 at = pose->position();
        // The pose gives x and z; the height is that of the stroke's bottom.
        at.y = knife->_targetReachY;
        const Vector3 point = at + pose->rotation() * planeOffset;
        const Vector3 normal = pose->rotation() * Vector3(1, 0, 0);
        // The slicer works on mesh coordinates, so the world point and normal are first brought
        // into the part's space.
        auto cut = engine::MeshSlicer::Slice(*piece, object->Obj->InverseTransformPoint(point),
                                             object->Obj->InverseTransformDirection(normal), 1);
        ASSERT_TRUE(cut.has_value()) << "not cut at " << pose->name();
        // The lower mesh stays on the plate. A second pose beyond its extent would give no cut and
        // fail the next pass.
        piece = cut->lowerMesh;
      }
    }
    EXPECT_GE(cakes, 1);
    // With three objects, one or two cakes pass; none or three fail.
    EXPECT_LT(cakes, static_cast<int>(objects.size())) << "cakes and real objects mixed";
  }
}

}  // namespace
}  // namespace cakeorrealtest
