// Cutting: the strike's sweep carries the blade through the vase, which falls apart in two
// pieces in its place, cuttable again only after 0.5 s; a plane that misses or an object
// without a mesh is not cut; a right answer sends the vase away.
#include "platform/engine/Collider.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Rigidbody.h"
#include "tests/game/minigames/FakeKatana/FakeKatanaFixture.h"

namespace fakekatanatest {
namespace {

using FakeKatanaCut = FakeKatanaFixture;

// Lists the direct children as they are at the call. The pointers do not own the objects, so the
// list has to be taken after the cut, once the original body is gone.
std::vector<engine::GameObject*> Pieces(engine::GameObject* vase) {
  std::vector<engine::GameObject*> pieces;
  for (int i = 0; i < vase->transform()->childCount(); ++i) pieces.push_back(vase->transform()->GetChild(i)->gameObject());
  return pieces;
}

TEST_F(FakeKatanaCut, TheStrikeCutsTheVaseIntoTwoPiecesInItsPlace) {
  StartOn();
  WaitForEntry();
  auto* vase = Vase()->gameObject();
  ASSERT_EQ(vase->transform()->childCount(), 1);
  engine::Ref<engine::GameObject> body(vase->transform()->GetChild(0)->gameObject());
  // Read before the strike, because the body no longer exists when the pieces are compared with
  // it.
  const auto angles = body->transform()->localEulerAngles();
  Aim(0);
  Release();
  ASSERT_TRUE(AdvanceUntil([&body] { return !body; }, 1)) << "the original is destroyed";
  // The 0.5 s wait is measured from the frame in which the body is seen to be gone.
  const double cutAt = engine::Time::time();
  const auto pieces = Pieces(vase);
  ASSERT_EQ(pieces.size(), 2u);
  int upper = 0, lower = 0;
  for (auto* piece : pieces) {
    const bool isUpper = piece->name.find("(upper)") != std::string::npos;
    (isUpper ? upper : lower)++;
    EXPECT_NEAR(glm::distance(piece->transform()->localEulerAngles(), angles), 0, 1e-3f) << piece->name;
    EXPECT_EQ(piece->transform()->localScale(), engine::Vector3(1.0f)) << piece->name;
    EXPECT_NE(piece->GetComponent<engine::MeshCollider>(), nullptr);
    EXPECT_TRUE(piece->GetComponent<engine::MeshCollider>()->convex);
    auto* rb = piece->GetComponent<engine::Rigidbody>();
    ASSERT_NE(rb, nullptr);
    EXPECT_FALSE(rb->isKinematic);
    EXPECT_EQ(piece->tag, "Untagged") << "not cuttable yet";
  }
  EXPECT_EQ(upper, 1);
  EXPECT_EQ(lower, 1);
  Advance(0.2);
  for (auto* piece : pieces) {
    const bool isUpper = piece->name.find("(upper)") != std::string::npos;
    // The comparison works both ways: the upper piece must move towards positive x, and the lower
    // one must not.
    EXPECT_EQ(piece->GetComponent<engine::Rigidbody>()->velocity.x > 0, isUpper) << piece->name << " pushed apart";
  }
  // Stops 0.05 s short of the limit. With about 0.2 s gone since the cut, this gives 0.25 and ends
  // near 0.45 s; the 0.1 s added later ends near 0.55 s, just past it.
  const double before = 0.5 - (engine::Time::time() - cutAt) - 0.05;
  Advance(before);
  for (auto* piece : pieces) EXPECT_EQ(piece->tag, "Untagged") << "before 0.5 s";
  Advance(0.1);
  for (auto* piece : pieces) EXPECT_EQ(piece->tag, "Sliceable") << "after 0.5 s";
}

TEST_F(FakeKatanaCut, AMissedPlaneOrAnObjectWithoutAMeshIsNotCut) {
  StartOn();
  auto* slicer = Katana()->GetComponentInChildren<FakeKatana_Slicer>(true);
  ASSERT_NE(slicer, nullptr);
  auto* vase = Vase()->gameObject();
  auto* body = vase->transform()->GetChild(0)->gameObject();
  // Moves the plane 5 units aside along x, clear of the body, so that the cut finds nothing to
  // divide.
  slicer->CutPlane->SetPosition(body->transform()->position() + engine::Vector3(5, 0, 0));
  EXPECT_FALSE(slicer->Slice(body));
  auto* bare = engine::GameObject::Create("Bare", vase->transform());
  EXPECT_FALSE(slicer->Slice(bare));
  // Gives a deferred destruction or a new piece time to appear. The two children expected are the
  // untouched body and the bare object.
  Frames(2);
  EXPECT_EQ(vase->transform()->childCount(), 2);
  EXPECT_EQ(vase->transform()->GetChild(0)->gameObject(), body);
}

TEST_F(FakeKatanaCut, ARightAnswerSendsTheVaseAway) {
  StartOn();
  WaitForEntry();
  auto* vase = Vase();
  const auto at = vase->transform()->position();
  // The level's first katana is real, so this is the right answer.
  StrikeAndAnswer(true);
  ASSERT_TRUE(AdvanceUntil([this] { return Has("stage true"); }, 1));
  // Inactive children are searched too, so the check covers every piece the strike left. A
  // collider without a rigidbody only has to be disabled.
  for (auto* collider : vase->gameObject()->GetComponentsInChildren<engine::Collider>(true)) {
    EXPECT_FALSE(collider->enabled());
    if (auto* body = collider->attachedRigidbody()) {
      EXPECT_TRUE(body->isKinematic);
    }
  }
  Advance(0.3);
  EXPECT_NEAR(vase->transform()->position().x, at.x + FakeKatana_VaseController::ExitDistance, 1e-3f);
  EXPECT_FALSE(vase->gameObject()->activeSelf());
}

}  // namespace
}  // namespace fakekatanatest
