// Turning the table: the rotation's y component stays within ±_maxRotAllowed however far the
// finger goes, read from the transform after the engine's normalising setter; nothing turns
// while the boards are still coming in, nor after Decide.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/input/TouchScript.h"
#include "tests/game/minigames/PictureOrReal/PictureOrRealFixture.h"

namespace pictureorrealtest {
namespace {

class PictureOrRealTurningTest : public PictureOrRealFixture {};

// The sign of pixels gives the direction of the drag and its size the whole distance, reached in
// 60 equal steps.
struct DragCase {
  const char* name;
  float pixels;
};

class LargeDrags : public PictureOrRealTurningTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(LargeDrags, TheYComponentStaysWithinTheBound) {
  StartLevel(0);
  WaitForBoards(0);
  auto* stage = Stage(0);
  const float bound = stage->_maxRotAllowed;
  // Keeps its sign, so one value later shows both how far the table went and which way.
  float extreme = 0;
  Press(TurnFrom);
  for (int i = 0; i < 60; ++i) {
    // Each position is measured from TurnFrom, not from the previous step: with 3000 pixels the
    // first move is at 50, the second at 100 and the last at 3000.
    engine::TouchScript::Get().Move(0, TurnFrom + engine::Vector2(GetParam().pixels * static_cast<float>(i + 1) / 60, 0));
    Frames(1);
    const float y = TurnOf(0);
    EXPECT_LE(std::abs(y), bound + 1e-6f) << "drag step " << i;
    extreme = std::abs(y) > std::abs(extreme) ? y : extreme;
  }
  Release();
  EXPECT_NEAR(std::abs(extreme), bound, 1e-3) << "the table reaches its bound";
  EXPECT_EQ(extreme > 0, GetParam().pixels > 0) << "and turns the way of the drag";
  const auto q = stage->transform()->rotation();
  // Limiting one component by itself can leave a quaternion that is no longer a pure rotation, so
  // the squares must still add up to 1.
  EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-5) << "a unit rotation";
}

INSTANTIATE_TEST_SUITE_P(Turning, LargeDrags, ::testing::Values(DragCase{"Right", 3000}, DragCase{"Left", -3000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PictureOrRealTurningTest, NothingTurnsWhileTheNextBoardsComeInNorAfterDecide) {
  StartLevel(1);
  PlayStage(0, true);
  // The result, then the next stage's boards start to slide in.
  ASSERT_TRUE(AdvanceUntil([&] { return Stage(1)->gameObject()->activeSelf(); }, 5));
  // The stage's object is active before its board has arrived; without this check the drag below
  // could run on a board already at rest and prove nothing about the slide.
  ASSERT_TRUE(Moving(Stage(1)->_realBoard.Get()));
  Turn(300, 0.2f);
  EXPECT_FLOAT_EQ(TurnOf(1), 0) << "the real board has not arrived";
  EXPECT_FALSE(Stage(1)->IsFirstDragMade());

  WaitForBoards(1);
  // The same kind of drag does turn the table once the boards are in, so the zeros before and
  // after it come from the stage and not from a touch that missed.
  Turn(150);
  EXPECT_GT(TurnOf(1), 0);
  WaitForDecide();
  Tap(Decide()->gameObject());
  Advance(PictureOrRealStageController::TurnBackSeconds + 0.05);
  EXPECT_NEAR(TurnOf(1), 0, 1e-5) << "Decide turns the table back";
  EXPECT_FALSE(Game()->_inputHandler->gameObject()->activeSelf()) << "Decide switches the drag area off";
  Turn(300);
  EXPECT_NEAR(TurnOf(1), 0, 1e-5);
  WaitForStamp();
  Tap(Stage(1)->_fakeBoard->gameObject());
  EXPECT_TRUE(Game()->_inputHandler->gameObject()->activeSelf()) << "the choice switches the drag area on again";
  // The drag area is active again here, so only the stage itself can keep the table still.
  Turn(300);
  EXPECT_NEAR(TurnOf(1), 0, 1e-5) << "but the stage no longer listens";
}

}  // namespace
}  // namespace pictureorrealtest
