// The stages one by one: the dust stage ends once at a changed ratio of exactly 0.99; the
// painting is fake when any spot is; the device reacts only after the dust stage, placed by a
// press ray of 900 at 4 units off the painting and by drag rays of 100 at 5; the reading
// shows the integer part of the strength; a release mid-measurement leaves the spot
// unmeasured, and its next measurement starts from 0; the first answer counts.
#include <cmath>

#include "tests/game/minigames/ArtPiece/ArtPieceFixture.h"

namespace artpiecetest {
namespace {

using ArtPieceStages = ArtPieceFixture;

TEST_F(ArtPieceStages, TheDustStageEndsOnceAtExactlyNinetyNinePercent) {
  StartOn(0);
  // With 1000 texels each one is worth 0.001 of the ratio, so the counts below land exactly on
  // 0.989 and 0.990.
  ASSERT_EQ(Dust()->paintableCount(), 1000);
  int finished = 0;
  auto connection = Frame()->OnDustStageFinished.Subscribe([&finished] { ++finished; });
  PaintTexels(989);
  ASSERT_EQ(Dust()->changedCount(), 989);
  Frames(2);
  EXPECT_EQ(finished, 0) << "0.989 goes on";
  EXPECT_EQ(Frame()->ArtPieceStage, ArtPieceStage::DustRemoval);
  EXPECT_TRUE(Frame()->_dustLayer->activeSelf());
  // Painting starts over from the first texel, and those already changed stay so; this call
  // therefore adds a single texel to the 989.
  PaintTexels(990);
  ASSERT_EQ(Dust()->changedCount(), 990);
  Frames(1);
  EXPECT_EQ(finished, 1) << "0.99 ends it";
  EXPECT_EQ(Frame()->ArtPieceStage, ArtPieceStage::DeviceStage);
  EXPECT_FALSE(Frame()->_dustLayer->activeSelf());
  // Further frames at the same ratio must not raise the event again, nor send a second stage to
  // the contract.
  Frames(5);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(ContractTexts(), (std::vector<std::string>{"stage true"}));
}

struct TruthCase {
  const char* name;
  int level;
  bool fake;
};

class ArtPieceTruth : public ArtPieceFixture, public ::testing::WithParamInterface<TruthCase> {};

// The answer is read straight after the start, with no dust removed and no spot measured.
TEST_P(ArtPieceTruth, ThePaintingIsFakeWhenAnySpotIs) {
  StartOn(GetParam().level);
  EXPECT_EQ(Frame()->IsFrameFake(), GetParam().fake);
}

INSTANTIATE_TEST_SUITE_P(Levels, ArtPieceTruth,
                         ::testing::Values(TruthCase{"AllReal", 0, false}, TruthCase{"OneFakeOfThree", 1, true},
                                           TruthCase{"OneFakeOfTwo", 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReadingCase {
  float strength;
  const char* shown;
};

// The strength goes in divided by ReadingScale, as a fraction. 42.7 must be cut to 42, not rounded
// to 43, and a whole strength such as 14 must survive the float division without dropping to 13.
TEST(ArtPieceReading, TheLabelShowsTheIntegerPartOfTheStrength) {
  const ReadingCase cases[] = {{42.7f, "42"}, {50, "50"}, {7, "7"}, {99, "99"}, {0, "0"},
                               {14, "14"},    {25, "25"}, {28, "28"}, {31, "31"}, {56, "56"}, {62, "62"}};
  for (const auto& c : cases)
    EXPECT_EQ(ArtPieceDeviceController::ReadingText(c.strength / ArtPieceDeviceController::ReadingScale), c.shown) << c.strength;
}

// A full press, drag and lift on the painting is tried while the dust is still on; the device must
// keep its place, its zero scale and its disabled trigger.
TEST_F(ArtPieceStages, TheDeviceDoesNotReactBeforeTheDustIsGone) {
  StartOn(0);
  Advance(0.5);
  const auto at = Device()->transform()->position();
  Press(OnPainting(0, 0));
  MoveTo(OnPainting(1, 1), 0.2f);
  Release();
  EXPECT_FALSE(Device()->IsEnabled());
  EXPECT_EQ(Device()->transform()->position(), at);
  EXPECT_EQ(Device()->transform()->localScale(), engine::Vector3(0.0f));
  EXPECT_FALSE(Device()->_triggerVolume->enabled());
}

TEST_F(ArtPieceStages, PressesAndDragsPlaceTheDeviceOffThePaintingByTheirRays) {
  StartOn(0);
  ToDeviceStage();
  // The camera looks from the negative z side, so subtracting 4 or 5 from this moves the device
  // off the painting towards the viewer.
  const float surface = Frame()->transform()->position().z;  // the board's front face
  Press(OnPainting(-1.5f, -2));
  Advance(0.2);
  EXPECT_NEAR(glm::distance(Device()->transform()->position(), engine::Vector3(-1.5f, -2, surface - 4)), 0, 1e-2f) << "offset 4";
  EXPECT_TRUE(Device()->_triggerVolume->enabled());
  MoveTo(OnPainting(1.5f, -2.2f), 0.1f);
  EXPECT_NEAR(glm::distance(Device()->transform()->position(), engine::Vector3(1.5f, -2.2f, surface - 5)), 0, 1e-2f) << "offset 5";
  // 3.5 lies past the device's right bound, so x stops at _maxX although the finger goes on.
  MoveTo(OnPainting(3.5f, -2.2f), 0.1f);
  EXPECT_NEAR(Device()->transform()->position().x, Device()->_maxX, 1e-3f) << "x within the bounds";
  Release();
  // Beyond 100 units the drag ray reaches nothing; the press ray of 900 still does.
  auto* camera = Game()->MiniGameCamera()->transform();
  // Moved 200 back, the camera has the painting beyond the drag ray's reach but within the press
  // ray's. The points below are projected after the move, so they still match the painting.
  camera->SetPosition(camera->position() + engine::Vector3(0, 0, -200));
  Press(OnPainting(0, -1.5f));
  Advance(0.2);
  const auto pressed = Device()->transform()->position();
  EXPECT_NEAR(glm::distance(pressed, engine::Vector3(0, -1.5f, surface - 4)), 0, 1e-2f);
  MoveTo(OnPainting(1, -2), 0.1f);
  EXPECT_EQ(Device()->transform()->position(), pressed) << "no hit within 100";
  Release();
}

TEST_F(ArtPieceStages, ALiftMidMeasurementLeavesTheSpotUnmeasuredAndTheNextStartsFromZero) {
  StartOn(0);
  ToDeviceStage();
  auto* spot = Spot(0);
  Press(OnSpot(0));
  Advance(0.5);
  // Proves that a measurement is under way; without it the checks after the release would pass on
  // a spot never touched.
  ASSERT_GT(spot->GetFloat(), 0.2f) << "measuring";
  ASSERT_GT(Device()->CurrentPercentage(), 0.1f);
  Release();
  const float left = spot->GetFloat();
  // Longer than a whole fill takes, so a fill still running after the release would have found the
  // spot by now.
  Advance(1.5);
  EXPECT_FALSE(spot->IsFound);
  EXPECT_FLOAT_EQ(spot->GetFloat(), left) << "its fill stopped with the release";
  EXPECT_FLOAT_EQ(Device()->CurrentPercentage(), 0);
  EXPECT_FALSE(Device()->_realParent->activeSelf());
  EXPECT_EQ(ContractTexts(), (std::vector<std::string>{"stage true"}));

  // The next measurement: from 0, the full fill time.
  Press(OnSpot(0));
  // The lift left the spot's fill standing; it is the new press that clears it.
  Frames(2);
  EXPECT_LT(spot->GetFloat(), 0.1f);
  EXPECT_LT(Device()->CurrentPercentage(), 0.1f);
  // A resumed fill would end within this wait: the earlier 0.5 s plus 0.8 s is more than the whole
  // fill, which the next wait bounds at about 1.23 s.
  Advance(0.8);
  EXPECT_FALSE(spot->IsFound);
  ASSERT_TRUE(AdvanceUntil([spot] { return spot->IsFound; }, 0.4));
  EXPECT_EQ(ReadingShown(), "60");
  EXPECT_TRUE(Device()->_realParent->activeSelf());
  Release();
  EXPECT_EQ(ContractTexts(), (std::vector<std::string>{"stage true", "stage true"}));
}

TEST_F(ArtPieceStages, LeavingTheSpotDropsItsMeasurement) {
  StartOn(0);
  ToDeviceStage();
  auto* spot = Spot(0);
  Press(OnSpot(0));
  Advance(0.5);
  // The finger stays down while it leaves the spot. Unlike a lift, which keeps the spot's fill
  // where it stopped, this takes the fill back to 0.
  MoveTo(OnPainting(1.8f, 2.3f), 0.1f);
  Advance(0.3);
  EXPECT_FALSE(spot->IsFound);
  EXPECT_NEAR(spot->GetFloat(), 0, 1e-4f);
  EXPECT_NEAR(Device()->CurrentPercentage(), 0, 1e-4f);
  Advance(1);
  EXPECT_FALSE(spot->IsFound);
  Release();
}

TEST_F(ArtPieceStages, TheButtonsWaitForTheDecisionStageAndTheFirstAnswerCounts) {
  StartOn(0);
  EXPECT_TRUE(Game()->_inputHandler->gameObject()->activeSelf()) << "the shared input covers the buttons";
  ToDeviceStage();
  // The finger lifts between spots, so each measurement begins with its own press.
  for (std::size_t i = 0; i < Frame()->_hintBehaviours.size(); ++i) {
    Press(OnSpot(i));
    ASSERT_TRUE(AdvanceUntil([this, i] { return Spot(i)->IsFound; }, 2));
    Release();
  }
  ASSERT_TRUE(AdvanceUntil([this] { return !Game()->_inputHandler->gameObject()->activeSelf(); }, 1));
  EXPECT_EQ(Game()->_decisionStageAnimation->GetCurrentAnimatorStateInfo(0).name, "Enter");
  // Drops the haptics of the measuring, so that the count below holds only those of the two
  // answers.
  engine::Haptics::ClearCalls();
  ASSERT_TRUE(Click(AnswerButton(false)));
  ASSERT_TRUE(Click(AnswerButton(true)));
  EXPECT_EQ(HapticCount(engine::HapticTypes::LightImpact), 1);
  // Outlasts the 0.5 s before the end and the 2.6 s after it, 3.1 s in all, so a second answer
  // taking effect would show in the outcome.
  Advance(3.5);
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"stage true", "stage true", "stage true", "finish true", "score 50", "finish delay 2.60"}))
      << ContractJoined();
  EXPECT_FALSE(Frame()->_stampParent->activeSelf()) << "answered real";
}

}  // namespace
}  // namespace artpiecetest
