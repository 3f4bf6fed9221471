// Tween handle and animation helpers: completion once, the held-tween flag after a natural
// finish, duration and from/to changes, pause; named-state timing; animation event order.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/framework/animation/AnimEventTriggerDetector.h"
#include "game/framework/animation/AnimationController.h"
#include "game/framework/animation/AnimationRuntimeHandler.h"
#include "game/framework/tween/TweenWrapper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/tween/Tween.h"
#include "tests/support/EngineFixture.h"

namespace {

using MiniGameSystem::LTweenExtension;
using MiniGameSystem::TweenWrapper;
using engine::Tween;

// Checks a handle that wraps an engine tween, then the helpers that play named animator states and
// pass on animation events. Start builds a value tween that writes to the fixture and counts
// completions, and wraps it; each test steers it through the wrapper and lets simulated time pass.
// The animation tests build a small controller in code, start a state or fire an event, and
// compare clock times or journal entries. Callbacks capture locals or the fixture by reference, so
// they must not outlive the test.
class TweenHandle : public testsupport::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    owner = engine::GameObject::Create("Owner");
  }
  // A value tween 0 -> 1 over the seconds, writing `value` and counting completions.
  TweenWrapper Start(float seconds) {
    // The callbacks write to fixture members, so a test can see progress and completion without
    // asking the wrapper, whose own flags can lag behind.
    auto tween = Tween::Value(owner, 0.0f, 1.0f, seconds, [this](float v) { value = v; });
    tween.SetOnComplete([this] { ++completions; });
    return LTweenExtension::GetWrapped(tween, owner);
  }

  engine::GameObject* owner = nullptr;
  // Starts outside the tween's range of 0 to 1, so a value never written stands out.
  float value = -1;
  int completions = 0;
};

TEST_F(TweenHandle, CancelWithCompletionRunsItOnceAndForgetsTheTween) {
  auto w = Start(1);
  EXPECT_TRUE(w.HasActiveTween());
  EXPECT_TRUE(w.IsRunning());
  w.Cancel(true);
  // The first cancel already ran the completion and let go of the tween, so the repeat finds
  // nothing to complete.
  w.Cancel(true);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(w.HasActiveTween());
  EXPECT_FALSE(w.IsRunning());
  // Passing the original end at 1 second shows that the cancelled tween does not complete a second
  // time.
  Advance(1.5);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenHandle, CancelWithoutCompletionStopsTheTween) {
  auto w = Start(1);
  Advance(0.5);
  w.Cancel(false);
  const float stopped = value;
  Advance(1);
  EXPECT_EQ(completions, 0);
  EXPECT_FLOAT_EQ(value, stopped);
}

TEST_F(TweenHandle, StillHoldsTheTweenAfterItFinishedOnItsOwn) {
  auto w = Start(0.2f);
  Advance(0.5);
  EXPECT_EQ(completions, 1);
  // HasActiveTween means that a tween is held, not that it is still moving. Code that has to know
  // about a natural end needs the completion callback; only Cancel clears the flag here.
  EXPECT_TRUE(w.HasActiveTween());
  EXPECT_TRUE(w.IsRunning()) << "the wrapper does not notice the natural end";
  w.Cancel(true);
  EXPECT_EQ(completions, 1) << "cancelling a finished tween runs nothing";
  EXPECT_FALSE(w.HasActiveTween());
}

TEST_F(TweenHandle, SetTimerChangesTheDuration) {
  auto w = Start(1);
  w.SetTimer(2);
  // With the duration now 2, 1.2 seconds give 1.2 / 2 = 0.6; under the old duration the tween
  // would have finished.
  Advance(1.2);
  EXPECT_EQ(completions, 0);
  EXPECT_NEAR(value, 0.6f, 0.05f);
  Advance(1);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenHandle, UpdateFromAndToRetargetsTheTween) {
  auto w = Start(1);
  w.UpdateFromAndTo(5.0f, 10.0f);
  // Half of the unchanged one-second duration lies midway between the new ends: 5 + 0.5 * 5 = 7.5.
  Advance(0.5);
  EXPECT_NEAR(value, 7.5f, 0.3f);
  Advance(0.7);
  EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(TweenHandle, PauseAndResume) {
  auto w = Start(1);
  Advance(0.3);
  w.Pause();
  EXPECT_FALSE(w.IsRunning());
  const float paused = value;
  Advance(1);
  EXPECT_FLOAT_EQ(value, paused);
  w.Resume();
  EXPECT_TRUE(w.IsRunning());
  // Paused time does not count: 0.3 before the pause plus 0.8 after it passes the one-second
  // duration.
  Advance(0.8);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenHandle, AnAddedCompletionRunsAfterTheOneSetAndAnEmptyOneChangesNothing) {
  std::vector<std::string> order;
  auto set = Tween::Value(owner, 0.0f, 1.0f, 0.5f, [](float) {});
  set.SetOnComplete([&] { order.push_back("set"); });
  auto same = LTweenExtension::AddOnComplete(set, [&] { order.push_back("added"); });
  // Adding a completion returns a handle to the same tween, so handles taken earlier stay usable.
  EXPECT_EQ(same.uniqueId(), set.uniqueId());
  LTweenExtension::AddOnComplete(set, nullptr);
  // This tween has no completion of its own, so the added one has to work without anything to run
  // before it.
  auto bare = Tween::Value(owner, 0.0f, 1.0f, 0.5f, [](float) {});
  LTweenExtension::AddOnComplete(bare, [&] { order.push_back("only"); });
  // A delayed call's own action counts as its first completion, and each nested addition is
  // appended behind the ones before it.
  LTweenExtension::AddOnComplete(LTweenExtension::AddOnComplete(Tween::DelayedCall(owner, 0.5f, [&] { order.push_back("call"); }),
                                                                [&] { order.push_back("then"); }),
                                 [&] { order.push_back("last"); });
  Advance(0.7);
  // All three tweens last 0.5 seconds and finish together; their groups appear in the order the
  // tweens were created.
  EXPECT_EQ(order, (std::vector<std::string>{"set", "added", "only", "call", "then", "last"}));
  LTweenExtension::GetWrapped(set, owner).Cancel(true);
  EXPECT_EQ(order.size(), 6u) << "a finished tween runs nothing again";
}

TEST_F(TweenHandle, EmptyHandleDoesNothing) {
  // A default-constructed wrapper holds no tween, so every call has to cope with that.
  TweenWrapper w;
  w.Cancel(true);
  w.Pause();
  w.Resume();
  w.SetTimer(3);
  w.UpdateFromAndTo(1.0f, 2.0f);
  EXPECT_FALSE(w.HasActiveTween());
  EXPECT_FALSE(w.IsRunning());
}

// --- animation helpers ----------------------------------------------------------------------

class AnimationHelpers : public testsupport::EngineFixture {
 protected:
  // An animator whose default state "Idle" (1 s) is followed by "Open" (2 s).
  engine::Animator* MakeAnimator(const char* speedParameter = nullptr) {
    auto controller = std::make_shared<engine::AnimatorController>();
    // The state added first is the one the animator starts in, so Idle has to come before Open.
    controller->AddState("Idle", engine::AnimationClip::Create("IdleClip", 1, true));
    controller->AddState("Open", engine::AnimationClip::Create("OpenClip", 2));
    // The parameter exists only when a test names one, which also lets the helpers be tried on a
    // controller without it.
    if (speedParameter) controller->AddFloat(speedParameter, 1);
    auto* o = engine::GameObject::Create("Animated");
    auto* animator = o->AddComponent<engine::Animator>();
    animator->SetController(controller);
    return animator;
  }
  double Now() const { return engine::Time::time(); }
};

TEST_F(AnimationHelpers, MissingOrEmptyStateRunsTheActionsAtOnce) {
  auto* animator = MakeAnimator();
  auto* handler = animator->gameObject()->AddComponent<MiniGameSystem::Animation::AnimationRuntimeHandler>();
  handler->PlayAnimationNamed("", animator, [this] { journal.Add("done"); }, 1);
  // No time passes before the journal is compared, so the actions ran inside the call. With no
  // state to time, the finished action comes before the fraction action, the reverse of a normal
  // play.
  handler->PlayAnimationNamed("Missing", animator, 0.5f, [this] { journal.Add("finished"); },
                              [this] { journal.Add("fraction"); }, 1);
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"done", "finished", "fraction"}));
}

TEST_F(AnimationHelpers, FractionActionAtHalfTheStateAndFinishedAtItsEnd) {
  auto* animator = MakeAnimator("Direction");
  auto* handler = animator->gameObject()->AddComponent<MiniGameSystem::Animation::AnimationRuntimeHandler>();
  Frames(1);
  const double start = Now();
  double fractionAt = -1, finishedAt = -1;
  handler->PlayAnimationNamed("Open", animator, 0.5f, [&] { finishedAt = Now(); }, [&] { fractionAt = Now(); }, 0.7f);
  // The state is entered within the call itself, as no frame has run since.
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));
  EXPECT_FLOAT_EQ(animator->GetFloat("Direction"), 0.7f);
  Advance(2.5);
  // Open lasts 2 seconds, so the fraction 0.5 falls at 1.0 and the end at 2.0. The 0.7 goes into
  // the parameter and does not stretch these times.
  EXPECT_NEAR(fractionAt - start, 1.0, 0.05);
  EXPECT_NEAR(finishedAt - start, 2.0, 0.05);
}

TEST_F(AnimationHelpers, ControllerPlaysWithItsSpeedParameterAndMeasuresClips) {
  using MiniGameSystem::Animation::AnimationController;
  auto* animator = MakeAnimator("AnimationSpeed");
  Frames(1);
  const double start = Now();
  double finishedAt = -1;
  AnimationController::PlayAnimationNamed("Open", animator, [&] { finishedAt = Now(); }, 2, 1, nullptr);
  EXPECT_FLOAT_EQ(animator->GetFloat("AnimationSpeed"), 2.0f);
  Advance(2.5);
  // The parameter holds 2, yet the end still comes after the full 2 seconds of the clip and not
  // after 1.
  EXPECT_NEAR(finishedAt - start, 2.0, 0.05);
  // Lengths are looked up by clip name, OpenClip, not by the state name Open. An unknown clip or a
  // null animator gives 0.
  EXPECT_FLOAT_EQ(AnimationController::GetAnimationLength("OpenClip", animator), 2.0f);
  EXPECT_FLOAT_EQ(AnimationController::GetAnimationLength("Nothing", animator), 0.0f);
  EXPECT_FLOAT_EQ(AnimationController::GetAnimationLength("OpenClip", nullptr), 0.0f);
}

TEST_F(AnimationHelpers, DetectorRaisesNamedEventsToSubscribersInOrder) {
  auto* animator = MakeAnimator();
  auto* detector = animator->gameObject()->AddComponent<MiniGameSystem::Animation::AnimEventTriggerDetector>();
  Frames(1);
  detector->AnimEventOccured.Subscribe([this](const std::string& t) { journal.Add("first:" + t); });
  detector->AnimEventOccured.Subscribe([this](const std::string& t) { journal.Add("second:" + t); });
  detector->AnimEventOccuredWithFloat.Subscribe([this](float v) { journal.Add("float:" + std::to_string(v)); });
  detector->AnimEventOccuredNonParam.Subscribe([this] { journal.Add("plain"); });

  engine::AnimationEvent closed;
  // The function name selects which of the detector's three events is raised, and the argument
  // kind has to match what that function takes.
  closed.functionName = "OnAnimEvent";
  closed.argument = engine::AnimationEventArgument::String;
  closed.stringParameter = "Closed";
  animator->FireEvent(closed);
  engine::AnimationEvent plain;
  plain.functionName = "OnAnimEventNonParam";
  animator->FireEvent(plain);
  engine::AnimationEvent number;
  number.functionName = "OnAnimEventWithFloat";
  number.argument = engine::AnimationEventArgument::Float;
  number.floatParameter = 0.5f;
  animator->FireEvent(number);
  EXPECT_EQ(journal.entries(),
            (std::vector<std::string>{"first:Closed", "second:Closed", "plain", "float:" + std::to_string(0.5f)}));
}

TEST_F(AnimationHelpers, ClipEventsReachTheDetectorDuringPlay) {
  auto controller = std::make_shared<engine::AnimatorController>();
  auto clip = engine::AnimationClip::Create("Pop", 1);
  // The event sits at 0.5 seconds of a one-second clip, so advancing 0.7 crosses it exactly once.
  clip->AddEvent(0.5f, "OnAnimEvent", std::string("OnEnableFinished"));
  controller->AddState("Pop", clip);
  auto* o = engine::GameObject::Create("Bubble");
  auto* detector = o->AddComponent<MiniGameSystem::Animation::AnimEventTriggerDetector>();
  o->AddComponent<engine::Animator>()->SetController(controller);
  // The subscription is made before any time passes, since the default state starts playing by
  // itself.
  detector->AnimEventOccured.Subscribe([this](const std::string& t) { journal.Add(t); });
  Advance(0.7);
  EXPECT_EQ(journal.entries(), std::vector<std::string>{"OnEnableFinished"});
}

}  // namespace
