// The crate scrubbed open: the motion steps at 0.8 with "Next", resumes by itself when the
// crate's step clip reports, opens after three steps with one stage event, never finishes
// again on late events, and stops at a release.
#include "tests/game/minigames/Fakeantics/FakeanticsFixture.h"

namespace fakeanticstest {
namespace {

using FakeanticsCrate = FakeanticsFixture;

TEST_F(FakeanticsCrate, ThreeStepsOpenTheCrateWithOneStageEvent) {
  StartOn();
  std::vector<std::string> states;
  int finished = 0;
  auto connection = Motion()->KaktirisFinished.Subscribe([&finished] { ++finished; });
  Press(engine::Vector2(540, 500));
  MoveTo(engine::Vector2(540, 560), 0.1f);
  // A finger held still keeps the crate opening until the crate is open.
  for (int i = 0; i < 8 * 60 && finished == 0; ++i) {
    Frames(1);
    if (states.empty() || states.back() != CrateState()) states.push_back(CrateState());
  }
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Motion()->CurrentIndex(), 3);
  EXPECT_FLOAT_EQ(Motion()->MotionTime(), 1);
  EXPECT_EQ(states, (std::vector<std::string>{"Closed_0", "Step_0", "Closed_1", "Step_1", "Closed_2", "Open"}));
  Frames(30);
  EXPECT_EQ(CrateState(), "Open") << "no more steps";
  EXPECT_FALSE(Crate()->_input->gameObject()->activeSelf()) << "the scrub area goes off with the open crate";
  Release();
  Advance(1);
  EXPECT_EQ(ContractTexts(), (std::vector<std::string>{"stage true"}));
  EXPECT_EQ(Level()->CurrentState(), AnticsStages::Crate) << "the rub starts 2 s after the crate opened";
  ASSERT_TRUE(AdvanceUntil([this] { return Level()->CurrentState() == AnticsStages::Rub; }, 1.1));

  // A late step event resumes the motion, but the crate never finishes again.
  ASSERT_TRUE(FireEvent(Crate()->gameObject(), "OnAnimEventNonParam"));
  EXPECT_TRUE(Motion()->Moving());
  Advance(1.5);
  EXPECT_EQ(Motion()->CurrentIndex(), 4);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(ContractTexts(), (std::vector<std::string>{"stage true"}));
}

TEST_F(FakeanticsCrate, ReleaseOrAStillDragStopsTheMotionAndTheStepEventResumesIt) {
  StartOn();
  Press(engine::Vector2(540, 500));
  MoveTo(engine::Vector2(540, 560), 0.1f);
  EXPECT_TRUE(Motion()->Moving());
  Advance(0.3);
  Release();
  EXPECT_FALSE(Motion()->Moving());
  const float at = Motion()->MotionTime();
  EXPECT_GT(at, 0);
  Advance(1);
  EXPECT_FLOAT_EQ(Motion()->MotionTime(), at) << "no motion without the finger";
  EXPECT_EQ(Motion()->CurrentIndex(), 0);

  // A drag resumes it; the step's clip event then keeps it going without a new drag.
  Press(engine::Vector2(540, 500));
  MoveTo(engine::Vector2(540, 560), 0.1f);
  ASSERT_TRUE(AdvanceUntil([this] { return Motion()->Waiting(); }, 1));
  EXPECT_EQ(Motion()->CurrentIndex(), 1);
  Release();
  ASSERT_TRUE(AdvanceUntil([this] { return !Motion()->Waiting(); }, 1)) << "the step clip's event";
  EXPECT_TRUE(Motion()->Moving()) << "the motion resumes by itself after a step";
  EXPECT_FLOAT_EQ(Motion()->MotionTime(), 0);
}

}  // namespace
}  // namespace fakeanticstest
