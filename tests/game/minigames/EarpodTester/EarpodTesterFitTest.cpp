// An earpod on its way to the ear: a release before the fit flies it home, a fit settles it in
// the ear and switches the selection off, a fitted or sent-away earpod cannot be taken, and the
// customer hears the first fit of a run fake and every later one real, whatever the earpod.
#include <gtest/gtest.h>

#include "tests/game/minigames/EarpodTester/EarpodTesterFixture.h"

namespace earpodtestertest {
namespace {

// Drives a real finger through the bench to carry earpods from the box to the ear, then reads the
// game's own objects to see what followed. Take presses and lets the earpod rise, Fit carries it
// on until it sits in the ear and both buttons are up, and FitAndCall also answers. The sounds
// suite repeats that run with different earpods first, while the depth suite needs no scene and
// calls the depth formula directly.
class EarpodTesterFitTest : public EarpodTesterFixture {};

TEST_F(EarpodTesterFitTest, AReleaseBeforeTheFitReturnsTheEarpodHome) {
  Start();
  auto* earpod = Earpod(0);
  const auto home = earpod->transform()->position();
  const auto homeRotation = earpod->transform()->rotation();
  ASSERT_TRUE(Take(0));
  EXPECT_TRUE(earpod->_targetPosition->gameObject()->activeSelf()) << "the ear's marker shows while it is held";
  EXPECT_NEAR(earpod->transform()->position().y, home.y + EarpodsController::LiftHeight, 1e-3f);
  MoveTo(ScreenOf(Spot(earpod->gameObject())) + engine::Vector2(0, 80), 0.2f);
  // The finger goes 80 pixels up, so the height must pass the lift alone by more than 0.1.
  EXPECT_GT(earpod->transform()->position().y, home.y + EarpodsController::LiftHeight + 0.1f) << "it follows the finger";
  Release();
  EXPECT_FALSE(earpod->_targetPosition->gameObject()->activeSelf());
  Advance(0.5);
  EXPECT_NEAR(glm::distance(earpod->transform()->position(), home), 0.0f, 1e-3f);
  // A quaternion and its negative are the same rotation, hence the absolute dot product, which is
  // near 1 when the two turns agree.
  EXPECT_GT(std::abs(glm::dot(earpod->transform()->rotation(), homeRotation)), 1 - 1e-5f) << "turned back";
  EXPECT_FALSE(earpod->IsFit());
  EXPECT_TRUE(ButtonsDown());
}

TEST_F(EarpodTesterFitTest, AFittedEarpodSitsInTheEarAndNothingIsSelectableMeanwhile) {
  Start();
  Fit(0);
  auto* earpod = Earpod(0);
  EXPECT_NEAR(glm::distance(earpod->transform()->position(), Ear()), 0.0f, 1e-3f);
  EXPECT_EQ(earpod->transform()->parent(), earpod->_targetPosition->parent()) << "it belongs to the customer's head";
  EXPECT_FALSE(earpod->_fingerSelectable->enabled());
  EXPECT_FALSE(earpod->_fingerDrag->enabled());
  EXPECT_FALSE(Gameplay()->_touchSelection->enabled());
  EXPECT_FALSE(Take(1)) << "no other earpod while one sits in the ear";
  // Take leaves the finger down even when it returns false, so it must be lifted before the next
  // press.
  Release();
  EXPECT_FALSE(Take(0)) << "the fitted one cannot be taken";
  Release();
  Advance(EarpodTesterGameplayManager::CameraInSeconds);
  EXPECT_NEAR(glm::distance(Camera()->transform()->position(), EarpodTesterGameplayManager::CameraIn), 0.0f, 1e-3f);
}

TEST_F(EarpodTesterFitTest, AnEarpodSentAwayIsHiddenAndCannotBeTaken) {
  Start();
  FitAndCall(0, Originality::Fake);
  Advance(0.5);
  EXPECT_FALSE(Earpod(0)->gameObject()->activeSelf());
  EXPECT_TRUE(Gameplay()->_touchSelection->enabled());
  // Fit first waits up to 3 s for the selection to be on and the camera's tween to end, so the
  // second earpod needs no extra wait here.
  Fit(1);
  EXPECT_EQ(Gameplay()->_index, 2);
}

// Both numbers are earpod indices passed to Fit, and they must differ, because the first earpod is
// hidden after its call.
struct FirstFitCase {
  int first;  // authored Real (0) or Fake (1)
  int second;
};

class EarpodTesterSounds : public EarpodTesterFixture, public ::testing::WithParamInterface<FirstFitCase> {};

TEST_P(EarpodTesterSounds, TheFirstFitSoundsFakeAndEveryLaterOneReal) {
  Start();
  const auto& c = GetParam();
  Fit(c.first);
  Advance(0.2);
  EXPECT_EQ(Gameplay()->_currentEarpodType, EarpodType::Fake);
  EXPECT_EQ(CustomerState(), "Fake");
  EXPECT_TRUE(Gameplay()->_customer->_fakeSound->isPlaying());
  EXPECT_FALSE(Gameplay()->_customer->_realSound->isPlaying());
  ASSERT_TRUE(Click(ButtonFor(Originality::Fake)->_button.Get()));
  Advance(0.2);
  EXPECT_EQ(CustomerState(), "Idle");
  EXPECT_FALSE(Gameplay()->_customer->_fakeSound->isPlaying());
  Fit(c.second);
  Advance(0.2);
  EXPECT_EQ(Gameplay()->_currentEarpodType, EarpodType::Real);
  EXPECT_EQ(CustomerState(), "Real");
  EXPECT_TRUE(Gameplay()->_customer->_realSound->isPlaying());
  // One answered call and a second fit do not end the run, so the outcome is still empty.
  EXPECT_EQ(Outcome(), std::vector<std::string>{}) << ContractJoined();
}

// With {0, 1} an earpod authored Real must still sound fake, and then one authored Fake must sound
// real, so the order of fits decides and not the authored type.
INSTANTIATE_TEST_SUITE_P(EitherAuthoredType, EarpodTesterSounds, ::testing::Values(FirstFitCase{0, 1}, FirstFitCase{1, 2}),
                         [](const auto& info) { return std::string("FirstFitAuthored") + (info.param.first == 0 ? "Real" : "Fake"); });

struct AssistCase {
  const char* name;
  float earpodY;
  float expectedTarget;  // the z a step moves toward
};

class EarpodTesterDepthAssist : public ::testing::TestWithParam<AssistCase> {};

// The ear is at height 8.5, home depth is -7 and the band reaches 2 either way. From z -6 toward a
// target of -5 the step gives -6 + 1/6, about -5.833; toward home it gives -6 - 1/6, about -6.167.
TEST_P(EarpodTesterDepthAssist, AStepMovesASixthOfTheWayTowardTheBandsTarget) {
  const auto& c = GetParam();
  const engine::Vector3 ear(0, 8.5f, -2.5f);
  const float z = EarpodsController::AssistedZ(engine::Vector3(0, c.earpodY, -6), ear, -7, 2);
  EXPECT_NEAR(z, -6 + (c.expectedTarget + 6) / 6, 1e-5f);
}

// Inside the band the expected target is -3.5 less the height difference: 1.5 above or below gives
// -5. The edge is already outside, so a difference of exactly 2 (10.5) goes home.
INSTANTIATE_TEST_SUITE_P(
    InsideAndOutsideTheBand, EarpodTesterDepthAssist,
    ::testing::Values(AssistCase{"AtTheEarsHeight", 8.5f, -3.5f}, AssistCase{"AboveInsideTheBand", 10.0f, -5.0f},
                      AssistCase{"BelowInsideTheBandCountsTheDifferenceUnsigned", 7.0f, -5.0f},
                      AssistCase{"AtTheBandsEdgeGoesHome", 10.5f, -7.0f}, AssistCase{"FarBelowGoesHome", 4.0f, -7.0f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace earpodtestertest
