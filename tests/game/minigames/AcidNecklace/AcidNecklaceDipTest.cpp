// A necklace in the acid: it bubbles while dipped and a real one shines, the fake one morphs;
// out of the acid each takes its colour over a second and the buttons grow a second later,
// never while it stays in; only the first dip and the first way out count.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/minigames/AcidNecklace/AcidNecklaceFixture.h"

namespace acidnecklacetest {
namespace {

class AcidNecklaceDipTest : public AcidNecklaceFixture {
 protected:
  static bool SameColor(const engine::Color& a, const engine::Color& b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f && std::abs(a.a - b.a) < 1e-4f;
  }
};

TEST_F(AcidNecklaceDipTest, TheRealNecklaceShinesAndTakesItsColourTheButtonsComeASecondAfterItLeaves) {
  Start();
  auto* og = Gameplay()->_specialChainOg.Get();
  EXPECT_FALSE(og->Fake);
  Dip(0);
  EXPECT_TRUE(og->TouchedAcid());
  EXPECT_TRUE(og->_bubbles->isPlaying());
  EXPECT_TRUE(og->_shine->isPlaying()) << "a real necklace shines";
  const double left = TakeOut(0);
  ASSERT_GE(left, 0);
  EXPECT_FALSE(og->_bubbles->isPlaying());
  EXPECT_TRUE(og->_particleOG->isPlaying());
  ASSERT_TRUE(AdvanceUntil([this] { return !ButtonsDown(); }, 2)) << ContractJoined();
  EXPECT_NEAR(engine::Time::unscaledTime() - left, AcidNecklaceGameplayManager::ButtonsDelay, 2 * Frame);
  EXPECT_TRUE(ButtonFor(Originality::Real)->Registered());
  EXPECT_TRUE(ButtonFor(Originality::Fake)->Registered());
  UntilButtonsUp();
  EXPECT_TRUE(SameColor(og->_meshRenderer->material()->color(), og->_targetColor)) << "the colour has arrived after a second";
  EXPECT_TRUE(SameColor(og->_textOG->material()->color(), og->_targetColor));
}

TEST_F(AcidNecklaceDipTest, TheFakeNecklaceDoesNotShineButMorphsAndColoursEveryMaterial) {
  Start();
  Judge(0, Originality::Real);
  auto* optimus = Gameplay()->_specialChainOptimus.Get();
  EXPECT_TRUE(optimus->Fake);
  UntilLive(1);
  EXPECT_TRUE(optimus->_glitter->isPlaying()) << "it glitters once it has arrived";
  Dip(1);
  EXPECT_TRUE(optimus->_bubbles->isPlaying());
  EXPECT_FALSE(optimus->_shine->isPlaying()) << "a fake necklace does not shine";
  EXPECT_FALSE(optimus->_glitter->isPlaying());
  Advance(2.1);
  for (int shape : {0, 1}) EXPECT_FLOAT_EQ(optimus->_skinnedMeshRenderer->GetBlendShapeWeight(shape), 100) << "shape " << shape;
  TakeOut(1);
  Advance(1.1);
  for (auto* material : optimus->_skinnedMeshRenderer->materials()) EXPECT_TRUE(SameColor(material->color(), optimus->_targetColor));
  EXPECT_TRUE(ButtonsUp());
}

TEST_F(AcidNecklaceDipTest, ANecklaceLeftInTheAcidNeverBringsTheButtons) {
  Start();
  Dip(0);
  Advance(4);
  EXPECT_FALSE(Gameplay()->_specialChainOg->LeftAcid());
  EXPECT_TRUE(ButtonsDown());
  EXPECT_EQ(completions[0], 0);
}

TEST_F(AcidNecklaceDipTest, OnlyTheFirstDipCountsASecondGivesNoReactionAndNoButtons) {
  Start();
  auto* og = Gameplay()->_specialChainOg.Get();
  Dip(0);
  TakeOut(0);
  // In again and out again before the buttons have come.
  Dip(0);
  EXPECT_FALSE(og->_bubbles->isPlaying()) << "no second reaction";
  TakeOut(0);
  EXPECT_EQ(completions[0], 1);
  UntilButtonsUp();
  ASSERT_TRUE(Click(ButtonFor(Originality::Real)->_button.Get()));
  // A second way out would have grown the buttons again after its own second.
  Advance(1.5);
  EXPECT_TRUE(ButtonsDown());
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"score 80"})) << ContractJoined();
}

TEST_F(AcidNecklaceDipTest, DragsMoveTheNecklaceTenPixelsAUnitWithinTheBounds) {
  Start();
  auto* controller = Controller(0);
  Press(DragFrom);
  MoveTo(DragFrom + engine::Vector2(200, 200), 0.3f);
  Advance(1);
  const auto target = controller->_targetPosWithoutLerp->position();
  EXPECT_FLOAT_EQ(target.x, controller->_xMax);
  EXPECT_FLOAT_EQ(target.y, controller->_yMax);
  EXPECT_NEAR(glm::distance(controller->Chain->transform()->position(), target), 0.0f, 1e-2f) << "the necklace has followed";
  MoveTo(DragFrom + engine::Vector2(185, 195), 0.2f);
  Advance(0.2);
  EXPECT_NEAR(controller->_targetPosWithoutLerp->position().x, controller->_xMax - 1.5f, 1e-4f);
  EXPECT_NEAR(controller->_targetPosWithoutLerp->position().y, controller->_yMax - 0.5f, 1e-4f);
  Release();
}

}  // namespace
}  // namespace acidnecklacetest
