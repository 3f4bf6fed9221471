// The rub stage: the tool goes live a second after the stage starts; it steers like a
// virtual stick; the stage completes once, after the grime counter's OnInside, at a release
// or 2 s later; the rewarded item chooses the tool and its particles; a second finger takes
// over the held tool.
#include <cmath>

#include "tests/game/minigames/Fakeantics/FakeanticsFixture.h"

namespace fakeanticstest {
namespace {

using FakeanticsRub = FakeanticsFixture;

// One ending of the rub: whether the counter reached its mark, whether the finger then lifts, and
// when completion must follow.
struct CompletionCase {
  const char* name;
  bool inside;          // the grime counter reached its mark
  bool release;         // then the finger lifts
  double completesAfter;  // seconds after the counter's mark, -1 for never
};

class FakeanticsRubCompletion : public FakeanticsFixture, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(FakeanticsRubCompletion, CompletesOnlyAfterTheCounterAtAReleaseOrTwoSecondsLater) {
  const auto& c = GetParam();
  StartOn();
  ToRubStage();
  // Counted rather than flagged, so that a second completion from the timer or a late release
  // would show.
  int completions = 0;
  auto connection = Rub()->StagedCompleted.Subscribe([&completions] { ++completions; });
  const float r = Stick()->DpadRadius();
  if (c.inside) {
    RubUntilInside();
    // Reaching the mark starts the chronometer that completes the stage if the finger never lifts.
    EXPECT_TRUE(Rub()->_timer->IsRunning());
  } else {
    // A short stroke of 0.3 radius, too little to reach the mark, with the finger left down for
    // the release below.
    Press(StickPoint({0, 0}, r));
    MoveTo(StickPoint({0.3f, 0}, r), 0.2f);
    Advance(0.3);
    ASSERT_FALSE(Rub()->IsInside());
  }
  if (c.release) Release();
  // Nothing advances between the release and this check, so completion has to come from the
  // release itself, not from the timer.
  if (c.completesAfter == 0) {
    EXPECT_EQ(completions, 1) << "at once";
    EXPECT_FALSE(Rub()->_timer->IsRunning()) << "the chronometer is stopped";
  } else if (c.completesAfter > 0) {
    // The chronometer may have run for a while before rubbing returned, so its reading is
    // subtracted. If it reads 0.2, this advances 1.7 s to 1.9, just short of the 2 s limit; the
    // next 0.15 s passes it at 2.05.
    Advance(c.completesAfter - Rub()->_timer->CurrentTime() - 0.1);
    EXPECT_EQ(completions, 0);
    Advance(0.15);
    EXPECT_EQ(completions, 1);
    // This release comes after the timed completion and must not complete the stage again, which
    // the count further down confirms.
    Release();
  }
  // Longer than the 2 s limit, so a timer wrongly left running would have fired by the end of it.
  Advance(2.5);
  if (c.completesAfter < 0) {
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Tool()->TargetPos(), Tool()->InitialPos()) << "the release returns the tool to rest";
    // Rubbing goes on.
    Press(StickPoint({0, 0}, r));
    MoveTo(StickPoint({0.5f, 0.5f}, r), 0.2f);
    EXPECT_NE(Tool()->TargetPos(), Tool()->InitialPos());
    EXPECT_TRUE(Tool()->_painter->activeSelf());
    Release();
  } else {
    EXPECT_EQ(completions, 1) << "once only";
    EXPECT_TRUE(Rub()->StageCompleted());
    EXPECT_TRUE(PanelShown());
    EXPECT_FALSE(Tool()->updateGo);
    EXPECT_FALSE(Stick()->gameObject()->activeSelf());
    EXPECT_EQ(Tool()->_animator->GetCurrentAnimatorStateInfo(0).name, "Exit");
  }
  // The one entry comes from opening the crate; the rub adds none, completed or not.
  EXPECT_EQ(ContractTexts(), (std::vector<std::string>{"stage true"}));
}

INSTANTIATE_TEST_SUITE_P(Completion, FakeanticsRubCompletion,
                         ::testing::Values(CompletionCase{"ReleaseBeforeTheCounter", false, true, -1},
                                           CompletionCase{"ReleaseAfterTheCounter", true, true, 0},
                                           CompletionCase{"NoReleaseAfterTheCounter", true, false, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FakeanticsRub, APressInTheFirstSecondIsIgnoredAndItsDragsMoveNothing) {
  StartOn();
  // Passing false returns as soon as the rub stage begins, while the tool is not live yet.
  ToRubStage(false);
  ASSERT_FALSE(Tool()->updateGo);
  const float r = Stick()->DpadRadius();
  Press(StickPoint({0, 0}, r));
  MoveTo(StickPoint({0.2f, 0}, r), 0.1f);
  ASSERT_TRUE(AdvanceUntil([this] { return Tool()->updateGo; }, 1.2));
  // The tool is live now, but the finger went down before that, so its drags still move nothing
  // until it lifts and presses again.
  MoveTo(StickPoint({0.8f, 0.5f}, r), 0.3f);
  Advance(0.3);
  EXPECT_FALSE(Tool()->FirstClick());
  EXPECT_EQ(Tool()->TargetPos(), Tool()->InitialPos());
  EXPECT_FALSE(Tool()->_painter->activeSelf());
  Release();
  Press(StickPoint({0, 0}, r));
  MoveTo(StickPoint({0.5f, 0}, r), 0.2f);
  EXPECT_TRUE(Tool()->FirstClick());
  EXPECT_NE(Tool()->TargetPos(), Tool()->InitialPos());
  EXPECT_TRUE(Tool()->_painter->activeSelf());
}

// The ratio is the stick's deflection in radii on each axis, 1 being a full radius.
struct StickCase {
  const char* name;
  engine::Vector2 ratio;
};

class FakeanticsStick : public FakeanticsFixture, public ::testing::WithParamInterface<StickCase> {};

TEST_P(FakeanticsStick, TheDeflectionPlacesAndTiltsTheToolWithinItsBounds) {
  const auto ratio = GetParam().ratio;
  StartOn();
  ToRubStage();
  const float r = Stick()->DpadRadius();
  Press(StickPoint({0, 0}, r));
  // Going through another deflection first makes the Centre case a real return to zero, not a
  // stick that never moved.
  MoveTo(StickPoint({0.3f, 0.2f}, r), 0.1f);
  MoveTo(StickPoint(ratio, r), 0.1f);
  EXPECT_NEAR(Stick()->currentDeltaRatio.x, ratio.x, 1e-3f);
  EXPECT_NEAR(Stick()->currentDeltaRatio.y, ratio.y, 1e-3f);
  auto* tool = Tool();
  // The target is the middle of the bounds plus the deflection times half their span. With bounds
  // of -2 and 4 the middle is 1 and the half span 3, so a ratio of 0.5 gives 2.5.
  const float mx = (tool->_leftPos + tool->_rightPos) / 2, my = (tool->_downPos + tool->_upPos) / 2;
  const engine::Vector3 target(mx + ratio.x * std::fabs(tool->_rightPos - mx), my + ratio.y * std::fabs(tool->_upPos - my),
                               tool->InitialPos().z + tool->_holdZ);
  EXPECT_NEAR(tool->TargetPos().x, target.x, 1e-2f);
  EXPECT_NEAR(tool->TargetPos().y, target.y, 1e-2f);
  EXPECT_NEAR(tool->TargetPos().z, target.z, 1e-4f);
  // The tilt axes are crossed: vertical deflection turns the tool about x, horizontal about y with
  // the sign reversed. With left and right clamps of -20 and 20, full right gives a y of -20.
  const float ml = (tool->_rotationClampL + tool->_rotationClampR) / 2, md = (tool->_rotationClampD + tool->_rotationClampU) / 2;
  EXPECT_NEAR(tool->TargetRot().x, md + ratio.y * std::fabs(tool->_rotationClampD - md), 0.1f);
  EXPECT_NEAR(tool->TargetRot().y, ml - ratio.x * std::fabs(tool->_rotationClampL - ml), 0.1f);
  EXPECT_FLOAT_EQ(tool->TargetRot().z, 0);
  // The tool reaches its target and takes the tilt.
  Advance(1);
  EXPECT_NEAR(glm::distance(tool->transform()->localPosition(), tool->TargetPos()), 0, 0.02f);
  // Compared as an angle between orientations, because different Euler triples can describe the
  // same rotation.
  EXPECT_LT(engine::Quat::Angle(tool->_rotationObject->localRotation(), engine::Quat::Euler(tool->TargetRot())), 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Deflections, FakeanticsStick,
                         ::testing::Values(StickCase{"Centre", {0, 0}}, StickCase{"Right", {1, 0}}, StickCase{"Down", {0, -1}},
                                           StickCase{"HalfUpRight", {0.5f, 0.5f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FakeanticsRub, AFingerBeyondTheRadiusPullsTheCentreToExactlyOneRadius) {
  StartOn();
  ToRubStage();
  const float r = Stick()->DpadRadius();
  // A quarter of the 1080 width, so 270 pixels.
  ASSERT_FLOAT_EQ(r, 1080.0f / 4);
  Press(StickPoint({0, 0}, r));
  // Straight out along x: the centre follows to exactly one radius behind the finger.
  MoveTo(StickPoint({3, 0}, r), 0.2f);
  // The finger is 810 pixels right of the press, so the centre must have moved 540 to stay 270
  // behind it, leaving a deflection of exactly 1.
  EXPECT_NEAR(glm::distance(StickPoint({3, 0}, r), Stick()->DpadCenter()), r, 1e-2f);
  EXPECT_NEAR(Stick()->currentDeltaRatio.x, 1, 1e-4f);
  EXPECT_NEAR(Stick()->currentDeltaRatio.y, 0, 1e-4f);
  // Anywhere else the deflection stays within -1..1 on each axis.
  for (const engine::Vector2 to : {engine::Vector2(2, 1.5f), engine::Vector2(-1, -1), engine::Vector2(0.5f, 4)}) {
    // These points are measured from the original press position, not from the centre, which
    // earlier moves have already shifted.
    MoveTo(StickPoint(to, r), 0.2f);
    // A bound, not an equality: the centre needs to follow only when the finger is more than one
    // radius away from it.
    EXPECT_LE(glm::distance(StickPoint(to, r), Stick()->DpadCenter()), r + 1e-2f);
    EXPECT_LE(std::fabs(Stick()->currentDeltaRatio.x), 1.0f + 1e-5f);
    EXPECT_LE(std::fabs(Stick()->currentDeltaRatio.y), 1.0f + 1e-5f);
  }
  Release();
  EXPECT_EQ(Stick()->currentDeltaRatio, engine::Vector2(0.0f));
  EXPECT_EQ(Stick()->lastDeltaRatio, engine::Vector2(0.0f));
}

struct ItemCase {
  const char* name;
  int item;
};

class FakeanticsItems : public FakeanticsFixture, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(FakeanticsItems, TheSelectedRewardedItemChoosesTheToolAndItsParticles) {
  const int item = GetParam().item;
  StartOn(0, item);
  const auto& models = Gameplay()->_rewardedObjects;
  // The checks below find the other item as 1 - item, which works only with exactly two.
  ASSERT_EQ(models.size(), 2u);
  EXPECT_EQ(models[static_cast<std::size_t>(item)]->activeSelf(), true);
  EXPECT_EQ(models[static_cast<std::size_t>(1 - item)]->activeSelf(), false);
  EXPECT_EQ(Tool()->Particles(), Tool()->_particlesList[static_cast<std::size_t>(item)].Get());
  ToRubStage();
  // The press alone starts the chosen particles; no drag is needed.
  Press(StickPoint({0, 0}, Stick()->DpadRadius()));
  EXPECT_TRUE(Tool()->_particlesList[static_cast<std::size_t>(item)]->isPlaying());
  EXPECT_FALSE(Tool()->_particlesList[static_cast<std::size_t>(1 - item)]->isPlaying());
  Release();
  EXPECT_FALSE(Tool()->Particles()->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Items, FakeanticsItems, ::testing::Values(ItemCase{"Standard", 0}, ItemCase{"Rewarded", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FakeanticsRub, ASecondFingerTakesOverTheHeldTool) {
  StartOn();
  ToRubStage();
  const float r = Stick()->DpadRadius();
  Press(StickPoint({0, 0}, r), 0);
  MoveTo(StickPoint({0.4f, 0}, r), 0.2f, 0);
  // Finger 1 lands while finger 0 still holds the stick and takes control, so lifting finger 0
  // next does not end the hold.
  Press(StickPoint({0.6f, 0.6f}, r), 1);
  Release(0);
  EXPECT_TRUE(Tool()->_painter->activeSelf()) << "no release reached the tool";
  EXPECT_NE(Tool()->TargetPos(), Tool()->InitialPos());
  // Read after finger 0 has gone, so a later change can come only from finger 1.
  const auto before = Tool()->TargetPos();
  MoveTo(StickPoint({0.6f, -0.2f}, r), 0.2f, 1);
  EXPECT_NE(Tool()->TargetPos(), before) << "the second finger steers";
  // Finger 1 holds the tool now, so its release is the one that stops the painting and sends the
  // tool back to rest.
  Release(1);
  EXPECT_FALSE(Tool()->_painter->activeSelf());
  EXPECT_EQ(Tool()->TargetPos(), Tool()->InitialPos());
}

}  // namespace
}  // namespace fakeanticstest
