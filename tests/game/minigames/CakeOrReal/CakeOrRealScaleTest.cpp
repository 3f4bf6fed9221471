// The scale: the needle turns by 160° × the weight (clamped to 0..1) and the counter ends at
// 99 × the weight cut toward zero; the tray bounces four times, each way lasting 0.25, 0.55,
// 0.85 and 1.15 s, and then rests; a verdict resets the scale.
#include <gtest/gtest.h>

#include "platform/engine/tween/Tween.h"
#include "tests/game/minigames/CakeOrReal/CakeOrRealFixture.h"

namespace cakeorrealtest {
namespace {

class CakeOrRealScale : public CakeOrRealFixture {
 protected:
  // Judges the breakfast level's mug (real) so that the croissant is weighed from its start.
  void ToSecondObject(float weight) {
    StartOn(0);
    WaitForPrompt();
    Object(1)->Weight = weight;
    Verdict(false);
  }
};

struct WeightCase {
  const char* name;
  float weight;
  float degrees;
  const char* counter;
};

class CakeOrRealWeight : public CakeOrRealScale, public ::testing::WithParamInterface<WeightCase> {};

TEST_P(CakeOrRealWeight, NeedleAndCounterReadTheWeight) {
  const auto& c = GetParam();
  ToSecondObject(c.weight);
  // The counter's end enables its animator; the needle's turn ends in the same frame.
  ASSERT_TRUE(AdvanceUntil([this] { return Meter()->TextAnimator()->enabled(); }, 3));
  EXPECT_EQ(Meter()->_text->text, c.counter);
  EXPECT_NEAR(Meter()->_meterArrow->localEulerAngles().z, c.degrees, 0.05f);
  // Then the needle trembles by up to 3°.
  Advance(0.35);
  const float z = Meter()->_meterArrow->localEulerAngles().z;
  EXPECT_GE(z, c.degrees - 0.05f);
  EXPECT_LE(z, c.degrees + 3.05f);
  // The verdict resets the scale.
  WaitForPrompt();
  Verdict(true);
  EXPECT_EQ(Meter()->_text->text, "0");
  EXPECT_FALSE(Meter()->TextAnimator()->enabled());
  EXPECT_NEAR(Meter()->_meterArrow->localEulerAngles().z, 0, 0.01f);
  EXPECT_EQ(Meter()->BounceCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Weights, CakeOrRealWeight,
                         ::testing::Values(WeightCase{"Half", 0.5f, 80, "49"}, WeightCase{"Full", 1.0f, 160, "99"},
                                           WeightCase{"AboveOneReadsAsOne", 1.3f, 160, "99"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CakeOrRealScale, TrayBouncesFourTimesEachSlowerThanTheOneBefore) {
  ToSecondObject(0.2f);
  auto* tray = Meter()->_tepsiParent.Get();
  const float rest = tray->position().y;
  struct Change {
    double at;
    int count;
    float timer;
  };
  std::vector<Change> changes;
  float lowest = rest;
  int last = Meter()->BounceCount();
  for (double t = 0; t < 8; t += Frame) {
    Frames(1);
    lowest = std::min(lowest, tray->position().y);
    if (Meter()->BounceCount() != last) {
      last = Meter()->BounceCount();
      changes.push_back({Now(), last, Meter()->Timer()});
    }
  }
  ASSERT_EQ(changes.size(), 5u);
  const float ways[] = {0.25f, 0.55f, 0.85f, 1.15f};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(changes[static_cast<std::size_t>(i)].timer, ways[i], 1e-5f) << "bounce " << i + 1;
    EXPECT_NEAR(changes[static_cast<std::size_t>(i) + 1].at - changes[static_cast<std::size_t>(i)].at, 2 * ways[i], 3 * Frame)
        << "bounce " << i + 1 << " goes down and up in " << ways[i] << " s each";
  }
  EXPECT_EQ(changes.back().count, 5);
  EXPECT_NEAR(lowest, rest - 0.1f, 1e-4f);
  EXPECT_NEAR(tray->position().y, rest, 1e-4f);
  EXPECT_FALSE(engine::Tween::IsTweening(tray->gameObject())) << "the tray rests after its fourth bounce";
}

}  // namespace
}  // namespace cakeorrealtest
