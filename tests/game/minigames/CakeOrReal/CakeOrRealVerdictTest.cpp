// The verdict on the breakfast level's first object, a real mug: one drag event of more than
// 10 px decides (right "real", left "cake"), exactly 10 px does not; a release decides by its
// side, the middle of the screen saying "real"; input before the prompt has grown is ignored.
// A right verdict gains 40 and completes a stage, a wrong one only fails the stage.
#include <gtest/gtest.h>

#include "platform/engine/tween/Tween.h"
#include "tests/game/minigames/CakeOrReal/CakeOrRealFixture.h"

namespace cakeorrealtest {
namespace {

struct DragCase {
  const char* name;
  float dx;
  bool decides;
  bool right;  // "real" on the mug
};

class CakeOrRealDrag : public CakeOrRealFixture, public ::testing::WithParamInterface<DragCase> {};

TEST_P(CakeOrRealDrag, OneDragEventDecidesBeyondTenPixels) {
  const auto& c = GetParam();
  StartOn(0);
  ASSERT_FALSE(Object(0)->IsCake);
  WaitForPrompt();
  Touches().Press(0, Centre());
  Touches().Move(0, Centre() + engine::Vector2(c.dx, 0));
  Frames(2);
  EXPECT_EQ(Level()->Decided(), c.decides);
  Touches().Release(0);
  Frames(2);
  if (!c.decides) {
    EXPECT_TRUE(Level()->Decided()) << "the release then decides by its side";
    return;
  }
  std::vector<std::string> expected = c.right ? std::vector<std::string>{"score 40", "stage true"} : std::vector<std::string>{"stage false"};
  EXPECT_EQ(ContractTexts(), expected);
  EXPECT_EQ(HapticCount(engine::HapticTypes::SoftImpact), 1);
}

INSTANTIATE_TEST_SUITE_P(Drags, CakeOrRealDrag,
                         ::testing::Values(DragCase{"TenRight", 10, false, false}, DragCase{"TenLeft", -10, false, false},
                                           DragCase{"ElevenRightSaysReal", 11, true, true},
                                           DragCase{"ElevenLeftSaysCake", -11, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReleaseCase {
  const char* name;
  float x;
  bool real;
};

class CakeOrRealRelease : public CakeOrRealFixture, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(CakeOrRealRelease, ReleaseDecidesByItsSide) {
  const auto& c = GetParam();
  StartOn(0);
  WaitForPrompt();
  Touches().Tap(engine::Vector2(c.x, 900));
  Frames(2);
  ASSERT_TRUE(Level()->Decided());
  EXPECT_EQ(ContractTexts().back(), c.real ? "stage true" : "stage false");
}

INSTANTIATE_TEST_SUITE_P(Releases, CakeOrRealRelease,
                         ::testing::Values(ReleaseCase{"ExactlyHalfTheWidthSaysReal", 540, true},
                                           ReleaseCase{"JustLeftOfHalfSaysCake", 539, false},
                                           ReleaseCase{"FarRightSaysReal", 1000, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CakeOrRealFixture, InputBeforeThePromptHasGrownIsIgnored) {
  StartOn(0);
  WaitForPrompt();
  Verdict(false);
  // The croissant: swipes and taps while it shows up, is weighed and while the prompt grows.
  auto* prompt = Level()->DecisionStage();
  bool sawGrowing = false;
  ASSERT_TRUE(AdvanceUntil([this] { return !Level()->DecisionParentShown(); }, 1));
  while (!Level()->DecisionParentShown()) {
    if (prompt->transform()->localScale().x > 0 && engine::Tween::IsTweening(prompt)) sawGrowing = true;
    Swipe(-60);
    Touches().Tap(engine::Vector2(100, 900));
    Frames(1);
    ASSERT_LT(Now(), 30) << "the prompt never grew";
  }
  EXPECT_TRUE(sawGrowing);
  EXPECT_FALSE(Level()->Decided());
  EXPECT_EQ(ContractTexts(), (std::vector<std::string>{"score 40", "stage true"})) << "only the mug's verdict";
  Verdict(true);
  EXPECT_EQ(ContractTexts().back(), "stage true");
}

}  // namespace
}  // namespace cakeorrealtest
