// Static multicast events: order, identity, removal during a raise, destroyed owners.
#include <thread>

#include <gtest/gtest.h>

#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Global, so that free functions, members and lambdas can all write to it. It outlasts each test,
// which is why the fixture clears it.
std::vector<std::string> g_calls;

struct Listener {
  std::string name;
  // Needed only by RemoveSelf, which dereferences it unchecked; it may stay null for listeners
  // that use just OnValue.
  Event<int>* source = nullptr;
  void OnValue(int v) { g_calls.push_back(name + ":" + std::to_string(v)); }
  void RemoveSelf(int) {
    g_calls.push_back(name + ":removed");
    // Runs while the same event is being raised, so the event has to cope with its list changing
    // under the loop.
    source->Unsubscribe<&Listener::RemoveSelf>(this);
  }
};

struct OwnedListener : Behaviour {
  void OnValue(int v) { g_calls.push_back("owned:" + std::to_string(v)); }
};

void FreeListener(int v) { g_calls.push_back("free:" + std::to_string(v)); }

// Each test builds its own event and compares the complete call log, which checks order, missing
// calls and extra calls at once.
class EventTest : public testsupport::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    g_calls.clear();
  }
};

TEST_F(EventTest, ListenersRunInSubscriptionOrder) {
  Event<int> e;
  Listener a{"a"}, b{"b"};
  e.Subscribe<&Listener::OnValue>(&b);
  e.Subscribe<&FreeListener>();
  e.Subscribe<&Listener::OnValue>(&a);
  e.Subscribe([](int v) { g_calls.push_back("lambda:" + std::to_string(v)); });
  e.Raise(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"b:1", "free:1", "a:1", "lambda:1"}));
}

TEST_F(EventTest, AFreshlyMadeListenerUnsubscribesTheLastEqualEntry) {
  Event<int> e;
  Listener a{"a"}, b{"b"};
  e.Subscribe<&Listener::OnValue>(&a);
  e.Subscribe<&Listener::OnValue>(&b);
  e.Subscribe<&Listener::OnValue>(&a);
  e.Unsubscribe<&Listener::OnValue>(&a);  // removes the third entry, not the first
  e.Raise(2);
  // Had the first entry been removed instead, the order would be b, then a.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a:2", "b:2"}));
  e.Unsubscribe<&Listener::OnValue>(&b);
  e.Unsubscribe<&Listener::OnValue>(&b);  // nothing left to remove
  EXPECT_EQ(e.Count(), 1u);
}

TEST_F(EventTest, SelfRemovalDuringARaiseKeepsTheRaiseWholeAndTakesEffectAfter) {
  Event<int> e;
  Listener once{"once", &e}, after{"after"};
  e.Subscribe<&Listener::RemoveSelf>(&once);
  e.Subscribe<&Listener::OnValue>(&after);
  // The first listener removes itself here, and the one after it must still be called. The second
  // raise then reaches only that one.
  e.Raise(3);
  e.Raise(4);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"once:removed", "after:3", "after:4"}));
}

TEST_F(EventTest, ListenerOfADestroyedOwnerIsDropped) {
  Event<int> e;
  auto* owned = GameObject::Create("owner")->AddComponent<OwnedListener>();
  e.Subscribe<&OwnedListener::OnValue>(owned);
  auto* go = GameObject::Create("lambdaOwner");
  // A lambda has no object to watch, so its owner is passed separately. The member listener above
  // is tied to the component it is called on.
  e.Subscribe([](int) { g_calls.push_back("lambda"); }, go);
  e.Raise(5);
  Destroy(owned->gameObject());
  Destroy(go);
  // Destroy takes effect with the frame, so the second raise comes after both owners are gone.
  Frames(1);
  e.Raise(6);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"owned:5", "lambda"}));
  EXPECT_TRUE(e.Empty());
}

TEST_F(EventTest, TokenSubscriptionsAndThreadSafeSubscribe) {
  Event<int> e;
  std::atomic<int> total{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      // Four threads with 100 subscriptions each must give exactly 400 entries; a lost one would
      // show in the count and in the sum.
      for (int i = 0; i < 100; ++i) e.Subscribe([&](int v) { total += v; });
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(e.Count(), 400u);
  e.Raise(1);
  EXPECT_EQ(total.load(), 400);
  e.Clear();
  // A lambda cannot be named again for removal the way a member function can, so the returned id
  // is what identifies the entry.
  auto id = e.Subscribe([&](int v) { total += v; });
  e.Unsubscribe(id);
  e.Raise(1);
  EXPECT_EQ(total.load(), 400);
}

}  // namespace
