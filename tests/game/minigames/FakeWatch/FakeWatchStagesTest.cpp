// The three stages by touches: the scrub runs only on moving frames and the stage ends at the
// closing clip's event; parts are accepted strictly inside their distance, stay in the clamp
// box on the drag plane, move one at a time and settle on their place; the joystick's ratio
// turns the watch within its limits; the turning stage ends its time after the first movement,
// once.
#include <cmath>

#include "tests/game/minigames/FakeWatch/FakeWatchFixture.h"

namespace fakewatchtest {
namespace {

using engine::Vector2;
using engine::Vector3;

// The tests go through the stages in their fixed order: StartOn opens the scrub, ScrubOpen leads
// to the parts and PlaceAll to the joystick, each waiting for the stage change, so a later stage
// can't be tested without the earlier helpers. StartOn also clears the haptic calls, so haptic
// counts begin at zero.
class FakeWatchStages : public FakeWatchFixture {};

// ---- scrub ----

TEST_F(FakeWatchStages, AScrubOfTwoSecondsJumpsOpenAfterOnePointSevenSecondsOfMovingFrames) {
  StartOn(0);
  // The watch jumps open at 0.85 of the scrub, so with 2 s this is at 1.7 s. A hundred moving
  // frames make 1.667 s, or 0.833, just short of it; three more make 1.717 s, or 0.858, just past
  // it.
  Motion()->_motionDuration = 2;
  Vector2 finger(540, 1500);
  Press(finger);
  const float before = Motion()->MotionTime();
  for (int i = 0; i < 100; ++i) MoveBy(finger, Vector2(0, -12));
  EXPECT_GT(Motion()->MotionTime(), before);
  EXPECT_LT(Motion()->MotionTime(), 0.85f);
  EXPECT_FALSE(Motion()->AnimFinished());
  // These frames move the other way and still add time: moving counts, not the direction.
  for (int i = 0; i < 3; ++i) MoveBy(finger, Vector2(0, 12));
  EXPECT_TRUE(Motion()->AnimFinished());
  // The jump sets the time to its end and doesn't leave it at the 0.858 reached.
  EXPECT_FLOAT_EQ(Motion()->MotionTime(), 1);
}

TEST_F(FakeWatchStages, ARestingOrLiftedFingerHoldsTheScrubAndTheNextMovementResumesIt) {
  StartOn(0);
  Vector2 finger(540, 1500);
  Press(finger);
  for (int i = 0; i < 30; ++i) MoveBy(finger, Vector2(0, -12));
  const float moved = Motion()->MotionTime();
  // Thirty frames are 0.5 s of a 1.5 s scrub, a third. One frame is worth about 0.011, so the
  // tolerance allows for less than two frames.
  EXPECT_NEAR(moved, 30.0f / 60 / 1.5f, 0.02f);
  Frames(30);  // the finger rests
  EXPECT_FLOAT_EQ(Motion()->MotionTime(), moved);
  Release();
  Frames(30);
  EXPECT_FLOAT_EQ(Motion()->MotionTime(), moved);
  // The new press starts back at the first point, so the resumed time can't depend on where the
  // finger left off.
  finger = Vector2(540, 1500);
  Press(finger);
  for (int i = 0; i < 10; ++i) MoveBy(finger, Vector2(0, -12));
  EXPECT_GT(Motion()->MotionTime(), moved);
}

TEST_F(FakeWatchStages, TheScrubStageEndsAtTheClosingClipsEventOnly) {
  StartOn(0);
  Vector2 finger(540, 1500);
  Press(finger);
  // Small steps keep the finger on the screen: even all 200 frames would take it only from 1500
  // down to 500.
  for (int i = 0; i < 200 && !Motion()->AnimFinished(); ++i) MoveBy(finger, Vector2(0, -5));
  ASSERT_TRUE(Motion()->AnimFinished());
  const double jumped = engine::Time::unscaledTime();
  Release();
  // Checked right after the lift, since neither the jump nor the release may end the stage; the
  // clip's event does so about half a second later.
  EXPECT_FALSE(Has("stage true"));
  EXPECT_FALSE(Motion()->_input->gameObject()->activeSelf()) << "the scrub area goes with the jump";
  ASSERT_TRUE(AdvanceUntil([this] { return Has("stage true"); }, 2));
  EXPECT_NEAR(TimeOf("stage true") - jumped, 0.5, 0.05);
  EXPECT_EQ(Level()->CurrentState(), WatchStages::Reveal);
}

// ---- parts ----

TEST_F(FakeWatchStages, APartExactlyAtItsAcceptDistanceIsRefusedAndJustInsideIsPlaced) {
  StartOn(0);
  ScrubOpen();
  auto* part = Part(0);
  const Vector3 start = part->transform()->position();
  CarryToPlace(part, Vector3(0.3f, 0, 0));
  // The part eases after the finger, so its real distance isn't exactly 0.3. The limit is
  // therefore set to the measured distance, which makes both equal to the last bit and shows that
  // the comparison is strict.
  part->_distanceToAccept = part->DistanceToPlace();
  Release();
  EXPECT_EQ(TransientCount(), 1);
  EXPECT_TRUE(part->enableInput);
  // The refused part needs time to travel back, and must be at its start before it is picked up
  // again.
  Advance(1.5);
  EXPECT_LT(engine::Vec::Distance(part->transform()->position(), start), 0.01f) << "back to its start";

  CarryToPlace(part, Vector3(0.3f, 0, 0));
  // nextafter gives the smallest float above the distance, so the part is inside by the least
  // possible amount.
  part->_distanceToAccept = std::nextafter(part->DistanceToPlace(), 1.0f);
  Release();
  EXPECT_FALSE(part->enableInput);
  EXPECT_EQ(part->transform()->parent(), part->_place->correctPoint.Get());
  // Still the one from the refusal: a placed part doesn't play this transient.
  EXPECT_EQ(TransientCount(), 1);
}

TEST_F(FakeWatchStages, APlacedPartSettlesOnItsPlaceInThreeQuartersOfASecondThenPlaysSuccess) {
  StartOn(0);
  ScrubOpen();
  auto* part = Part(0);
  CarryToPlace(part, Vector3(0.1f, 0, 0));
  Release();
  const double placed = engine::Time::unscaledTime();
  ASSERT_FALSE(part->enableInput);
  // The part now hangs under its correct point, so its local position is what is left to travel.
  // The offset of 0.1 makes sure there is something left.
  EXPECT_GT(engine::Vec::Magnitude(part->transform()->localPosition()), 0.01f);
  Advance(0.8);
  EXPECT_LT(engine::Vec::Magnitude(part->transform()->localPosition()), 1e-4f);
  ASSERT_EQ(HapticCount(engine::HapticTypes::Success), 1);
  EXPECT_NEAR(HapticTimes(engine::HapticTypes::Success)[0] - placed, 0.75, 0.05);
}

TEST_F(FakeWatchStages, ADragFarOffScreenKeepsThePartInTheClampBoxOnItsPlane) {
  StartOn(0);
  ScrubOpen();
  auto* part = Part(0);
  Press(part->gameObject());
  // The four points lie beyond the four corners of the screen, so each pushes against two sides of
  // the box at once, and each side is met twice.
  for (const Vector2 far : {Vector2(-3000, -4000), Vector2(5000, 9000), Vector2(-3000, 9000), Vector2(5000, -4000)}) {
    MoveTo(far, 0.2f);
    // The part follows with a lag, so it is given a second to reach the edge before its position
    // is read.
    Advance(1);
    const Vector3 at = part->transform()->position();
    EXPECT_GE(at.x, -1.5f - 1e-3f);
    EXPECT_LE(at.x, 1.5f + 1e-3f);
    EXPECT_GE(at.y, 1.0f - 1e-3f);
    EXPECT_LE(at.y, 6.0f + 1e-3f);
    EXPECT_NEAR(at.z, -3.5f, 1e-3f);
  }
  Release();
}

TEST_F(FakeWatchStages, OnlyTheCurrentPartTakesATouch) {
  StartOn(0);
  ScrubOpen();
  auto* second = Part(1);
  const Vector3 start = second->transform()->position();
  // The goal lies inside the clamp box and on the drag plane, so a part that took the touch would
  // clearly move.
  DragTo(second->gameObject(), Vector3(0, 5, -3.5f), 0.3f);
  Advance(0.5);
  EXPECT_LT(engine::Vec::Distance(second->transform()->position(), start), 1e-4f);
  EXPECT_EQ(HapticCount(engine::HapticTypes::LightImpact), 0);
  CarryToPlace(Part(0));
  Release();
  EXPECT_TRUE(second->_touchArea->enabled()) << "the next part comes on after the first is placed";
}

// ---- joystick ----

struct RatioCase {
  Vector2 ratio;
  float x, y;  // target angles
};

TEST_F(FakeWatchStages, TheJoysticksRatioTurnsTheWatchWithinItsLimits) {
  StartOn(0);
  ScrubOpen();
  PlaceAll();
  ASSERT_FLOAT_EQ(Joystick()->DpadRadius(), 270);
  // The axes cross: the ratio's x turns the watch about y by -50 degrees at full tilt, and its y
  // turns it about x by 30. Half of each, (0.5, 0.5), gives 15 and -25.
  const std::vector<RatioCase> cases = {
      {{0, 0}, 0, 0}, {{1, 0}, 0, -50}, {{-1, 0}, 0, 50}, {{0, 1}, 30, 0}, {{0, -1}, -30, 0}, {{0.5f, 0.5f}, 15, -25},
  };
  Vector2 press(540, 500);
  Press(press);
  const Vector2 centre = Joystick()->DpadCenter();
  // The ratio is the finger's distance from the centre divided by the radius. It starts at (-0.1,
  // -0.99), so a press at (540, 500) puts the centre at (567, 767.3), up and to the right of the
  // finger.
  EXPECT_NEAR(centre.x, press.x + 0.1f * 270, 0.01f) << "a press continues from the starting ratio";
  EXPECT_NEAR(centre.y, press.y + 0.99f * 270, 0.01f);
  for (const auto& c : cases) {
    // This turns the formula round to find the finger's place for a wanted ratio. No case goes
    // beyond the radius, so the centre read once stays valid for all of them.
    MoveTo(centre + c.ratio * 270.0f, 0.1f);
    EXPECT_NEAR(Joystick()->currentDeltaRatio.x, c.ratio.x, 1e-3f);
    EXPECT_NEAR(Joystick()->currentDeltaRatio.y, c.ratio.y, 1e-3f);
    EXPECT_NEAR(Watch()->TargetRotation().x, c.x, 0.05f) << c.ratio.x << "," << c.ratio.y;
    EXPECT_NEAR(Watch()->TargetRotation().y, c.y, 0.05f) << c.ratio.x << "," << c.ratio.y;
  }
  // Beyond the radius the centre follows the finger.
  MoveTo(centre + Vector2(270, 0), 0.1f);
  // Two radii from the old centre: the centre is pulled along by one radius, 270, and the ratio
  // stays at its full 1.
  MoveTo(centre + Vector2(540, 0), 0.1f);
  EXPECT_NEAR(Joystick()->DpadCenter().x, centre.x + 270, 0.01f);
  EXPECT_NEAR(Joystick()->currentDeltaRatio.x, 1, 1e-3f);
  Release();
  // A new press resumes the last ratio.
  const Vector2 again(300, 400);
  Press(again);
  // The last ratio was (1, 0), so the centre lies one radius to the left of the finger, at (30,
  // 400).
  EXPECT_NEAR(Joystick()->DpadCenter().x, again.x - 270, 0.01f);
  EXPECT_NEAR(Joystick()->DpadCenter().y, again.y, 0.01f);
  Release();
}

TEST_F(FakeWatchStages, TheTurningStageEndsItsTimeAfterTheFirstMovementWhateverFollows) {
  StartOn(0);
  ScrubOpen();
  PlaceAll();
  // The stage is already open, so a count that began with the stage instead of the first movement
  // would be running by now.
  Advance(2);
  EXPECT_FALSE(Rotate()->CounterRunning()) << "no movement, no count";
  Vector2 finger(540, 500);
  Press(finger);
  MoveBy(finger, Vector2(20, 0));
  const double moved = engine::Time::unscaledTime();
  ASSERT_TRUE(Rotate()->CounterRunning());
  Release();  // no more turning
  ASSERT_TRUE(AdvanceUntil([this] { return PanelShown(); }, 5));
  // Measured from the one small move, although the finger was lifted right after it: the count
  // needs no further turning.
  EXPECT_NEAR(engine::Time::unscaledTime() - moved, Rotate()->_targetTime, 0.05);
  // The two entries come from the scrub and the parts; opening the panel adds none.
  EXPECT_EQ(ContractTexts(), (std::vector<std::string>{"stage true", "stage true"})) << "the decision reports no stage";
}

TEST_F(FakeWatchStages, LaterJoystickDragsNeitherRerunTheCounterNorReopenTheDecision) {
  StartOn(0);
  ScrubOpen();
  PlaceAll();
  TurnUntilDecision();
  ASSERT_TRUE(Rotate()->Completed());
  // Kept to show that the 300 further moving frames, five seconds of turning, add nothing to the
  // finished count.
  const float counted = Rotate()->CurrentTime();
  int reopened = 0;
  // Added after the panel has opened, so it counts how often a single click on the button reaches
  // this listener.
  Panel()->_real->onClick.AddListener([&reopened] { ++reopened; });
  Vector2 finger(540, 500);
  Press(finger);
  for (int i = 0; i < 300; ++i) MoveBy(finger, Vector2(i % 60 < 30 ? 8 : -8, 0));
  Release();
  EXPECT_FALSE(Rotate()->CounterRunning());
  EXPECT_FLOAT_EQ(Rotate()->CurrentTime(), counted);
  ASSERT_TRUE(Click(Panel()->_real.Get()));
  Advance(2);
  EXPECT_EQ(reopened, 1) << "one listener: the panel was not set up again";
  // Entries 0 and 1 are the two stages, so the score is the first thing reported after them.
  EXPECT_EQ(ContractTexts()[2], "score 80");
}

}  // namespace
}  // namespace fakewatchtest
