// Connections of events and the scoped connections of subscribers: what a destroyed or
// disabled subscriber still hears, handles that outlive their event, disconnecting during a
// raise, and how connections live beside identity unsubscribing.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScopedConnections.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Journal shared by the listeners below. They append in the order they are called, so comparing
// the whole vector checks both who heard a raise and in what order.
std::vector<std::string> g_calls;
// As static events of classes are; constant-initialised, so usable in any start-up order.
constinit Event<int> g_valueChanged;
constinit Event<> g_reset;

// Listens for its lifetime: a member, an ownerless lambda and a listener of a second event.
class LifetimeListener : public Behaviour {
 public:
  // The lambdas capture this, but the event cannot see that from the callable. Keeping their
  // connections in the scope is what ties them to the component's lifetime.
  void Awake() override {
    _connections += g_valueChanged.Subscribe<&LifetimeListener::OnValue>(this);
    _connections += g_valueChanged.Subscribe([this](int v) { g_calls.push_back(name() + " lambda " + std::to_string(v)); });
    _connections += g_reset.Subscribe([this] { g_calls.push_back(name() + " reset"); });
  }
  void OnValue(int v) { g_calls.push_back(name() + " member " + std::to_string(v)); }

 private:
  ScopedConnections _connections;
};

// The same from a class that is no engine object: nothing but the scope can drop its listeners.
struct PlainListener {
  // The listeners store this object's address, so it must stay where it was built; the tests hold
  // it through a unique_ptr.
  explicit PlainListener(std::string n) : name(std::move(n)) {
    connections += g_valueChanged.Subscribe<&PlainListener::OnValue>(this);
    connections += g_valueChanged.Subscribe([this](int v) { g_calls.push_back(name + " lambda " + std::to_string(v)); });
  }
  void OnValue(int v) { g_calls.push_back(name + " member " + std::to_string(v)); }
  std::string name;
  // Declared after name, so it is destroyed first: the listeners are disconnected before the
  // string they read goes away.
  ScopedConnections connections;
};

// Listens while enabled; its OnEnable and OnDisable raise, to show the connections are live
// around both.
class EnabledListener : public Behaviour {
 public:
  // Read in Awake, so a test must set it before Awake runs.
  bool connectInAwake = true;
  void Awake() override {
    if (connectInAwake) Connect();
  }
  void Connect() {
    // The callback subscribes afresh each time the owner becomes enabled and puts the connections
    // into the scope it is handed. If the owner is already enabled when this is called, it
    // connects straight away.
    _whileEnabled.WhileEnabled(this, [this](ScopedConnections& c) {
      c += g_valueChanged.Subscribe<&EnabledListener::OnValue>(this);
      c += g_valueChanged.Subscribe([](int v) { g_calls.push_back("lambda " + std::to_string(v)); });
    });
  }
  // 100 is heard only if the connections were made before OnEnable, and 200 in OnDisable only if
  // they are dropped after it.
  void OnEnable() override { g_valueChanged.Raise(100); }
  void OnDisable() override { g_valueChanged.Raise(200); }
  void OnValue(int v) { g_calls.push_back("member " + std::to_string(v)); }

 private:
  ScopedConnections _whileEnabled;
};

class ScopedConnectionsTest : public testsupport::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    g_calls.clear();
  }
  void TearDown() override {
    // The events are globals and outlive each test. Some listeners capture a test's locals by
    // reference, so one left behind would touch dead variables at the next raise.
    g_valueChanged.Clear();
    g_reset.Clear();
    EngineFixture::TearDown();
  }
  // Returns what a single raise produced, since the journal is emptied first.
  std::vector<std::string> Heard(int value) {
    g_calls.clear();
    g_valueChanged.Raise(value);
    return g_calls;
  }
};

using Calls = std::vector<std::string>;

TEST_F(ScopedConnectionsTest, NoListenerOfADestroyedSubscriberRunsOwnerlessLambdasIncluded) {
  GameObject::Create("component")->AddComponent<LifetimeListener>();
  auto plain = std::make_unique<PlainListener>("plain");
  // Listeners run in the order they subscribed: the component's two before the plain object's, and
  // in each the member before the lambda.
  EXPECT_EQ(Heard(1), (Calls{"component member 1", "component lambda 1", "plain member 1", "plain lambda 1"}));

  Destroy(GameObject::Find("component"));
  Frames(1);
  // The destructor disconnects at once, while Destroy above is given a frame to take effect.
  plain.reset();
  EXPECT_EQ(Heard(2), Calls{});
  g_reset.Raise();
  EXPECT_EQ(g_calls, Calls{});
  // Empty shows that the entries were removed, which silence alone would not prove, as they might
  // just be skipped.
  EXPECT_TRUE(g_valueChanged.Empty());
  EXPECT_TRUE(g_reset.Empty());
}

TEST_F(ScopedConnectionsTest, ASubscriberDestroyedByAnEarlierListenerHearsNothingMoreOfThatRaise) {
  struct Case {
    const char* name;
    bool component;
  };
  for (const Case& c : {Case{"component destroyed at once", true}, Case{"plain object deleted", false}}) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<PlainListener> plain;
    GameObject* object = nullptr;
    // Subscribed before the victims so that it runs first in the raise. It captures locals of this
    // iteration by reference and so has to be disconnected before the iteration ends.
    auto killer = g_valueChanged.Subscribe([&](int) {
      g_calls.push_back("killer");
      // The pointer is cleared before the object is destroyed, so another raise would not destroy
      // it twice.
      if (object) DestroyImmediate(std::exchange(object, nullptr));
      plain.reset();
    });
    if (c.component) {
      object = GameObject::Create("component");
      object->AddComponent<LifetimeListener>();
    } else {
      plain = std::make_unique<PlainListener>("plain");
    }
    EXPECT_EQ(Heard(1), Calls{"killer"});
    // The killer is the last entry left, so the event is empty afterwards only if the victim's
    // entries went too.
    killer.Disconnect();
    EXPECT_TRUE(g_valueChanged.Empty());
  }
}

TEST_F(ScopedConnectionsTest, ConnectionsThatLiveWhileEnabledFollowTheOwnerAcrossEveryWayOff) {
  // One way of switching the listener off and the matching way back on. The lambdas capture
  // nothing, so they convert to plain function pointers.
  struct Way {
    const char* name;
    void (*off)(EnabledListener*);
    void (*on)(EnabledListener*);
  };
  const Way ways[] = {
      {"disable", [](EnabledListener* l) { l->SetEnabled(false); }, [](EnabledListener* l) { l->SetEnabled(true); }},
      {"deactivate", [](EnabledListener* l) { l->gameObject()->SetActive(false); },
       [](EnabledListener* l) { l->gameObject()->SetActive(true); }},
      {"freeze", [](EnabledListener* l) { l->gameObject()->Freeze(); },
       [](EnabledListener* l) { l->gameObject()->SetActive(true); }},
  };
  for (bool connectInAwake : {true, false}) {
    // Three ways off with two moments of connecting make six runs.
    for (const Way& way : ways) {
      SCOPED_TRACE(std::string(way.name) + (connectInAwake ? ", connected from Awake" : ", connected when live"));
      g_calls.clear();
      auto* go = GameObject::Create("listener", nullptr);
      // The build holds Awake back until EndBuild. Otherwise AddComponent would run it with
      // connectInAwake still at its default, and the false case would connect too early.
      Engine().scene().BeginBuild();
      auto* listener = go->AddComponent<EnabledListener>();
      listener->connectInAwake = connectInAwake;
      Engine().scene().EndBuild();
      if (!connectInAwake) {
        EXPECT_EQ(g_calls, Calls{}) << "nothing connected yet when OnEnable raised";
        // The owner is enabled by now, so the connections have to be made during this call for
        // Heard(1) below to find them.
        listener->Connect();
      } else {
        EXPECT_EQ(g_calls, (Calls{"member 100", "lambda 100"})) << "connected before OnEnable";
      }
      EXPECT_EQ(Heard(1), (Calls{"member 1", "lambda 1"}));

      g_calls.clear();
      way.off(listener);
      EXPECT_EQ(g_calls, (Calls{"member 200", "lambda 200"})) << "still connected in OnDisable";
      // Both listeners are gone once OnDisable has returned, though neither was disconnected by
      // hand.
      EXPECT_EQ(Heard(2), Calls{});
      EXPECT_TRUE(g_valueChanged.Empty());

      g_calls.clear();
      way.on(listener);
      EXPECT_EQ(g_calls, (Calls{"member 100", "lambda 100"}));
      EXPECT_EQ(Heard(3), (Calls{"member 3", "lambda 3"})) << "connected once, not twice";
      DestroyImmediate(go);
      // Heard empties the journal first, so anything OnDisable raised while the object was being
      // destroyed does not count here.
      EXPECT_EQ(Heard(4), Calls{});
    }
  }
}

// Instance events of a component that is destroyed while another holds connections to them.
class Emitter : public Behaviour {
 public:
  Event<> Started;
  Event<int> Scored;
};

class Host : public Behaviour {
 public:
  Emitter* emitter = nullptr;
  // Needs emitter to be set. The order matters: the third listener destroys the event in the
  // middle of its raise, and the fourth, which captures nothing, shows whether the raise goes on.
  void Listen() {
    _connections += emitter->Started.Subscribe([this] { g_calls.push_back(name() + " started"); });
    _connections += emitter->Scored.Subscribe<&Host::OnScored>(this);
    _connections += emitter->Scored.Subscribe([this](int) {
      g_calls.push_back("dispose");
      DestroyImmediate(emitter->gameObject());  // inside the emitter's own raise
    });
    _connections += emitter->Scored.Subscribe([](int) { g_calls.push_back("after dispose"); });
  }
  void OnScored(int v) { g_calls.push_back("scored " + std::to_string(v)); }
  // Falls from 4 to 0 when the emitter dies, although the host disconnects nothing itself.
  std::size_t Held() const { return _connections.Count(); }

 private:
  ScopedConnections _connections;
};

TEST_F(ScopedConnectionsTest, HandlesThatOutliveTheirEventDoNothing) {
  // Declared outside the block so that it outlives the event it was connected to.
  Connection token;
  {
    Event<int> local;
    token = local.Subscribe([](int) {});
    EXPECT_TRUE(token.Connected());
  }
  EXPECT_FALSE(token.Connected());
  token.Disconnect();
  // Repeated on purpose: disconnecting a dead handle a second time must have no effect either.
  token.Disconnect();

  auto* host = GameObject::Create("host")->AddComponent<Host>();
  host->emitter = GameObject::Create("game")->AddComponent<Emitter>();
  host->Listen();
  EXPECT_EQ(host->Held(), 4u);
  host->emitter->Started.Raise();
  host->emitter->Scored.Raise(5);  // the third listener destroys the event being raised
  // The fourth listener still runs, because its connection belongs to the host, which is alive;
  // losing the event does not cut short the raise in progress.
  EXPECT_EQ(g_calls, (Calls{"host started", "scored 5", "dispose", "after dispose"}));
  EXPECT_EQ(host->Held(), 0u);
  DestroyImmediate(host->gameObject());  // disconnects four stale handles
  Frames(1);
}

TEST_F(ScopedConnectionsTest, ADisconnectedListenerDoesNotRunInTheRestOfTheRaiseAnUnsubscribedOneStillDoes) {
  // Captured by reference and assigned after the first Subscribe. No raise happens in between, so
  // the listener finds the real connection in it.
  Connection later;
  g_valueChanged.Subscribe([&](int v) {
    g_calls.push_back("first " + std::to_string(v));
    later.Disconnect();
  });
  later = g_valueChanged.Subscribe([](int v) { g_calls.push_back("later " + std::to_string(v)); });
  EXPECT_EQ(Heard(1), Calls{"first 1"});

  g_valueChanged.Clear();
  // Writes nothing to the journal, so it is absent from the expected calls. It is there to show
  // that removing another listener by its id leaves this one connected.
  auto byToken = g_valueChanged.Subscribe([&](int) {});
  ListenerId id = 0;
  g_valueChanged.Subscribe([&](int v) {
    g_calls.push_back("first " + std::to_string(v));
    g_valueChanged.Unsubscribe(id);
  });
  id = g_valueChanged.Subscribe([](int v) { g_calls.push_back("later " + std::to_string(v)); });
  EXPECT_EQ(Heard(2), (Calls{"first 2", "later 2"})) << "identity and token removal take effect after the raise";
  // The first listener unsubscribes the same id again here, which by now matches nothing and
  // changes nothing.
  EXPECT_EQ(Heard(3), Calls{"first 3"});
  EXPECT_TRUE(byToken.Connected());
}

// Has no scope of its own. Two recorders share a method and differ by address, so it takes both to
// identify a listener.
struct Recorder {
  std::string name;
  void OnValue(int v) { g_calls.push_back(name + " " + std::to_string(v)); }
};

TEST_F(ScopedConnectionsTest, ADisconnectRemovesItsOwnEntryAndIdentityUnsubscribingStillTakesTheLastEqualOne) {
  Recorder a{"a"}, b{"b"};
  Connection firstA = g_valueChanged.Subscribe<&Recorder::OnValue>(&a);
  g_valueChanged.Subscribe<&Recorder::OnValue>(&b);
  Connection lastA = g_valueChanged.Subscribe<&Recorder::OnValue>(&a);
  firstA.Disconnect();
  // The entries were a, b, a. Removing the first leaves b, a; removing the last equal one instead
  // would have given a, b.
  EXPECT_EQ(Heard(1), (Calls{"b 1", "a 1"}));
  // One entry for a is left, the one lastA stands for, so that handle must now read as
  // disconnected.
  g_valueChanged.Unsubscribe<&Recorder::OnValue>(&a);
  EXPECT_FALSE(lastA.Connected());
  g_valueChanged.Unsubscribe(ListenerId{0});  // an empty token names no listener
  EXPECT_EQ(Heard(2), Calls{"b 2"});
}

}  // namespace
