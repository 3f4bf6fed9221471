// The knife on the closet level's first object, a cake: presses and releases do nothing on the
// table or in flight; a release before the bottom cuts nothing and lifts the knife back to its
// start pose in 0.5 s; two full strokes cut twice, the second cut's upper piece is presented
// (back 1, up 3, turned 60°) and the next object comes. The two failures (a cake in the
// basket, the knife on a real object) end the level once, and a broken knife cuts nothing.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"
#include "tests/game/minigames/CakeOrReal/CakeOrRealFixture.h"

namespace cakeorrealtest {
namespace {

class CakeOrRealKnife : public CakeOrRealFixture {
 protected:
  std::vector<engine::GameObject*> CutOff(CakeOrRealObjectBehaviour* object) const {
    std::vector<engine::GameObject*> pieces;
    for (auto* child : object->transform()->children())
      if (child->gameObject()->CompareTag(SliceHandler::CutOffTag)) pieces.push_back(child->gameObject());
    return pieces;
  }
  void PressAndHold(double seconds) {
    Touches().Press(0, Centre());
    Advance(seconds);
  }
  void Lift() {
    Touches().Release(0);
    Frames(2);
  }
};

TEST_F(CakeOrRealKnife, IgnoresPressesOnTheTableAndInFlight) {
  StartOn(0);
  const engine::Vector3 rest = Knife()->_tablePos->position();
  // On the table: the mug goes to the basket and the croissant is weighed.
  WaitForPrompt();
  Verdict(false);
  ASSERT_EQ(Knife()->CurrentStage(), KnifeStage::OnTable);
  PressAndHold(0.3);
  Lift();
  EXPECT_EQ(Knife()->CurrentStage(), KnifeStage::OnTable);
  EXPECT_FALSE(Knife()->CutReady());
  EXPECT_FALSE(engine::Tween::IsTweening(Knife()->gameObject()));
  EXPECT_NEAR(engine::Vec::Distance(Knife()->transform()->position(), rest), 0, 1e-5f);
  // In flight to the first pose.
  ASSERT_TRUE(AdvanceUntil([this] { return Level()->CurrentObjectIndex() == 1; }, 3));
  WaitForPrompt();
  Verdict(true);
  ASSERT_TRUE(AdvanceUntil([this] { return engine::Tween::IsTweening(Knife()->gameObject()); }, 2));
  ASSERT_EQ(Knife()->CurrentStage(), KnifeStage::ChangingPos);
  PressAndHold(0.05);
  Lift();
  WaitForKnife(KnifeStage::OnStage1);
  Frames(2);
  EXPECT_FALSE(Knife()->CutReady());
  EXPECT_FALSE(engine::Tween::IsTweening(Knife()->gameObject())) << "no stroke was started";
  EXPECT_NEAR(Knife()->transform()->position().y, Knife()->_targetStart1->position().y, 1e-5f);
}

TEST_F(CakeOrRealKnife, EarlyReleaseCutsNothingAndLiftsTheKnifeBack) {
  StartOn(1);
  WaitForPrompt();
  Verdict(true);
  WaitForKnife(KnifeStage::OnStage1);
  auto* part = Object(0)->Obj.Get();
  PressAndHold(0.2);
  const float startY = Knife()->_targetStart1->position().y;
  EXPECT_LT(Knife()->transform()->position().y, startY - 0.1f) << "the stroke is under way";
  Lift();
  Advance(0.45);
  EXPECT_GT(Knife()->transform()->position().y, startY - 0.1f);
  Advance(0.1);
  EXPECT_NEAR(Knife()->transform()->position().y, startY, 1e-4f);
  EXPECT_EQ(Knife()->CurrentStage(), KnifeStage::OnStage1);
  EXPECT_EQ(Object(0)->Obj.Get(), part);
  EXPECT_EQ(Knife()->SliceHandler->CutCount(), 0);
  EXPECT_TRUE(CutOff(Object(0)).empty());
}

TEST_F(CakeOrRealKnife, TwoStrokesCutTwiceAndPresentTheSecondPiece) {
  StartOn(1);
  WaitForPrompt();
  Verdict(true);
  auto* cake = Object(0);
  WaitForKnife(KnifeStage::OnStage1);
  const engine::Vector3 partAt = cake->Obj->position();
  FullStroke();
  EXPECT_EQ(Knife()->SliceHandler->CutCount(), 1);
  ASSERT_EQ(CutOff(cake).size(), 1u);
  auto* first = CutOff(cake)[0];
  EXPECT_TRUE(cake->Obj->gameObject()->CompareTag(SliceHandler::SliceableTag));
  EXPECT_NE(cake->Obj->GetComponent<engine::MeshCollider>(), nullptr);
  WaitForKnife(KnifeStage::OnStage2);
  FullStroke();
  EXPECT_EQ(Knife()->CurrentStage(), KnifeStage::ChangingPos);
  auto pieces = CutOff(cake);
  ASSERT_EQ(pieces.size(), 2u);
  auto* second = pieces[0] == first ? pieces[1] : pieces[0];
  engine::Ref<engine::GameObject> presented(second);
  // The presentation ends in 1 s; then the cut count starts again.
  Advance(1.05);
  ASSERT_TRUE(presented);
  const engine::Vector3 at = presented->transform()->position();
  EXPECT_NEAR(at.x, partAt.x, 1e-4f);
  EXPECT_NEAR(at.y, partAt.y + 3, 1e-4f);
  EXPECT_NEAR(at.z, partAt.z - 1, 1e-4f);
  EXPECT_NEAR(presented->transform()->eulerAngles().y, 60, 0.05f);
  EXPECT_EQ(Knife()->SliceHandler->CutCount(), 0);
  EXPECT_NEAR(engine::Vec::Distance(first->transform()->position(), partAt), 0, 1e-4f) << "the first piece stays";
  EXPECT_NEAR(engine::Vec::Distance(Knife()->transform()->position(), Knife()->_tablePos->position()), 0, 1e-4f);
  // 0.3 s later the camera turns back and the next object shows up.
  ASSERT_TRUE(AdvanceUntil([this] { return Level()->CurrentObjectIndex() == 1; }, 1.5));
  WaitForPrompt();
  EXPECT_EQ(ContractTexts(), (std::vector<std::string>{"score 40", "stage true"}));
}

struct FailureCase {
  const char* name;
  int levelIndex;  // its first object
  bool sayCake;    // the wrong verdict
};

class CakeOrRealFailure : public CakeOrRealKnife, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(CakeOrRealFailure, EndsTheLevelOnceAndOpensTheSecondChance) {
  const auto& c = GetParam();
  StartOn(c.levelIndex);
  WaitForPrompt();
  Verdict(c.sayCake);
  if (c.sayCake) {
    WaitForKnife(KnifeStage::OnStage1);
    Touches().Press(0, Centre());
    ASSERT_TRUE(AdvanceUntil([this] { return Knife()->CurrentStage() == KnifeStage::Broken; }, 1));
    EXPECT_FALSE(Knife()->_knifeBody->activeSelf());
    EXPECT_TRUE(Knife()->_knifeBrokenParent->activeSelf());
    for (const auto& part : Knife()->_knifeParts) EXPECT_FALSE(part->isKinematic);
    // The stroke stopped where the blade met the object: held past its bottom, nothing is cut.
    Advance(1);
    Lift();
    EXPECT_EQ(Knife()->SliceHandler->CutCount(), 0);
    EXPECT_TRUE(Object(0)->Obj->gameObject()->CompareTag(SliceHandler::SliceableTag));
    EXPECT_TRUE(CutOff(Object(0)).empty()) << "a real object is never sliced after the level has failed";
  }
  ASSERT_TRUE(AdvanceUntil([this] { return Has("second chance opening"); }, 3)) << ContractJoined();
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"stage false", "score -80", "second chance opening"}));
  EXPECT_NEAR(TimeOf("second chance opening") - TimeOf("score -80"), 0.8, 2 * Frame);
  EXPECT_EQ(journal.Count("score -80"), 1u);
  EXPECT_EQ(HapticCount(engine::HapticTypes::Failure), 1);
}

INSTANTIATE_TEST_SUITE_P(Failures, CakeOrRealFailure,
                         ::testing::Values(FailureCase{"CakeInTheBasket", 1, false}, FailureCase{"KnifeOnARealObject", 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cakeorrealtest
