// The animation-event relay: the clip event "InvokeEvent" runs the authored callback list in
// order; with no list set it does nothing; a destroyed relay is no longer called.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/minigames/FakeDetector/AnimationEventTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/AnimationEventHandlers.h"
#include "tests/support/EngineFixture.h"

namespace fakedetectortest {
namespace {

using MiniGames::FakeDetector_Minigame::FakeDetectorScripts::AnimationEventTrigger;

// Each test puts the relay on a fresh object and fires events at it through
// AnimationEventHandlers::FireOn, so no animator or clip has to play. Named builds the event by
// function name alone, and the callbacks write to locals of the test body, which the test then
// checks.
class AnimationEventTriggerTest : public testsupport::EngineFixture {
 protected:
  static engine::AnimationEvent Named(const char* name) {
    engine::AnimationEvent e;
    e.functionName = name;
    return e;
  }
};

TEST_F(AnimationEventTriggerTest, InvokeEventRunsTheAuthoredListInOrder) {
  auto* object = engine::GameObject::Create("Camera");
  auto* relay = object->AddComponent<AnimationEventTrigger>();
  std::vector<std::string> calls;
  relay->Event.AddPersistent(object, [&calls] { calls.push_back("first"); });
  relay->Event.AddPersistent(object, [&calls] { calls.push_back("second"); });
  EXPECT_TRUE(engine::AnimationEventHandlers::FireOn(object, Named("InvokeEvent")));
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  // An event under another name must add nothing, so the count stays at the two entries of the
  // first firing.
  engine::AnimationEventHandlers::FireOn(object, Named("SomethingElse"));
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(AnimationEventTriggerTest, NoListAndDestroyedRelayDoNothing) {
  auto* object = engine::GameObject::Create("Camera");
  auto* relay = object->AddComponent<AnimationEventTrigger>();
  // The result is true although no callback is registered, so it does not tell whether a callback
  // ran.
  EXPECT_TRUE(engine::AnimationEventHandlers::FireOn(object, Named("InvokeEvent")));
  int calls = 0;
  relay->Event.AddPersistent(object, [&calls] { ++calls; });
  // The callback is registered before this, so a count of zero comes from the relay being gone and
  // not from an empty list.
  engine::DestroyImmediate(relay);
  engine::AnimationEventHandlers::FireOn(object, Named("InvokeEvent"));
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace fakedetectortest
