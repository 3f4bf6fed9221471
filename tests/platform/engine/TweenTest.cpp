// Tweens: easing values, loops, completions, cancelling, time changes, sequences, time
// scale and owner destruction.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/tween/Tween.h"
#include "platform/engine/ui/Image.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// One row of the table below. The curves listed there run from 0 to 1, so the test checks both
// ends itself and a row holds just the two inner points. Punch and Shake have no row because they
// end at 0 and would fail the check at t = 1.
struct EaseCase {
  Ease ease;
  float at25, at75;
};

// Values of the published equations at t = 0.25 and t = 0.75.
const EaseCase kEaseCases[] = {
    {Ease::Linear, 0.25f, 0.75f},
    {Ease::InQuad, 0.062500f, 0.562500f},     {Ease::OutQuad, 0.437500f, 0.937500f},
    {Ease::InOutQuad, 0.125000f, 0.875000f},  {Ease::InCubic, 0.015625f, 0.421875f},
    {Ease::OutCubic, 0.578125f, 0.984375f},   {Ease::InOutCubic, 0.062500f, 0.937500f},
    {Ease::InQuart, 0.003906f, 0.316406f},    {Ease::OutQuart, 0.683594f, 0.996094f},
    {Ease::InOutQuart, 0.031250f, 0.968750f}, {Ease::InQuint, 0.000977f, 0.237305f},
    {Ease::OutQuint, 0.762695f, 0.999023f},   {Ease::InOutQuint, 0.015625f, 0.984375f},
    {Ease::InSine, 0.076120f, 0.617317f},     {Ease::OutSine, 0.382683f, 0.923880f},
    {Ease::InOutSine, 0.146447f, 0.853553f},  {Ease::InExpo, 0.005524f, 0.176777f},
    {Ease::OutExpo, 0.823223f, 0.994476f},    {Ease::InOutExpo, 0.015625f, 0.984375f},
    {Ease::InCirc, 0.031754f, 0.338562f},     {Ease::OutCirc, 0.661438f, 0.968246f},
    {Ease::InOutCirc, 0.066987f, 0.933013f},  {Ease::InBack, -0.064137f, 0.182590f},
    {Ease::OutBack, 0.817410f, 1.064137f},    {Ease::InOutBack, -0.099682f, 1.099682f},
    {Ease::InElastic, -0.005524f, 0.088388f}, {Ease::OutElastic, 0.911612f, 1.005524f},
    {Ease::InOutElastic, 0.011969f, 0.988031f}, {Ease::InBounce, 0.027344f, 0.527344f},
    {Ease::OutBounce, 0.472656f, 0.972656f},  {Ease::InOutBounce, 0.117188f, 0.882812f},
};

// The expected values can be worked out by hand. InQuad is t squared, so 0.25 gives 0.0625 and
// 0.75 gives 0.5625, and OutQuad mirrors it as 1 - 0.75 * 0.75 = 0.4375. The table is rounded to
// six decimals, and the tolerance leaves room for that and for float error.
TEST(Easing, MatchesThePublishedEquationsAtAQuarterAndThreeQuarters) {
  for (const auto& c : kEaseCases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.25f), c.at25, 2e-5f);
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.75f), c.at75, 2e-5f);
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(Easing::Evaluate(c.ease, 1.0f), 1.0f, 1e-5f);
  }
}

// InBack mirrors OutBack: the table has -0.064137 at 0.25 against 1.064137 at 0.75, and the two
// add up to 1. The extremes pair up in the same way, a peak of 1.1 with a low of -0.1.
TEST(Easing, BackAndElasticOvershoot) {
  float backMax = 0, backMin = 0, elasticMax = 0;
  // Steps of 0.0001 land close enough to the true peak that the sampling error stays well inside
  // the tolerances below.
  for (int i = 0; i <= 10000; ++i) {
    float t = static_cast<float>(i) / 10000.0f;
    backMax = std::max(backMax, Easing::Evaluate(Ease::OutBack, t));
    backMin = std::min(backMin, Easing::Evaluate(Ease::InBack, t));
    elasticMax = std::max(elasticMax, Easing::Evaluate(Ease::OutElastic, t));
  }
  EXPECT_NEAR(backMax, 1.1f, 1e-3f);
  EXPECT_NEAR(backMin, -0.1f, 1e-3f);
  EXPECT_NEAR(elasticMax, 1.373f, 2e-3f);
}

// These two swing around the start value and end on it, so the result at t = 1 is 0. The limits on
// the swing are loose and fix its size and both signs, not its exact shape.
TEST(Easing, PunchAndShakeReturnToTheStart) {
  for (Ease e : {Ease::Punch, Ease::Shake}) {
    EXPECT_NEAR(Easing::Evaluate(e, 0.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(Easing::Evaluate(e, 1.0f), 0.0f, 1e-5f);
    float peak = 0, trough = 0;
    for (int i = 0; i <= 1000; ++i) {
      float v = Easing::Evaluate(e, i / 1000.0f);
      peak = std::max(peak, v);
      trough = std::min(trough, v);
    }
    EXPECT_GT(peak, 0.7f);
    EXPECT_LT(trough, -0.2f);
  }
}

// The line runs from (0, 0) to (1, 2), so 0.5 gives 1. Time 2 lies past the last key and gives
// that key's value 2, where an extended line would give 4.
TEST(Easing, KeyframedCurveInterpolatesAndClamps) {
  AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 2);
  EXPECT_NEAR(curve.Evaluate(0.5f), 1.0f, 1e-5f);
  EXPECT_NEAR(curve.Evaluate(2.0f), 2.0f, 1e-5f);
  // This curve is read only at its own keys, so the result does not depend on how it bends between
  // them.
  AnimationCurve up({{0, 0}, {0.5f, 1}, {1, 0}});
  EXPECT_NEAR(up.Evaluate(0.5f), 1.0f, 1e-5f);
  EXPECT_NEAR(up.Evaluate(1.0f), 0.0f, 1e-5f);
}

// The tests step time with Frames and Advance and count on 60 frames per second, so Frames(30) is
// half a second. Callbacks in the tests capture local counters by reference, so a tween must have
// ended or been cancelled before its counter goes out of scope.
class TweenTest : public testsupport::EngineFixture {
 protected:
  GameObject* Object(const char* name = "o", Transform* parent = nullptr) { return GameObject::Create(name, parent); }
};

// Thirty frames are half of the one-second run, so x is near 5. One frame moves it by 10 / 60 =
// 0.17, which the tolerance of 0.2 covers. At the end the position is compared exactly: the last
// update has to write the target itself, not a value interpolated close to it.
TEST_F(TweenTest, MovesToTheTargetAndCompletesOnce) {
  auto* o = Object();
  int completions = 0;
  Tween::MoveLocal(o, {10, 0, 0}, 1.0f).SetOnComplete([&] { ++completions; });
  Frames(30);
  EXPECT_NEAR(o->transform()->localPosition().x, 5.0f, 0.2f);
  Frames(40);
  EXPECT_EQ(o->transform()->localPosition(), Vector3(10, 0, 0));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(Tween::IsTweening(o));
}

// The move must start from where the object is when the delay ends, not from where it was when the
// tween was made.
TEST_F(TweenTest, StartValueIsReadWhenTheDelayHasPassed) {
  auto* o = Object();
  bool started = false;
  Tween::MoveLocalX(o, 10, 0.5f).SetDelay(0.5f).SetOnStart([&] { started = true; });
  Frames(10);
  o->transform()->SetLocalPosition({4, 7, 0});  // moved before the delay ends
  EXPECT_FALSE(started);
  // Together with the ten frames before, this makes 0.5 s, the length of the delay. A start value
  // taken at creation would leave x near 0 here, while one read now gives slightly more than 4.
  Frames(20);
  EXPECT_TRUE(started);
  EXPECT_GT(o->transform()->localPosition().x, 4.0f);
  EXPECT_EQ(o->transform()->localPosition().y, 7.0f);  // one axis only
  Frames(40);
  EXPECT_EQ(o->transform()->localPosition(), Vector3(10, 7, 0));
}

// One row of the loop table. Each one-way move takes 0.5 s, and seconds is the whole time the row
// runs, not the time of one trip.
struct LoopCase {
  const char* name;
  // Ping-pong counts trips there and back, so a count of 1 takes 1.0 s. Clamp counts one-way runs,
  // so 3 take 1.5 s. The last row uses 0 for no end.
  int loops;
  bool pingPong;
  float seconds;  // run time
  float expectedX;
  int expectedCompletions;
  bool stillRunning;
};

// The endless row shows the arithmetic: 5.25 s are five full trips of 1.0 s and then 0.25 s of the
// way out, which is half of 10. The second row stops at 1.5 s, at the far turning point of its
// second trip, so x is 10 and no completion has run.
TEST_F(TweenTest, LoopCountsAndPingPongTrips) {
  const LoopCase cases[] = {
      {"ping-pong once is there and back", 1, true, 1.1f, 0.0f, 1, false},
      {"ping-pong twice: halfway through the second trip", 2, true, 1.5f, 10.0f, 0, true},
      {"ping-pong twice ends at the start", 2, true, 2.1f, 0.0f, 1, false},
      {"clamp three times ends at the target", 3, false, 1.6f, 10.0f, 1, false},
      {"endless ping-pong keeps going", 0, true, 5.25f, 5.0f, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* o = Object();
    int completions = 0;
    auto t = Tween::MoveLocalX(o, 10, 0.5f).SetOnComplete([&] { ++completions; });
    if (c.pingPong) t.SetLoopPingPong(c.loops);
    else t.SetLoopClamp(c.loops);
    Advance(c.seconds);
    // The move covers 20 units a second, or 0.33 per frame, so 0.4 allows for being one frame off.
    EXPECT_NEAR(o->transform()->localPosition().x, c.expectedX, 0.4f);
    EXPECT_EQ(completions, c.expectedCompletions);
    EXPECT_EQ(Tween::IsTweening(o), c.stillRunning);
    // Two rows end with the tween still running, and its callback refers to this iteration's
    // counter. Destroying the owner takes the tween away before that counter is gone.
    DestroyImmediate(o);
  }
}

// The calls fall at 0.25, 0.5, 0.75 and 1.0 s. After 0.6 s two have run. After 1.6 s there would
// be time for six, but the repeat count stops them at four and the tween ends.
TEST_F(TweenTest, CompletionCanRunOnEachRepeat) {
  auto* o = Object();
  int calls = 0;
  Tween::DelayedCall(o, 0.25f, [&] { ++calls; }).SetRepeat(4);
  Advance(0.6);
  EXPECT_EQ(calls, 2);
  Advance(1.0);
  EXPECT_EQ(calls, 4);
  EXPECT_FALSE(Tween::IsTweening(o));
}

// The true argument asks for the completion, which runs inside the Cancel call: the count is
// checked before another frame passes. The second Cancel holds an id that is no longer live and
// does nothing.
TEST_F(TweenTest, CancelWithCompletionRunsItOnceEvenWhenCancelledTwice) {
  auto* o = Object();
  int completions = 0;
  auto t = Tween::Scale(o, Vector3(2), 1.0f).SetOnComplete([&] { ++completions; });
  Frames(5);
  Tween::Cancel(o, t.uniqueId(), true);
  Tween::Cancel(o, t.uniqueId(), true);
  EXPECT_EQ(completions, 1);
  // Ninety frames go past the original end at 1 s, so a tween that was only marked and not removed
  // would complete a second time here.
  Frames(90);
  EXPECT_EQ(completions, 1);
  EXPECT_LT(o->transform()->localScale().x, 2.0f);  // stopped where it was
}

// Once a tween has finished, cancelling with completion, by id or by owner, must not report the
// end again. The ASSERT makes sure that the one natural completion has happened before the cancels
// are tried.
TEST_F(TweenTest, CancelAfterANaturalFinishRunsNoCompletion) {
  auto* o = Object();
  int completions = 0;
  auto t = Tween::Scale(o, Vector3(2), 0.2f).SetOnComplete([&] { ++completions; });
  Advance(0.5);
  ASSERT_EQ(completions, 1);
  Tween::Cancel(t.uniqueId(), true);
  Tween::Cancel(o, true);
  EXPECT_EQ(completions, 1);
}

// An owner counts as tweening while at least one of its tweens lives. The move ends at 0.2 s and
// the delayed call is due at 1.0 s, so at 0.4 s the first id is dead while the owner still answers
// true.
TEST_F(TweenTest, IsTweeningFollowsTheOwnersTweens) {
  auto* a = Object("a");
  auto* b = Object("b");
  EXPECT_FALSE(Tween::IsTweening(a));
  auto t = Tween::MoveX(a, 1, 0.2f);
  auto u = Tween::DelayedCall(a, 1.0f, [] {});
  EXPECT_TRUE(Tween::IsTweening(a));
  EXPECT_TRUE(Tween::IsTweening(t.uniqueId()));
  EXPECT_FALSE(Tween::IsTweening(b));
  Advance(0.4);
  EXPECT_FALSE(Tween::IsTweening(t.uniqueId()));
  EXPECT_TRUE(Tween::IsTweening(a));  // the delayed call still runs
  Tween::Cancel(a);
  EXPECT_FALSE(Tween::IsTweening(a));
  EXPECT_FALSE(u.IsAlive());
}

// Both tweens write the same position but each touches just its own axis. If one wrote the whole
// vector from its own start value, it would undo the progress of the other.
TEST_F(TweenTest, ANewTweenNeverCancelsAnOlderOneOnTheSameObject) {
  auto* o = Object();
  int completions = 0;
  Tween::MoveLocalX(o, 10, 0.5f).SetOnComplete([&] { ++completions; });
  Tween::MoveLocalY(o, 10, 0.5f).SetOnComplete([&] { ++completions; });
  Advance(0.7);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(o->transform()->localPosition(), Vector3(10, 10, 0));
}

// With 1.0 s elapsed, a remaining time of 0.5 s puts the end at 1.5 s instead of 10 s. The checks
// at 1.4 s and 1.6 s lie on either side of it.
TEST_F(TweenTest, ChangingTheRemainingTimeRetimesTheTween) {
  auto* o = Object();
  // A negative value stands for not finished yet, since the clock reading stored later is not
  // negative.
  float done = -1;
  auto t = Tween::MoveLocalX(o, 10, 10.0f).SetOnComplete([&] { done = static_cast<float>(Time::time()); });
  Advance(1.0);
  t.SetRemainingTime(0.5f);
  Advance(0.4);
  EXPECT_LT(done, 0.0f);
  Advance(0.2);
  EXPECT_NEAR(done, 1.5f, 0.05f);
  EXPECT_EQ(o->transform()->localPosition().x, 10.0f);
}

// SetTime sets the total length, not the time left. A total of 0.5 s with 1.0 s already elapsed is
// overdue, yet the setter itself runs no callback; the next update does, and it also writes the
// exact target.
TEST_F(TweenTest, ANewTotalBelowTheElapsedTimeFinishesAtTheNextUpdate) {
  auto* o = Object();
  int completions = 0;
  auto t = Tween::MoveLocalX(o, 10, 10.0f).SetOnComplete([&] { ++completions; });
  Advance(1.0);
  t.SetTime(0.5f);
  EXPECT_EQ(completions, 0);
  Frames(1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(o->transform()->localPosition().x, 10.0f);
}

TEST_F(TweenTest, FromAndToOfALiveTweenCanChange) {
  auto* o = Object();
  std::vector<float> seen;
  auto t = Tween::Value(o, 0.0f, 1.0f, 1.0f, [&](float v) { seen.push_back(v); });
  Advance(0.5);
  // The ends are passed as vectors even for a single number, which uses x alone. The elapsed time
  // is kept: one frame past the middle gives 100 + 100 * 0.517, about 152, while a restart would
  // give about 102 and fail the check below.
  t.UpdateFromAndTo(Vector3(100, 0, 0), Vector3(200, 0, 0));
  Frames(1);
  EXPECT_GT(seen.back(), 140.0f);
  Advance(1.0);
  EXPECT_EQ(seen.back(), 200.0f);
}

// A paused tween stays alive and still counts for its owner, but the two seconds spent paused do
// not count as elapsed. After Resume, 0.6 s is enough for the half that was left.
TEST_F(TweenTest, PauseAndResume) {
  auto* o = Object();
  auto t = Tween::MoveLocalX(o, 10, 1.0f);
  Advance(0.5);
  t.Pause();
  float at = o->transform()->localPosition().x;
  Advance(2.0);
  EXPECT_EQ(o->transform()->localPosition().x, at);
  EXPECT_TRUE(Tween::IsTweening(o));
  t.Resume();
  Advance(0.6);
  EXPECT_EQ(o->transform()->localPosition().x, 10.0f);
}

// The timeline is the action at 0, a wait until 0.5 s, the move until 1.5 s, then the last action.
// Actions take no time of their own, so the duration is 0.5 + 1.0.
TEST_F(TweenTest, SequenceRunsItsItemsOneAfterAnother) {
  auto* o = Object();
  // Inside this test the local log hides the fixture member of the same name.
  std::vector<std::pair<std::string, double>> log;
  auto seq = Tween::Sequence(o);
  seq.AppendAction([&] { log.emplace_back("first", Time::time()); });
  seq.AppendDelay(0.5f);
  // The move is created like any other tween, but once appended it follows the sequence: it starts
  // at 0.5 s, not at the next update.
  seq.Append(Tween::MoveLocalX(o, 10, 1.0f).SetOnStart([&] { log.emplace_back("move", Time::time()); }));
  seq.AppendAction([&] { log.emplace_back("last", Time::time()); });
  EXPECT_TRUE(log.empty());  // nothing runs inside the building calls
  EXPECT_NEAR(seq.duration(), 1.5f, 1e-5f);
  Advance(2.0);
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].first, "first");
  // The first item runs in the first update, when the clock already shows one frame, 1/60 s, and
  // not 0.
  EXPECT_NEAR(log[0].second, 1.0 / 60, 1e-3);
  EXPECT_EQ(log[1].first, "move");
  EXPECT_NEAR(log[1].second, 0.5, 0.02);
  EXPECT_EQ(log[2].first, "last");
  EXPECT_NEAR(log[2].second, 1.5, 0.02);
  EXPECT_EQ(o->transform()->localPosition().x, 10.0f);
}

// With the scale at 0, a second of frames adds nothing to the scaled call, so it still needs its
// full 0.5 s afterwards. The unscaled call is over by then.
TEST_F(TweenTest, AtTimeScaleZeroOnlyUnscaledTweensAdvance) {
  auto* o = Object();
  int scaled = 0, unscaled = 0;
  Tween::DelayedCall(o, 0.5f, [&] { ++scaled; });
  Tween::DelayedCall(o, 0.5f, [&] { ++unscaled; }).SetIgnoreTimeScale(true);
  Time::SetTimeScale(0);
  Advance(1.0);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(unscaled, 1);
  // The scale is a static setting shared by everything that reads Time, so it has to go back to 1
  // before the scaled call can advance.
  Time::SetTimeScale(1);
  Advance(0.6);
  EXPECT_EQ(scaled, 1);
}

// Destroying the root also ends the tween owned by its child. The root goes after two frames, long
// before either tween is due at 0.2 s. A final count of 0 shows that the tweens were removed and
// not merely kept from calling back.
TEST_F(TweenTest, DestroyingTheOwnerCancelsWithoutCompletion) {
  auto* root = Object("root");
  auto* child = Object("child", root->transform());
  int completions = 0;
  Tween::DelayedCall(child, 0.2f, [&] { ++completions; });
  Tween::MoveX(root, 5, 0.2f).SetOnComplete([&] { ++completions; });
  Frames(2);
  Destroy(root);
  Frames(1);
  Advance(1.0);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(Tween::Count(), 0);
}

TEST_F(TweenTest, TweensKeepRunningWhileTheOwnerIsInactive) {
  auto* o = Object();
  o->SetActive(false);
  int completions = 0;
  Tween::MoveLocalX(o, 3, 0.3f).SetOnComplete([&] { ++completions; });
  Advance(0.5);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(o->transform()->localPosition().x, 3.0f);
}

// An id must stay tied to one tween even when the storage behind it is used again, otherwise a
// handle kept too long would act on a stranger's tween.
TEST_F(TweenTest, AStaleIdLeavesANewTweenInAReusedSlotRunning) {
  auto* o = Object();
  auto old = Tween::MoveLocalX(o, 1, 0.1f);
  Advance(0.3);  // finished: its slot is free again
  int completions = 0;
  auto fresh = Tween::MoveLocalY(o, 1, 1.0f).SetOnComplete([&] { ++completions; });
  EXPECT_NE(old.uniqueId(), fresh.uniqueId());
  // Passing true makes a wrong hit visible: if the stale id reached the new tween, its completion
  // would run at once and raise the counter.
  Tween::Cancel(old.uniqueId(), true);
  Tween::Cancel(o, old.uniqueId(), true);
  // Calls on a dead handle are ignored and can still be chained. A Pause that reached the new
  // tween would show up in IsPaused below.
  old.Pause().SetTime(0);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(fresh.IsAlive());
  EXPECT_FALSE(fresh.IsPaused());
  Advance(1.1);
  EXPECT_EQ(completions, 1);
}

// The call covers the tweens of the given object itself as well as those of its descendants; a
// separate root keeps its own.
TEST_F(TweenTest, CancelInChildrenLeavesOtherOwnersAlone) {
  auto* game = Object("game");
  auto* piece = Object("piece", game->transform());
  auto* framework = Object("framework");
  int gameDone = 0, frameworkDone = 0;
  Tween::DelayedCall(game, 0.2f, [&] { ++gameDone; });
  Tween::MoveX(piece, 1, 0.2f).SetOnComplete([&] { ++gameDone; });
  Tween::DelayedCall(framework, 0.2f, [&] { ++frameworkDone; });
  Tween::CancelInChildren(game);
  Advance(0.5);
  EXPECT_EQ(gameDone, 0);
  EXPECT_EQ(frameworkDone, 1);
}

// The completions run inside Cancel, in the order in which the tweens were made.
TEST_F(TweenTest, CancelByOwnerWithCompletionRunsEachOnce) {
  auto* o = Object();
  std::vector<int> order;
  Tween::DelayedCall(o, 1, [&] { order.push_back(1); });
  Tween::DelayedCall(o, 1, [&] { order.push_back(2); });
  Tween::Cancel(o, true);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

// The callback changes the set of tweens while that set is being updated. It removes another
// running tween and adds a new one, and neither may disturb the pass in progress.
TEST_F(TweenTest, ACallbackMayCancelOrStartTweensWhileTweensUpdate) {
  auto* o = Object();
  TweenDescr other = Tween::MoveLocalX(o, 100, 10.0f);
  std::uint64_t firedAt = 0, laterAt = 0;
  Tween::DelayedCall(o, 0.1f, [&] {
    firedAt = Time::frameCount();
    Tween::Cancel(other.uniqueId());
    // A delay of 0 still waits for the next update. If the new tween joined the current pass, a
    // callback that starts another such call each time would never let the frame end.
    Tween::DelayedCall(o, 0.0f, [&] { laterAt = Time::frameCount(); });
  });
  Advance(0.5);
  EXPECT_FALSE(other.IsAlive());
  ASSERT_NE(firedAt, 0u);
  EXPECT_EQ(laterAt, firedAt + 1);  // a tween made during the update starts with the next one
}

// Both calls are due in the same update and the throwing one was made first, so the second runs
// only if the exception is caught for each callback separately.
TEST_F(TweenTest, ThrowingCallbackIsLoggedAndTheFrameGoesOn) {
  ExpectErrors();
  auto* o = Object();
  int after = 0;
  Tween::DelayedCall(o, 0.1f, [] { throw std::runtime_error("boom"); });
  Tween::DelayedCall(o, 0.1f, [&] { ++after; });
  Advance(0.3);
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(log.ContainsError("boom"));
}

// The rotations are compared by the angle between them, because a quaternion and its negative
// stand for the same rotation and a comparison by component could fail on equal results.
TEST_F(TweenTest, RotationsAboutAnAxisAndToARotation) {
  auto* a = Object("a");
  auto* b = Object("b");
  Tween::RotateAroundWorld(a, Vectors::Up, 90, 0.5f);
  Tween::RotateTo(b, Quat::Euler(0, 0, 45), 0.5f);
  Advance(0.6);
  EXPECT_NEAR(Quat::Angle(a->transform()->rotation(), Quat::Euler(0, 90, 0)), 0.0f, 0.1f);
  EXPECT_NEAR(Quat::Angle(b->transform()->rotation(), Quat::Euler(0, 0, 45)), 0.0f, 0.1f);
}

// The colour tween also drives alpha and ends at 0.2 s. The fade waits until 0.3 s so that the two
// do not write alpha at the same time, and it ends at 0.7 s, inside the 0.8 s run.
TEST_F(TweenTest, ColourAndAlphaOfAnImage) {
  auto* o = Object();
  auto* image = o->AddComponent<Image>();
  Tween::ColorTo(o, Color(1, 0, 0, 1), 0.2f);
  Tween::Alpha(o, 0.0f, 0.4f).SetDelay(0.3f);
  Advance(0.8);
  EXPECT_EQ(image->color, Color(1, 0, 0, 0));
}

}  // namespace
