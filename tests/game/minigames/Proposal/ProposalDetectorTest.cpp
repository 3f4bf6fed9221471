// The detector: on a point it counts one per physics step, each _detectLightRaiseFrameCount
// steps a light (a medium haptic for all but the last), and the last light finishes the point;
// leaving keeps the lit lights and coming back goes on with the next; a press within 0.3 s of
// the last is ignored, and so is its release; the buttons show 2.5 s after the last point.
#include <gtest/gtest.h>

#include "tests/game/minigames/Proposal/ProposalFixture.h"

namespace proposaltest {
namespace {

// Five lights of 10 steps make 50 steps, and at 0.02 s a step the point takes 1 s of contact.
TEST_F(ProposalFixture, FiveLightsOfTenStepsTakeFiftyStepsAndFourMediumHaptics) {
  StartOn(0);
  ASSERT_EQ(Ctrl()->CurrentLevel()->_detectLightRaiseFrameCount, 10);
  ASSERT_EQ(Visual()->_timeFilledLights.size(), 5u);
  EveryHapticPlays();
  WaitForControl();
  // The detector is placed before the press, so contact begins at the point itself and no time
  // goes into moving there.
  PutDetectorAt(Point(0)->transform()->position());
  PressDetector();
  ASSERT_TRUE(AdvanceUntil([this] { return Visual()->_timeIndicatorIsOn; }, 1));
  EXPECT_EQ(Visual()->LightType(), Light::Green);
  EXPECT_TRUE(Visual()->_checkingLight->activeSelf());
  // Cleared once contact has begun, so the count below holds only what the lights play: one for
  // each of the first four, none for the fifth.
  engine::Haptics::ClearCalls();
  const double entered = Now();
  ASSERT_TRUE(AdvanceUntil([this] { return !Point(0)->IsOn(); }, 2));
  // The state is looked at between frames while the steps run on their own 0.02 s clock, so the
  // end may be seen up to a frame away from the exact second.
  EXPECT_NEAR(Now() - entered, 50 * Step, Frame + 1e-6) << "50 physics steps of contact";
  EXPECT_EQ(MediumHaptics(), 4);
  EXPECT_EQ(Ctrl()->TriggerCounter(), 1);
  EXPECT_TRUE(Point(1)->IsOn()) << "the next point lights";
  // -1 means that no light is lit, so the next point starts its count from the first light.
  EXPECT_EQ(Visual()->LitIndex(), -1);
  for (const auto& light : Visual()->_timeFilledLights) EXPECT_FALSE(light->activeSelf()) << "the last light is hidden at once";
  EXPECT_TRUE(SensorOn()) << "switched off and on again";
}

TEST_F(ProposalFixture, LeavingAfterThreeLightsAndComingBackLightsTheFourth) {
  StartOn(0);
  WaitForControl();
  const engine::Vector3 point = Point(0)->transform()->position();
  PutDetectorAt(point);
  PressDetector();
  // The index counts from zero: 2 means that three lights are lit.
  ASSERT_TRUE(AdvanceUntil([this] { return Visual()->LitIndex() == 2; }, 2));
  // Moved sideways out of contact while the finger stays down, so it is leaving the point and not
  // a release that stops the count.
  PutDetectorAt(point + engine::Vector3(0.6f, 0, 0));
  Frames(3);
  EXPECT_EQ(Visual()->LightType(), Light::Red);
  EXPECT_FALSE(Visual()->_timeIndicatorIsOn);
  // One second is 50 steps, enough to light all five if the steps were still counted away from the
  // point.
  Advance(1);
  EXPECT_EQ(Visual()->LitIndex(), 2) << "the lit lights stay";
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Visual()->_timeFilledLights[static_cast<std::size_t>(i)]->activeSelf());
  PutDetectorAt(point);
  ASSERT_TRUE(AdvanceUntil([this] { return Visual()->LitIndex() == 3; }, 1));
  EXPECT_TRUE(Visual()->_timeFilledLights[3]->activeSelf());
  // The fourth light is not the last, so the point stays on until the fifth.
  EXPECT_TRUE(Point(0)->IsOn());
}

TEST_F(ProposalFixture, PressWithinAThirdOfASecondIsIgnoredAndSoIsItsRelease) {
  StartOn(0);
  EveryHapticPlays();
  WaitForControl();
  // A press and a release each run two frames, so this pair takes 4/60 s, well inside the 0.3 s
  // window for the next press.
  PressDetector();
  EXPECT_TRUE(Det()->Selected());
  ReleaseDetector();
  EXPECT_EQ(MediumHaptics(), 1);
  EXPECT_EQ(Visual()->LightType(), Light::Gray);
  // 0.07 s after the first press.
  PressDetector();
  // An ignored press leaves the detector unselected and its sensor off, so no light can be earned
  // by tapping quickly.
  EXPECT_FALSE(Det()->Selected());
  EXPECT_FALSE(SensorOn());
  ReleaseDetector();
  EXPECT_EQ(MediumHaptics(), 1) << "the ignored press's release plays nothing";
  // With the four frames of the ignored press and its release, more than 0.3 s has passed since
  // either press, so the next one counts whichever of them the window is measured from.
  Advance(0.3);
  PressDetector();
  EXPECT_TRUE(Det()->Selected());
  EXPECT_TRUE(SensorOn());
  ReleaseDetector();
}

TEST_F(ProposalFixture, VerdictReadsFakeAndTheButtonsShowTwoAndAHalfSecondsAfterTheLastPoint) {
  StartOn(1);
  // The points are finished through the controller, without contact or lights, so the time taken
  // here is that of the last point itself.
  FinishAllPoints();
  const double done = Now();
  EXPECT_FALSE(Ctrl()->_radarObject->activeSelf());
  EXPECT_FALSE(Det()->ControlEnabled());
  EXPECT_EQ(Visual()->LightType(), Light::Closed);
  EXPECT_TRUE(Visual()->_fakeTextLight->activeSelf());
  EXPECT_FALSE(Visual()->_realTextLight->activeSelf());
  // Asks for green directly, past the detector, to show that the lights themselves refuse a change
  // after the verdict.
  Visual()->DetectLightSet_Green();
  EXPECT_EQ(Visual()->LightType(), Light::Closed) << "closed lights no longer change";
  ASSERT_TRUE(AdvanceUntil([this] { return Ctrl()->_buttonsParent->activeSelf(); }, 4));
  EXPECT_NEAR(Now() - done, Controller::ButtonsDelay, 2 * Frame);
  EXPECT_EQ(Det()->_openCloseAnimator->GetCurrentAnimatorStateInfo(0).name, "Close");
  // 1.9 s and then 0.2 s more put the 2 s hide between two checks: still shown at 1.9 s, gone by
  // 2.1 s.
  Advance(1.9);
  EXPECT_TRUE(Det()->_objectTransform->gameObject()->activeSelf());
  Advance(0.2);
  EXPECT_FALSE(Det()->_objectTransform->gameObject()->activeSelf()) << "the detector hides 2 s after closing";
}

// The answer and the ring are set apart, so the four pairs can be tried on one level. The outcome
// is a success when the two agree, and the two strings name the animator states expected for the
// body and the face.
struct DecisionCase {
  const char* name;
  bool sayReal;
  bool ringReal;
  const char* character;
  const char* face;
  bool success;
};

class ProposalDecision : public ProposalFixture, public ::testing::WithParamInterface<DecisionCase> {};

TEST_P(ProposalDecision, AnswerAndRingDecideTheReactionAndTheOutcome) {
  const auto& c = GetParam();
  StartOn(0);
  // Replaces the level's own value before the points are finished, so the verdict and the answer
  // come after the change.
  Ctrl()->CurrentLevel()->isObjectReal = c.ringReal;
  FinishAllPoints();
  ASSERT_TRUE(AdvanceUntil([this] { return Ctrl()->_buttonsParent->activeSelf(); }, 4));
  ASSERT_TRUE(Click(ButtonNamed(c.sayReal ? "Real" : "Fake")));
  Frames(1);
  const double answered = Now();
  EXPECT_FALSE(Ctrl()->_buttonsParent->activeSelf()) << "one answer: the buttons hide";
  // Gives the animators time to take their triggers, which happens at an update and not at the
  // click.
  Frames(2);
  EXPECT_EQ(Ctrl()->_characterAnimator->GetCurrentAnimatorStateInfo(0).name, c.character);
  EXPECT_EQ(Ctrl()->_characterFaceAnimator->GetCurrentAnimatorStateInfo(0).name, c.face);
  // The two outcomes start with different events: a right answer finishes first and scores 50
  // after it, while a wrong one scores -80 first and opens the second chance 2 s later. The wait
  // is for whichever comes first.
  const std::string end = c.success ? "finish true" : "score -80";
  ASSERT_TRUE(AdvanceUntil([this, &end] { return Has(end); }, 3));
  EXPECT_NEAR(TimeOf(end) - answered, c.success ? Controller::SuccessSeconds : Controller::FailureSeconds, 2 * Frame);
  // Longer than the 2 s before the second chance opens, so the list compared below is complete and
  // would show any extra event.
  Advance(2.5);
  if (c.success) {
    EXPECT_EQ(OutcomeWithoutDelay(), (std::vector<std::string>{"finish true", "score 50"}));
  } else {
    EXPECT_EQ(Outcome(), (std::vector<std::string>{"score -80", "second chance opening"}));
    EXPECT_NEAR(TimeOf("second chance opening") - TimeOf("score -80"), 2, 2 * Frame);
  }
}

// Both wrong answers share one reaction, happy in body and face, while the right ones differ: the
// fake ring brings sadness and anger, the real ring a smile.
INSTANTIATE_TEST_SUITE_P(Answers, ProposalDecision,
                         ::testing::Values(DecisionCase{"FakeOnAFakeRing", false, false, "FinishSad", "Angry", true},
                                           DecisionCase{"FakeOnARealRing", false, true, "FinishHappy", "Happy", false},
                                           DecisionCase{"RealOnAFakeRing", true, false, "FinishHappy", "Happy", false},
                                           DecisionCase{"RealOnARealRing", true, true, "Holding", "Smiling", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace proposaltest

namespace proposaltest {
namespace {

TEST_F(ProposalFixture, InstanceLastsAsLongAsItsGame) {
  StartOn(0);
  EXPECT_EQ(Controller::Instance.Get(), Ctrl());
  // This reference turns empty when the game is destroyed, so it can be tested afterwards where a
  // plain pointer would dangle.
  engine::Ref<ProposalMiniGameManager> first(Game());
  ASSERT_TRUE(PlayToEnd(true));
  ASSERT_TRUE(AdvanceUntil([&first] { return !first; }, 5)) << "the host destroys the finished game";
  // Empty, or the controller of the next level's game.
  auto* instance = Controller::Instance.Get();
  // A later game may already have set the instance, so empty is not the only good result; what
  // must not remain is the finished game's controller.
  EXPECT_TRUE(instance == nullptr || (Game() && instance == Ctrl()));
}

}  // namespace
}  // namespace proposaltest
