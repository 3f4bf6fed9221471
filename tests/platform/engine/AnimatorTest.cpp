// Animator, legacy animation and authored callback lists.
#include <gtest/gtest.h>

#include "platform/engine/CallbackList.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/AnimationEventHandlers.h"
#include "platform/engine/animation/Animator.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Idle (looping 1 s) --"Open"--> Opening (2 s, events) --exit time--> Opened (looping).
std::shared_ptr<AnimatorController> PanelController() {
  // Builds a new controller per call, so a test that changes one cannot disturb another. Pose has
  // no transition in or out and is reached through Play.
  auto c = std::make_shared<AnimatorController>("Panel");
  c->AddTrigger("Open").AddBool("Busy").AddFloat("Scrub");
  int idle = c->AddState("Idle", AnimationClip::Create("PanelIdle", 1.0f, true));
  auto opening = AnimationClip::Create("PanelOpen", 2.0f);
  // Two of the events sit exactly on the clip's ends, 0 and 2 s, so the tests cover both
  // boundaries as well as the times between.
  opening->AddEvent(0.0f, "OnAnimEventNonParam").AddEvent(0.5f, "OnAnimEvent", std::string("Half"))
      .AddEvent(1.5f, "OnAnimEventWithFloat", 1.5f).AddEvent(2.0f, "OnAnimEvent", std::string("OnEnableFinished"));
  int open = c->AddState("Opening", opening);
  int opened = c->AddState("Opened", AnimationClip::Create("PanelOpened", 1.0f, true));
  int pose = c->AddState("Pose", AnimationClip::Create("PanelPose", 4.0f));
  // Ties the state's normalized time to a parameter instead of elapsed time. With Scrub at 0.25
  // the 4 s pose stands at its 1 s point.
  c->State(pose).timeParameter = "Scrub";
  c->AddTransition(idle, open).AddCondition(AnimatorConditionMode::If, 0, "Open");
  // Exit time is normalized, so 1.0 means one full pass of the 2 s clip. The last event and this
  // transition fall due together, and the tests expect both to happen.
  c->AddTransition(open, opened).WithExitTime(1.0f);
  return c;
}

// Puts an animator with the panel controller on one object and records the clip events it raises.
// Tests move time forward, then compare the recorded events and the current state with what the
// controller should have done.
class AnimatorTest : public testsupport::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    object = GameObject::Create("Panel");
    animator = object->AddComponent<Animator>();
    animator->SetController(PanelController());
    // An entry reads function:string@frame, for example "OnAnimEvent:Half@31". The float parameter
    // is left out, which is why OnAnimEventWithFloat shows nothing after its colon.
    auto record = [this](const AnimationEvent& e) {
      events.push_back(e.functionName + ":" + e.stringParameter + "@" + std::to_string(Time::frameCount()));
    };
    // The animator is passed as the owner of the handlers. Removing one later takes the same
    // object, name and owner.
    for (const char* name : {"OnAnimEvent", "OnAnimEventNonParam", "OnAnimEventWithFloat"})
      AnimationEventHandlers::Register(object, name, animator, AnimationEventHandlers::Handler(record));
  }
  // Cuts the frame number off, so a test can compare order and content without fixing the timing.
  // The cut is at the first '@', so a string parameter used here must not contain one.
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& e : events) out.push_back(e.substr(0, e.find('@')));
    return out;
  }

  // Both pointers are non-owning: the objects are made through the engine and the fixture does not
  // delete them.
  GameObject* object = nullptr;
  Animator* animator = nullptr;
  std::vector<std::string> events;
};

TEST_F(AnimatorTest, TriggerMovesToTheNextStateAndIsConsumed) {
  Frames(3);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  animator->SetTrigger("Open");
  Frames(1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Opening"));
  // A trigger can be read as a bool. False here shows that taking the transition used it up.
  EXPECT_FALSE(animator->GetBool("Open"));
}

TEST_F(AnimatorTest, ResetTriggerByHashCancelsIt) {
  // The hash overloads address the same parameter as the name. No frame runs between set and
  // reset, so the transition has no chance to see the trigger.
  animator->SetTrigger(Animator::StringToHash("Open"));
  animator->ResetTrigger(Animator::StringToHash("Open"));
  Frames(3);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

// The same four events must come in order and once each, whatever the step. With 0.3 s frames the
// 0.5 s event is stepped over between 0.3 and 0.6, and the end between 1.8 and 2.1, so an exact
// time match would miss them.
TEST_F(AnimatorTest, ClipEventsFireOnceAtTheirTimesAtAnySpeedAndOverLongFrames) {
  struct Case {
    const char* name;
    float speed;
    float timeScale;  // 18: frames of 0.3 s of game time
  };
  for (const Case& c : {Case{"normal", 1.0f, 1.0f}, Case{"speed 3", 3.0f, 1.0f}, Case{"long frames", 1.0f, 18.0f}}) {
    SCOPED_TRACE(c.name);
    events.clear();
    animator->speed = c.speed;
    Time::SetTimeScale(c.timeScale);
    // The previous case ended in Opened, so Play puts the animator back at the start of Opening.
    animator->Play("Opening", 0, 0);
    Engine().AdvanceSeconds(3.0);  // far past the end
    EXPECT_EQ(Names(), (std::vector<std::string>{"OnAnimEventNonParam:", "OnAnimEvent:Half", "OnAnimEventWithFloat:",
                                                 "OnAnimEvent:OnEnableFinished"}));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Opened"));
  }
}

TEST_F(AnimatorTest, EventsFireAtTheirTimes) {
  animator->Play("Opening", 0, 0);
  // Taken after Play and before a frame runs, so the frame numbers below count from the moment of
  // playing.
  std::uint64_t start = Time::frameCount();
  Advance(2.2);
  ASSERT_EQ(events.size(), 4u);
  // Reads the number behind the '@' of entry i and makes it relative to start.
  auto frameOf = [&](std::size_t i) { return std::stoull(events[i].substr(events[i].find('@') + 1)) - start; };
  // The event at time 0 fires in the first frame after Play, not inside the call itself.
  EXPECT_EQ(frameOf(0), 1u);
  // At 60 frames a second 0.5 s is frame 30, 1.5 s frame 90 and 2 s frame 120. One frame of slack
  // absorbs rounding in the summed time.
  EXPECT_NEAR(static_cast<double>(frameOf(1)), 30, 1);
  EXPECT_NEAR(static_cast<double>(frameOf(2)), 90, 1);
  EXPECT_NEAR(static_cast<double>(frameOf(3)), 120, 1);
}

TEST_F(AnimatorTest, ADisabledAnimatorFiresNothingAndStandsStill) {
  animator->Play("Opening", 0, 0);
  animator->SetEnabled(false);
  // Longer than the 2 s clip, so a running animator would have fired all four events and left the
  // state.
  Advance(3.0);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, ExitTimeTransitionWaitsForTheEndOfTheState) {
  animator->SetTrigger("Open");
  // One frame lets the trigger's transition happen, so the 1.9 s that follow are spent in Opening:
  // 1.9 / 2 gives 0.95.
  Frames(1);
  Advance(1.9);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Opening"));
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.95f, 0.02f);
  // Brings the total to about 2.1 s, past the exit time.
  Advance(0.2);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Opened"));
}

TEST_F(AnimatorTest, PlayRestartsAState) {
  animator->Play("Opening", 0, 0);
  Advance(1.0);
  // One second in, the events at 0 and 0.5 s have fired.
  ASSERT_EQ(events.size(), 2u);
  animator->Play("Opening", 0, 0);
  // Play changes the reported state at once, before another frame runs.
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
  Frames(1);
  EXPECT_EQ(events.size(), 3u);
  EXPECT_EQ(Names().back(), "OnAnimEventNonParam:");
  // The last argument is a normalized start time: 0.5 is 1 s into the 2 s clip.
  animator->Play("Opening", 0, 0.5f);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 2.0f);
}

TEST_F(AnimatorTest, ATriggerAskingForTheStateBeingPlayedRestartsIt) {
  auto c = std::make_shared<AnimatorController>("Message");
  c->AddTrigger("Show").AddBool("Shown");
  const int hidden = c->AddState("Hidden", AnimationClip::Create("Hidden", 1.0f, true));
  auto clip = AnimationClip::Create("Show", 2.0f);
  clip->AddEvent(2.0f, "OnAnimEvent", std::string("Closed"));
  const int show = c->AddState("Show", clip);
  // A source of -1 makes the transition apply from whatever state is current, including Show
  // itself. That is what lets a second trigger restart it.
  c->AddTransition(-1, show).AddCondition(AnimatorConditionMode::If, 0, "Show");
  c->AddTransition(-1, hidden).AddCondition(AnimatorConditionMode::If, 0, "Shown");  // no trigger: no re-entry
  c->AddTransition(show, hidden).WithExitTime(1.0f);
  animator->SetController(c);
  animator->SetTrigger("Show");
  Frames(1);
  ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Show"));
  Advance(1.0);
  animator->SetTrigger("Show");
  Frames(1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Show"));
  // The first play had reached about 0.5, so a value this low can come from a restart but not from
  // carrying on.
  EXPECT_LT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.05f) << "played again from the start";
  EXPECT_FALSE(animator->GetBool("Show")) << "the trigger is consumed";
  Advance(2.1);
  // The first play was cut off at about 1 s, before its event at 2 s, so one Closed is recorded
  // and not two.
  EXPECT_EQ(Names(), std::vector<std::string>{"OnAnimEvent:Closed"}) << "one end, two seconds after the second ask";
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Hidden"));
  Advance(1.0);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Hidden")) << "nothing is left to play it again";

  animator->SetBool("Shown", true);
  Frames(1);
  // Sampled after the bool has had a frame to act. If the held bool re-entered Hidden in each
  // frame, the time would stay near zero and not pass this value.
  const float time = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
  Advance(0.5);
  EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, time) << "a held condition does not re-enter";
}

TEST_F(AnimatorTest, ReactivationRestartsInTheDefaultStateWithTriggersCleared) {
  animator->SetBool("Busy", true);
  animator->Play("Opened", 0, 0);
  Frames(2);
  // No frame runs before the object is switched off, so the trigger is still pending at that
  // point.
  animator->SetTrigger("Open");
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  Frames(2);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));  // the trigger is gone
  // Reactivation drops triggers but keeps bool values.
  EXPECT_TRUE(animator->GetBool("Busy"));
}

TEST_F(AnimatorTest, AFloatParameterScrubsAPose) {
  animator->Play("Pose", 0, 0);
  animator->SetFloat("Scrub", 0.25f);
  Frames(1);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5f);
  // A state driven by elapsed time would gain 1 / 4 here and reach 0.5. The scrubbed one stays
  // where the parameter holds it.
  Advance(1.0);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5f);
}

TEST_F(AnimatorTest, ParametersStatesAndClips) {
  EXPECT_TRUE(animator->HasParameter("Open"));
  EXPECT_FALSE(animator->HasParameter("Close"));
  EXPECT_TRUE(animator->HasState(0, "Opening"));
  EXPECT_FALSE(animator->HasState(0, "Closing"));
  // A layer the controller does not have gives false, even for a state name that exists on layer
  // 0.
  EXPECT_FALSE(animator->HasState(3, "Opening"));
  // Returns the length of the first clip with the name, or 0 when there is none.
  auto clipLength = [&](const std::string& name) {
    for (const auto& clip : animator->runtimeAnimatorController()->animationClips())
      if (clip->name == name) return clip->length;
    return 0.0f;
  };
  EXPECT_EQ(clipLength("PanelOpen"), 2.0f);
  EXPECT_EQ(clipLength("Missing"), 0.0f);
  animator->SetInteger("Busy", 3);  // wrong type: ignored
  EXPECT_FALSE(animator->GetBool("Busy"));
}

TEST_F(AnimatorTest, EventsWithoutHandlersAreIgnoredAndATestCanFireOne) {
  // Both OnAnimEvent entries drop out of the record, while the events around them still arrive.
  AnimationEventHandlers::Unregister(object, "OnAnimEvent", animator);
  animator->Play("Opening", 0, 0);
  Advance(2.5);
  EXPECT_EQ(Names(), (std::vector<std::string>{"OnAnimEventNonParam:", "OnAnimEventWithFloat:"}));
  AnimationEvent e;
  e.functionName = "OnAnimEventNonParam";
  // FireEvent reports whether a handler took the event, without a clip having to play.
  EXPECT_TRUE(animator->FireEvent(e));
  e.functionName = "Nobody";
  EXPECT_FALSE(animator->FireEvent(e));
}

TEST_F(AnimatorTest, UnscaledAnimatorRunsAtTimeScaleZero) {
  animator->updateMode = AnimatorUpdateMode::UnscaledTime;
  animator->Play("Opening", 0, 0);
  // Game time stands still from here, so the four events can come from unscaled time alone.
  Time::SetTimeScale(0);
  Advance(2.5);
  EXPECT_EQ(events.size(), 4u);
}

TEST_F(AnimatorTest, LoopingClipFiresItsEventsOnEachPass) {
  auto c = std::make_shared<AnimatorController>();
  auto clip = AnimationClip::Create("Tick", 0.5f, true);
  clip->AddEvent(0.25f, "OnAnimEventNonParam");
  c->AddState("Ticking", clip);
  // Replaces the controller from SetUp. The handlers are registered on the object, so they keep
  // recording.
  animator->SetController(c);
  Advance(2.1);
  // The passes fire at 0.25, 0.75, 1.25 and 1.75 s. The next would be at 2.25 s, beyond the 2.1 s
  // advanced.
  EXPECT_EQ(events.size(), 4u);
}

class LegacyAnimationTest : public testsupport::EngineFixture {};

TEST_F(LegacyAnimationTest, PlaysAClipByNameUntilItEnds) {
  auto* o = GameObject::Create("Hand");
  auto* anim = o->AddComponent<Animation>();
  anim->playAutomatically = false;
  anim->AddClip(AnimationClip::Create("Tap", 0.5f));
  anim->AddClip(AnimationClip::Create("Swipe", 1.0f));
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_TRUE(anim->Play("Swipe"));
  // A failed Play leaves the clip already playing untouched, as the next check shows.
  EXPECT_FALSE(anim->Play("Missing"));
  EXPECT_TRUE(anim->IsPlaying("Swipe"));
  EXPECT_EQ(anim->ClipLength("Tap"), 0.5f);
  EXPECT_EQ(anim->ClipLength("Missing"), 0.0f);
  // Swipe lasts 1 s: 0.9 s is still inside it and the further 0.2 s carry it past the end.
  Advance(0.9);
  EXPECT_TRUE(anim->isPlaying());
  Advance(0.2);
  EXPECT_FALSE(anim->isPlaying());
}

// ---- authored callback lists ----

class Relay : public Behaviour {
 public:
  // Not owned. It must be set before Ping runs, because Ping writes through it directly.
  std::vector<std::string>* log = nullptr;
  void Ping() { log->push_back(name()); }
};

class CallbackListTest : public testsupport::EngineFixture {};

TEST_F(CallbackListTest, RunsAuthoredThenRunTimeEntriesInOrderSkippingDestroyedOwners) {
  std::vector<std::string> log;
  auto* a = GameObject::Create("a")->AddComponent<Relay>();
  auto* b = GameObject::Create("b")->AddComponent<Relay>();
  auto* c = GameObject::Create("c")->AddComponent<Relay>();
  a->log = b->log = c->log = &log;
  CallbackList<> list;
  list.AddPersistent<&Relay::Ping>(a);
  list.AddPersistent<&Relay::Ping>(b);
  list.AddListener([&] { log.push_back("listener"); });
  list.AddListener<&Relay::Ping>(c);
  // The list still holds the entry for b, so Invoke has to notice that its owner is gone.
  DestroyImmediate(b->gameObject());
  list.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "listener", "c"}));

  log.clear();
  list.RemoveListener<&Relay::Ping>(c);
  list.RemoveAllListeners();  // authored entries stay
  list.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

TEST_F(CallbackListTest, AnEntryMayChangeTheListAndAThrowingEntryDoesNotStopTheRest) {
  ExpectErrors();
  CallbackList<int> list;
  std::vector<int> seen;
  // Declared before the lambda so that the lambda can capture it by reference. It gets its value
  // when AddListener returns, well before the first Invoke.
  CallbackList<int>::Id first = 0;
  // Invoke(1) gives 1, then the throw, then 2; the entry added meanwhile waits for the next call.
  // Invoke(5) skips the removed entry, throws again, gives 6, and ends with the new entry's 50.
  first = list.AddListener([&](int v) {
    seen.push_back(v);
    // The closure uses its captures again on the next line, so the list has to keep a removed
    // entry alive until its call returns.
    list.RemoveListener(first);
    list.AddListener([&](int w) { seen.push_back(w * 10); });
  });
  list.AddListener([](int) { throw std::runtime_error("listener failed"); });
  list.AddListener([&](int v) { seen.push_back(v + 1); });
  list.Invoke(1);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  list.Invoke(5);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 6, 50}));
  EXPECT_TRUE(log.ContainsError("listener failed"));
}

}  // namespace
