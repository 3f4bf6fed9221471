// Freezing an object tree: a real deactivation that keeps the tree's animators, routine
// waits, tweens and delayed calls for its next activation, against the ordinary one that
// resets them; and destroying a frozen tree.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/AnimationEventHandlers.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/tween/Tween.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// The length of one frame. Tolerances below are written as multiples of it, since events and waits
// are only noticed on frame boundaries.
constexpr double kFrame = 1.0 / 60.0;
constexpr double kStretch = 10.0;  // how long a tree stays frozen

// Game time less the frozen stretch, once it has begun.
struct RunningClock {
  // A negative value means that the moment hasn't come. Both must be put back to -1 before a new
  // run, or its times would be shifted by the previous stretch.
  double frozenAt = -1, thawedAt = -1;
  double Running(double t) const {
    if (frozenAt < 0 || t < frozenAt) return t;
    // While the tree is off, time stands still at frozenAt. After the thaw the whole stretch is
    // taken out: frozen at 1 and thawed at 11, a game time of 12 becomes 2.
    return thawedAt < 0 ? frozenAt : t - (thawedAt - frozenAt);
  }
};

// The root's script: counts its hooks, sends the animator on in Start and waits 2 s there.
class Script : public Behaviour {
 public:
  // Points to the fixture's map and is read only when an animation event fires, so it must be set
  // before the first one.
  std::map<std::string, std::vector<double>>* events = nullptr;
  double began = -1, ended = -1;
  int awakes = 0, starts = 0, enables = 0, disables = 0;

  void Awake() override {
    ++awakes;
    for (const char* name : {"Early", "Late"}) {
      // Registered in Awake, which runs once, so a reactivation doesn't add a second handler and
      // double the notes. The lambda may keep the name pointer because it points to a string
      // literal. Root and child use the same event names, and the source prefix tells them apart,
      // as in "animator Early" and "legacy Early".
      AnimationEventHandlers::Register(gameObject(), name, this, std::function<void()>([this, name] { Note("animator ", name); }));
      GameObject* child = transform()->GetChild(0)->gameObject();
      AnimationEventHandlers::Register(child, name, this, std::function<void()>([this, name] { Note("legacy ", name); }));
    }
  }
  void OnEnable() override { ++enables; }
  void OnDisable() override { ++disables; }
  void Start() override {
    ++starts;
    // Start isn't repeated on reactivation, so nothing sets the trigger a second time. An animator
    // that was reset therefore stays in Idle, while a frozen one is still in Play.
    GetComponent<Animator>()->SetTrigger("Go");
    StartRoutine(WaitTwoSeconds());
  }

 private:
  Routine WaitTwoSeconds() {
    began = Time::time();
    co_await Wait::Seconds(2.0);
    // Reached only if the routine outlives the time off; otherwise ended keeps its -1, which the
    // test reads as "stopped".
    ended = Time::time();
  }
  void Note(const char* source, const char* name) { (*events)[std::string(source) + name].push_back(Time::time()); }
};

// Idle (looping) --"Go"--> Play (3 s, events at 0.5 s and 1.5 s).
std::shared_ptr<AnimatorController> PlayController() {
  auto c = std::make_shared<AnimatorController>("Game");
  c->AddTrigger("Go");
  int idle = c->AddState("Idle", AnimationClip::Create("Idle", 1.0f, true));
  auto clip = AnimationClip::Create("Play", 3.0f);
  // The test switches the tree off at 1 s, between the two events, so Early shows what ran before
  // and Late what went on afterwards.
  clip->AddEvent(0.5f, "Early").AddEvent(1.5f, "Late");
  int play = c->AddState("Play", clip);
  c->AddTransition(idle, play).AddCondition(AnimatorConditionMode::If, 0, "Go");
  return c;
}

class FreezeTest : public testsupport::EngineFixture {
 protected:
  // A root with an animator and the script, and a child playing a legacy clip.
  GameObject* MakeGame() {
    Engine().scene().BeginBuild();
    GameObject* root = GameObject::Create("Game");
    // The child has to exist before the script wakes, because Awake takes GetChild(0) for the
    // legacy handlers. Clip, controller and events pointer are likewise all in place before
    // EndBuild.
    GameObject* child = GameObject::Create("Chime", root->transform());
    auto clip = AnimationClip::Create("Chime", 3.0f);
    clip->AddEvent(0.5f, "Early").AddEvent(1.5f, "Late");
    child->AddComponent<Animation>()->AddClip(clip);
    root->AddComponent<Animator>()->SetController(PlayController());
    root->AddComponent<Script>()->events = &events;
    Engine().scene().EndBuild();
    return root;
  }
  void Freeze(GameObject* root) {
    clock.frozenAt = Time::time();
    root->Freeze();
  }
  void Thaw(GameObject* root) {
    // Also used after an ordinary deactivation, so that both cases are measured on the same clock.
    clock.thawedAt = Time::time();
    root->SetActive(true);
  }
  std::vector<double> RunningTimes(const std::string& event, double since) const {
    std::vector<double> out;
    // Looked up with find, so an event that never fired gives an empty list, which is what an
    // expected {} is compared with.
    auto it = events.find(event);
    if (it != events.end())
      for (double t : it->second) out.push_back(clock.Running(t) - since);
    return out;
  }
  static void ExpectTimes(const std::vector<double>& actual, const std::vector<double>& expected) {
    // The sizes must match before the loop indexes both lists. A failed ASSERT leaves only this
    // helper, so the caller goes on to its other checks.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 2.5 * kFrame) << i;
  }

  std::map<std::string, std::vector<double>> events;
  RunningClock clock;
};

TEST_F(FreezeTest, AFrozenTreeGoesOnWhereItWasAndAnOrdinaryDeactivationResetsIt) {
  struct Case {
    const char* name;
    bool freeze;
    // Running seconds from the script's start; the stretch off begins at 1 s.
    std::vector<double> animatorEarly, animatorLate, legacyEarly, legacyLate;
    double waitEnded;  // negative: never
    const char* stateWhenBack;
  };
  // Frozen, both clips continue at 1 s and reach Late at 1.5 s. Deactivated, the animator falls
  // back to Idle and never gets to Late, while the legacy clip starts over at 1 s and fires at 1 +
  // 0.5 = 1.5 s and 1 + 1.5 = 2.5 s.
  const Case cases[] = {
      {"frozen", true, {0.5}, {1.5}, {0.5}, {1.5}, 2.0, "Play"},
      {"deactivated", false, {0.5}, {}, {0.5, 1.5}, {2.5}, -1.0, "Idle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    clock = {};
    GameObject* root = MakeGame();
    auto* script = root->GetComponent<Script>();
    auto* animator = root->GetComponent<Animator>();
    // One frame lets Start run and the routine record its start, from which all expected times are
    // counted.
    Frames(1);
    const double began = script->began;
    ASSERT_GE(began, 0.0);
    Advance(1.0);

    const float clipTime = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    if (c.freeze) {
      Freeze(root);
    } else {
      clock.frozenAt = Time::time();
      root->SetActive(false);
    }
    EXPECT_EQ(root->IsFrozen(), c.freeze);
    Advance(kStretch);
    EXPECT_EQ(events["animator Late"].size() + events["legacy Late"].size(), 0u) << "nothing plays while off";
    Thaw(root);
    EXPECT_FALSE(root->IsFrozen());
    // Read before another frame runs, so the kept position can be compared exactly with the one
    // from before the freeze.
    const auto state = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(state.IsName(c.stateWhenBack)) << state.name;
    if (c.freeze) {
      EXPECT_FLOAT_EQ(state.normalizedTime, clipTime);
    }
    // Brings the running time to 3 s, past the latest expected moment, the restarted legacy clip's
    // Late at 2.5 s.
    Advance(2.0);

    ExpectTimes(RunningTimes("animator Early", began), c.animatorEarly);
    ExpectTimes(RunningTimes("animator Late", began), c.animatorLate);
    ExpectTimes(RunningTimes("legacy Early", began), c.legacyEarly);
    ExpectTimes(RunningTimes("legacy Late", began), c.legacyLate);
    if (c.waitEnded < 0) {
      EXPECT_LT(script->ended, 0.0) << "the deactivation stopped the routine";
    } else {
      EXPECT_NEAR(clock.Running(script->ended) - began, c.waitEnded, kFrame);
    }
    EXPECT_EQ(script->awakes, 1);
    EXPECT_EQ(script->starts, 1);
    // The same counts hold for both cases: a freeze calls OnDisable and OnEnable just as an
    // ordinary deactivation does, and neither repeats Awake or Start.
    EXPECT_EQ(script->enables, 2);
    EXPECT_EQ(script->disables, 1);
    DestroyImmediate(root);
  }
}

// Each routine that the test starts lasts two seconds by a different kind of wait and then stamps
// ended, so one set of checks fits them all.
class Waiter : public Behaviour {
 public:
  double ended = -1;
  Routine Seconds() {
    co_await Wait::Seconds(2.0);
    ended = Time::time();
  }
  Routine Realtime() {
    co_await Wait::Realtime(2.0);
    ended = Time::time();
  }
  Routine Until() {
    int evaluations = 0;
    // The counter is a local of the routine, so the reference holds as long as the suspended
    // routine is kept. 120 evaluations make 2 s at one per frame; if the condition were evaluated
    // during the 10 s stretch, it would come true there.
    auto twoSecondsOfFrames = [&evaluations] { return ++evaluations >= 120; };
    co_await Wait::Until(twoSecondsOfFrames);
    ended = Time::time();
  }
  Routine FixedSteps() {
    for (int i = 0; i < 100; ++i) co_await Wait::FixedUpdate();
    ended = Time::time();
  }
  Routine Child() { co_await Wait::Seconds(2.0); }
  Routine AwaitChild() {
    // Two routines are suspended here, this one on the child and the child on its timer, and both
    // have to survive the freeze.
    co_await Child();
    ended = Time::time();
  }
};

TEST_F(FreezeTest, EveryKindOfWaitGoesOnWithWhatRemained) {
  struct Case {
    const char* name;
    Routine (Waiter::*routine)();
  };
  const Case cases[] = {
      {"game time", &Waiter::Seconds},     {"real time", &Waiter::Realtime},
      {"condition", &Waiter::Until},       {"fixed steps", &Waiter::FixedSteps},
      {"child routine", &Waiter::AwaitChild},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clock = {};
    GameObject* root = GameObject::Create("Game");
    // The waiter sits on a child, so the freeze of the root has to reach down the tree.
    auto* waiter = GameObject::Create("Waiter", root->transform())->AddComponent<Waiter>();
    const double began = Time::time();
    waiter->StartRoutine((waiter->*c.routine)());
    Advance(1.0);
    Freeze(root);
    Advance(kStretch);
    EXPECT_LT(waiter->ended, 0.0);
    Thaw(root);
    // One second of the wait remains, and the other half second is margin. A wait that began again
    // from its full 2 s would not be over yet, and the next check would fail.
    Advance(1.5);
    ASSERT_GE(waiter->ended, 0.0);
    EXPECT_NEAR(clock.Running(waiter->ended) - began, 2.0, 2 * kFrame);
    DestroyImmediate(root);
  }
}

TEST_F(FreezeTest, ThawsAtItsNextActivationWhateverBringsItAndWhatWasSwitchedOffMeanwhileResets) {
  GameObject* parent = GameObject::Create("Room");
  GameObject* root = GameObject::Create("Game", parent->transform());
  auto* kept = root->AddComponent<Waiter>();
  GameObject* block = GameObject::Create("Block", root->transform());
  auto* dropped = block->AddComponent<Waiter>();
  kept->StartRoutine(kept->Seconds());
  dropped->StartRoutine(dropped->Seconds());
  const double began = Time::time();
  Advance(1.0);
  Freeze(root);
  parent->SetActive(false);
  root->SetActive(true);  // its parent is off: nothing activates yet
  // Switched off by itself inside the frozen tree, the block doesn't come back with its parent and
  // loses what the freeze had kept for it.
  block->SetActive(false);
  EXPECT_TRUE(root->IsFrozen());
  Advance(kStretch);
  // Set by hand, because here the parent's activation brings the thaw and not the Thaw helper.
  clock.thawedAt = Time::time();
  parent->SetActive(true);
  EXPECT_FALSE(root->IsFrozen());
  Advance(1.5);
  EXPECT_NEAR(clock.Running(kept->ended) - began, 2.0, 2 * kFrame);
  block->SetActive(true);
  // Longer than the whole 2 s wait, so a routine that had been kept, or begun anew, would have
  // ended by now.
  Advance(3.0);
  EXPECT_LT(dropped->ended, 0.0) << "switched off while frozen, its routine ended as a deactivation ends it";
}

TEST_F(FreezeTest, TweensAndDelayedCallsOfTheTreeGoOnWithWhatRemainedAndASelfPausedTweenStaysPaused) {
  GameObject* root = GameObject::Create("Game");
  GameObject* block = GameObject::Create("Block", root->transform());
  GameObject* idle = GameObject::Create("Idle", root->transform());
  GameObject* stopped = GameObject::Create("Stopped", root->transform());
  GameObject* host = GameObject::Create("Host");
  idle->SetActive(false);  // tweens run on inactive objects, and freeze with their tree
  // Two units in two seconds is one unit a second, so a distance moved can be read as time
  // elapsed.
  for (GameObject* o : {block, idle, host}) Tween::MoveLocalX(o, 2.0f, 2.0f);
  TweenDescr selfPaused = Tween::MoveLocalX(stopped, 2.0f, 2.0f).Pause();
  double calledAt = -1;
  Tween::DelayedCall(root, 1.5f, [&] { calledAt = Time::time(); });
  Frames(1);  // tweens start with the next update
  const double began = Time::time() - kFrame;
  Advance(0.5);

  const float blockAt = block->transform()->localPosition().x;
  const float idleAt = idle->transform()->localPosition().x;
  Freeze(root);
  Advance(kStretch);
  EXPECT_FLOAT_EQ(block->transform()->localPosition().x, blockAt);
  EXPECT_FLOAT_EQ(idle->transform()->localPosition().x, idleAt);
  // The host lies outside the root, so its tween finishes during the stretch.
  EXPECT_FLOAT_EQ(host->transform()->localPosition().x, 2.0f) << "other trees' tweens run on";
  EXPECT_LT(calledAt, 0.0);
  EXPECT_TRUE(Tween::IsTweening(block));

  Thaw(root);
  EXPECT_TRUE(selfPaused.IsPaused());
  // With the first frame and the 0.5 s before the freeze, this makes just over 1.5 s of running
  // time, enough for the delayed call to come.
  Advance(1.0);
  EXPECT_NEAR(block->transform()->localPosition().x, blockAt + 1.0f, 2 * kFrame);
  EXPECT_NEAR(idle->transform()->localPosition().x, idleAt + 1.0f, 2 * kFrame);
  ASSERT_GE(calledAt, 0.0);
  EXPECT_NEAR(clock.Running(calledAt) - began, 1.5, 2 * kFrame);
  EXPECT_FLOAT_EQ(stopped->transform()->localPosition().x, 0.0f);
  EXPECT_TRUE(selfPaused.IsPaused());
  selfPaused.Resume();
  // The paused tween had not moved at all, so it needs its full two seconds after Resume.
  Advance(2.1);
  EXPECT_FLOAT_EQ(stopped->transform()->localPosition().x, 2.0f);
}

struct Released {
  int* count;
  ~Released() { ++*count; }
};

class Holder : public Behaviour {
 public:
  int* destroyedCount = nullptr;
  void OnDestroy() override { ++*destroyedCount; }
  Routine Hold(int* released) {
    // Built in place, with no temporary whose destructor would count as well. The wait of 100 s
    // never ends within the test, so the guard can only go when the suspended routine itself is
    // destroyed.
    Released guard{released};
    co_await Wait::Seconds(100.0);
  }
};

TEST_F(FreezeTest, DestroyingAFrozenTreeFreesWhatItKept) {
  int released = 0, destroyed = 0, called = 0;
  GameObject* root = GameObject::Create("Game");
  auto* holder = GameObject::Create("Holder", root->transform())->AddComponent<Holder>();
  // The counters are locals of the test, so they can still be read once the holder is gone.
  holder->destroyedCount = &destroyed;
  holder->StartRoutine(holder->Hold(&released));
  Tween::MoveLocalX(holder->gameObject(), 5.0f, 100.0f);
  Tween::DelayedCall(root, 1.0f, [&] { ++called; });
  Frames(2);
  Freeze(root);
  Advance(0.5);
  EXPECT_EQ(Engine().routines().Count(), 1u);
  // The move and the delayed call both count as tweens.
  EXPECT_EQ(Tween::Count(), 2);

  Destroy(root);
  // Destroy takes effect with the frame, unlike DestroyImmediate, so one must run before the
  // checks.
  Frames(1);
  EXPECT_EQ(released, 1) << "the routine's frame was destroyed";
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(Engine().routines().Count(), 0u);
  EXPECT_EQ(Tween::Count(), 0);
  // Goes past the 1 s delay, so a call that had outlived its tree would show up.
  Advance(2.0);
  EXPECT_EQ(called, 0);
}

}  // namespace
