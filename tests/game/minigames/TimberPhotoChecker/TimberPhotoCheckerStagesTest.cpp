// The editing stages of the profile photo: a handle reshapes the picture by its signs and only
// while it is not pinned at the bound it is pushed toward, and locks once her slim weight is 0;
// every authored handle locks before its bound; the eraser sits where the camera's ray meets
// the face and completes on the frame after its 30th step; the swipe's answer by where it ends.
#include <gtest/gtest.h>

#include "tests/game/minigames/TimberPhotoChecker/TimberPhotoCheckerFixture.h"

namespace timberphotocheckertest {
namespace {

// One release place against one screen width, both in pixels, and the answer expected from them.
// They go straight into the static AnswerFor, so these cases need no scene.
struct SwipeCase {
  float x;
  int width;
  Falsity answer;
};

class TimberSwipeAnswers : public ::testing::TestWithParam<SwipeCase> {};

TEST_P(TimberSwipeAnswers, TheReleasesPlaceAnswersOutsideTheMiddleBand) {
  EXPECT_EQ(TimberInputManager::AnswerFor(GetParam().x, GetParam().width), GetParam().answer);
}

// At a width of 1080 the middle is 540 and the band reaches just short of 100 pixels to each side:
// 441 and 639 give no answer, while 440 is already Fake and 640 already Real. The borders belong
// to the answers, and both screen edges, 0 and 1080, still answer.
INSTANTIATE_TEST_SUITE_P(Widths, TimberSwipeAnswers,
                         ::testing::Values(SwipeCase{441, 1080, Falsity::None}, SwipeCase{639, 1080, Falsity::None},
                                           SwipeCase{440, 1080, Falsity::Fake}, SwipeCase{640, 1080, Falsity::Real},
                                           SwipeCase{540.5f, 1081, Falsity::None}, SwipeCase{0, 1080, Falsity::Fake},
                                           SwipeCase{1080, 1080, Falsity::Real}));

// The expected change follows from the step: 10 pixels at -0.002 per pixel and a multiplier of 200
// give 10 * -0.002 * 200 = -4. Each flag set turns the sign once, so with both set the two turns
// cancel and a drag of 10 gives -4 again.
struct SignCase {
  const char* name;
  bool left, waist;
  float dx;
  float slimChange;  // per step, at a multiplier of 200 and a step of -0.002 per pixel
};

// The fixture already derives from a GoogleTest test class, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class TimberHandleSigns : public TimberPhotoCheckerFixture, public ::testing::WithParamInterface<SignCase> {};

TEST_P(TimberHandleSigns, EachFlagFlipsTheSignOfTheReshape) {
  const auto& c = GetParam();
  Start();
  UntilHandlesIn();
  auto* h = Handle(0);
  // The flags of one authored handle are overwritten for each case, so its step and multiplier
  // stay the same and only the signs differ.
  h->_isLeft = c.left;
  h->_isWaist = c.waist;
  h->_charRenderer->SetBlendShapeWeight(h->_charFatIndex, 50);  // room both ways
  // Read after the fat weight has been set to 50, or the differences below would include that
  // change.
  const float slim = Slim(*h), fat = Fat(*h), build = Build(*h);
  h->DragStep(c.dx, 1.0f / 60);
  EXPECT_NEAR(Slim(*h) - slim, c.slimChange, 1e-3f);
  EXPECT_NEAR(Fat(*h) - fat, -c.slimChange, 1e-3f) << "the fat shape moves the other way";
  EXPECT_NEAR(Build(*h) - build, c.slimChange, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Flags, TimberHandleSigns,
                         ::testing::Values(SignCase{"RightPulledOut", false, false, 10, -4}, SignCase{"RightPushedIn", false, false, -10, 4},
                                           SignCase{"LeftPulledOut", true, false, -10, -4}, SignCase{"RightWaistPushedIn", false, true, -10, -4},
                                           SignCase{"LeftWaistPushedIn", true, true, 10, -4}),
                         [](const auto& info) { return std::string(info.param.name); });

class TimberPhotoCheckerStagesTest : public TimberPhotoCheckerFixture {};

TEST_F(TimberPhotoCheckerStagesTest, AHandlePinnedAtTheBoundItIsPushedTowardChangesNothingAndNeverLocks) {
  Start();
  UntilHandlesIn();
  auto* h = Handle(0);  // right hip: pulled out (right) undoes it
  auto p = h->transform()->localPosition();
  p.x = h->_maxClamp;
  h->transform()->SetLocalPosition(p);
  // The handle keeps a target apart from its transform; both are put on the bound, so they agree
  // when the first step runs.
  h->_targetPosition = p;
  const float slim = Slim(*h);
  for (int i = 0; i < 50; ++i) h->DragStep(UndoingDx(*h, 10), 1.0f / 60);
  EXPECT_FLOAT_EQ(Slim(*h), slim);
  EXPECT_FALSE(h->IsLocked());
  // One step the other way, from the same place on the bound: being pinned depends on the
  // direction of the push as well as on the position. Undoing lowers the slim weight, so this step
  // has to raise it.
  h->DragStep(-UndoingDx(*h, 10), 1.0f / 60);
  EXPECT_GT(Slim(*h), slim) << "pushed back off the bound, it reshapes again";
}

TEST_F(TimberPhotoCheckerStagesTest, AStepThatFindsSlimAlreadyAtZeroLocks) {
  Start();
  UntilHandlesIn();
  auto* h = Handle(1);
  // Only the weight is changed and the handle stays where it was, so the lock that follows comes
  // from the weight and not from the distance dragged.
  h->_charRenderer->SetBlendShapeWeight(h->_charSlimIndex, 0);
  int completions = 0;
  // Subscribed before the step because the completion is raised inside DragStep: no frame runs
  // between the step and the count.
  h->OnCompleted.Subscribe([&completions] { ++completions; });
  h->DragStep(UndoingDx(*h, 1), 1.0f / 60);
  EXPECT_TRUE(h->IsLocked());
  EXPECT_EQ(completions, 1);
  h->DragStep(UndoingDx(*h, 10), 1.0f / 60);
  EXPECT_EQ(completions, 1) << "a locked handle does nothing";
}

TEST_F(TimberPhotoCheckerStagesTest, EveryAuthoredHandleLocksBeforeItsBound) {
  Start();
  UntilHandlesIn();
  for (std::size_t i = 0; i < Shop()->_points.size(); ++i) {
    auto* h = Handle(i);
    EXPECT_FLOAT_EQ(Slim(*h), SlimWeightAtStart) << "handle " << i;
    // The cap turns a handle that never locks into a failed expectation instead of an endless
    // loop.
    int steps = 0;
    while (!h->IsLocked() && steps++ < 1000) h->DragStep(UndoingDx(*h, 2), 1.0f / 60);
    EXPECT_TRUE(h->IsLocked()) << "handle " << i;
    const float x = h->transform()->localPosition().x;
    // A handle that reached its bound with slim weight left would be pinned there and could never
    // lock, and the eraser would not get its turn. The margin of 0.001 on both sides rules out a
    // lock exactly on the bound.
    EXPECT_GT(x, h->_minClamp + 0.001f) << "handle " << i << " locked short of its bound";
    EXPECT_LT(x, h->_maxClamp - 0.001f) << "handle " << i << " locked short of its bound";
  }
  EXPECT_TRUE(Eraser()->IsEnabled()) << "every handle locked: the eraser's turn";
}

TEST_F(TimberPhotoCheckerStagesTest, TheEraserCompletesOnTheFrameAfterItsThirtiethStep) {
  Start();
  LockEveryHandle();
  EXPECT_EQ(Shop()->_hitScreen->camera(), Game()->MiniGameCamera()) << "the screen painter paints through the game camera";
  int completions = 0;
  Eraser()->OnCompleted.Subscribe([&completions] { ++completions; });
  // The pointer is put on the face as the camera sees it, so that the ray through this screen
  // point meets the face; the distance check at the end relies on it.
  const auto face = ScreenOf(Spot(Eraser()->_faceRenderer->gameObject()));
  MiniGameSystem::Input::PointerData pointer;
  pointer.position = face;
  for (int i = 0; i < 29; ++i) Eraser()->OnDrag(pointer);
  // Two frames pass with 29 steps done, which shows that time alone does not complete the eraser.
  Frames(2);
  EXPECT_EQ(completions, 0) << "29 steps";
  Eraser()->OnDrag(pointer);
  EXPECT_EQ(completions, 0) << "not within the step itself";
  Frames(1);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(Eraser()->IsEnabled());
  EXPECT_FLOAT_EQ(Eraser()->_faceRenderer->GetBlendShapeWeight(0), 90);
  EXPECT_EQ(Eraser()->_faceRenderer->materials().front()->mainTexture(), Eraser()->_faceTexture);
  EXPECT_LT(glm::distance(Eraser()->transform()->position(), Eraser()->_faceRenderer->transform()->position()), 0.6f)
      << "the face caught the camera's ray";
}

}  // namespace
}  // namespace timberphotocheckertest
