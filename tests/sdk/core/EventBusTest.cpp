// Bus semantics: order and positions, trigger-once, payload and plain raises, changes during
// a raise, nested raises, failing listeners, emitted names, DoIfOrWhenOccured, invokers.
#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/core/QuillopSDK.h"
#include "tests/sdk/core/SdkFixture.h"

using com::quillop::sdk::QuillopSDK;
using com::quillop::sdk::SDKException;
using Callback = QuillopSDK::Callback;
using ObjectCallback = QuillopSDK::ObjectCallback;

namespace {

// Writes its calls into a list shared with the other listeners, so one comparison checks both who
// ran and in what order. A plain call leaves the name, a payload call leaves "name:text".
class Listener {
 public:
  Listener(std::string name, std::vector<std::string>& calls) : _name(std::move(name)), _calls(&calls) {}
  void Plain() { _calls->push_back(_name); }
  void Object(const std::any& payload) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // and such a payload is recorded as "?".
    const auto* text = std::any_cast<std::string>(&payload);
    _calls->push_back(_name + ":" + (text ? *text : "?"));
  }

 private:
  std::string _name;
  // Not owned: the list has to outlive the listener.
  std::vector<std::string>* _calls;
};

class EventBus : public sdktest::BareSdkFixture {
 protected:
  std::vector<std::string> calls;
  // Builds a new callback at each call. Tests can still unsubscribe with one, because callbacks
  // compare by method and object.
  Callback PlainOf(Listener& l) { return Callback::Of<&Listener::Plain>(&l); }
  ObjectCallback ObjectOf(Listener& l) { return ObjectCallback::Of<&Listener::Object>(&l); }
};

// Entry i of the positions belongs to listener "i", and the expected list gives the names in the
// order they must run.
struct PositionCase {
  const char* name;
  std::vector<int> positions;  // -1: appended without position
  std::vector<std::string> expected;
  friend void PrintTo(const PositionCase& c, std::ostream* os) { *os << c.name; }
};

class EventBusPositions : public EventBus, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(EventBusPositions, PlainAndObjectListenersHonourTheirPositions) {
  const auto& c = GetParam();
  // Held by pointer because the callbacks keep each listener's address, which must not change when
  // the vector grows.
  std::vector<std::unique_ptr<Listener>> listeners;
  for (std::size_t i = 0; i < c.positions.size(); ++i) {
    listeners.push_back(std::make_unique<Listener>(std::to_string(i), calls));
    Listener& l = *listeners.back();
    // Both kinds go under one name, so the case also proves that positions are counted within each
    // kind. In MiddleInserts, a shared count would put object listener 2 ahead of object listener
    // 0.
    if (c.positions[i] < 0) {
      QuillopSDK::AddListener("E", PlainOf(l));
      QuillopSDK::AddListener("E", ObjectOf(l));
    } else {
      QuillopSDK::AddListener("E", PlainOf(l), static_cast<unsigned>(c.positions[i]));
      QuillopSDK::AddListener("E", ObjectOf(l), static_cast<unsigned>(c.positions[i]));
    }
  }
  QuillopSDK::SendSDKEvent("E");
  EXPECT_EQ(calls, c.expected);
  calls.clear();
  QuillopSDK::SendSDKEvent("E", std::string("p"));
  // The object listeners must run in the same order as the plain ones, each with the payload
  // added: "2" becomes "2:p".
  std::vector<std::string> expectedObject;
  for (const auto& e : c.expected) expectedObject.push_back(e + ":p");
  EXPECT_EQ(calls, expectedObject);
}

// PositionOnEmptyList traced: listener 0 asks for position 5 of an empty list and is appended,
// then listener 1 goes in at 0 and pushes it back, giving 1, 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, EventBusPositions,
    ::testing::Values(PositionCase{"SubscriptionOrder", {-1, -1, -1}, {"0", "1", "2"}},
                      PositionCase{"ZeroRunsFirst", {-1, -1, 0}, {"2", "0", "1"}},
                      PositionCase{"MiddleInserts", {-1, -1, 1}, {"0", "2", "1"}},
                      PositionCase{"AtLengthAppends", {-1, -1, 2}, {"0", "1", "2"}},
                      PositionCase{"BeyondLengthAppends", {-1, 7}, {"0", "1"}},
                      PositionCase{"PositionOnEmptyList", {5, 0}, {"1", "0"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventBus, RaisesReachOnlyTheirOwnKindOfListener) {
  Listener plain("plain", calls), object("object", calls);
  QuillopSDK::AddListener("E", PlainOf(plain));
  QuillopSDK::AddListener("E", ObjectOf(object));
  // The payload raise comes first although the plain listener subscribed first, so the recorded
  // order follows the raises and not the subscriptions.
  QuillopSDK::SendSDKEvent("E", std::string("x"));
  QuillopSDK::SendSDKEvent("E");
  EXPECT_EQ(calls, (std::vector<std::string>{"object:x", "plain"}));
}

TEST_F(EventBus, AnEmptyTextIsAPayloadAndALiteralTravelsAsText) {
  Listener object("o", calls);
  QuillopSDK::AddListener("E", ObjectOf(object));
  // An empty string must not be taken for a raise without payload, which would skip the object
  // listener. The literal has to arrive as std::string, or the listener would record "o:?".
  QuillopSDK::SendSDKEvent("E", std::string());
  QuillopSDK::SendSDKEvent("E", "lit");
  EXPECT_EQ(calls, (std::vector<std::string>{"o:", "o:lit"}));
}

TEST_F(EventBus, TriggerOnceIgnoresLaterRaisesUntilASubscriptionClearsIt) {
  Listener a("a", calls), b("b", calls);
  // The last argument asks for trigger-once. It holds for the whole record under this name and
  // filter, not just for this listener.
  QuillopSDK::AddListener("E", QuillopSDK::NO_FILTER_KEY, PlainOf(a), true);
  QuillopSDK::SendSDKEvent("E");
  QuillopSDK::SendSDKEvent("E");
  QuillopSDK::SendSDKEvent("E", std::string("p"));  // the record already fired: ignored too
  EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
  QuillopSDK::AddListener("E", PlainOf(b));  // default trigger-once false clears the flag
  QuillopSDK::SendSDKEvent("E");
  // The first "a" is from the first raise. Firing once did not unsubscribe it, so it runs again
  // beside "b" when the flag is cleared.
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "a", "b"}));
}

TEST_F(EventBus, AFreshlyMadeCallbackUnsubscribesAndOnlyTheLaterOfTwoIsRemoved) {
  Listener a("a", calls), b("b", calls);
  QuillopSDK::AddListener("E", PlainOf(a));
  QuillopSDK::AddListener("E", PlainOf(b));
  QuillopSDK::AddListener("E", PlainOf(a));
  // The list a, b, a loses its last entry and leaves a, b. Removing the first match instead would
  // leave b, a.
  QuillopSDK::RemoveListener("E", Callback::Of<&Listener::Plain>(&a));
  QuillopSDK::SendSDKEvent("E");
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
  // Lambdas from one place of the code with the same owner are one callback.
  auto make = [this](int* n) { return Callback([n] { ++*n; }, this); };
  int n = 0;
  QuillopSDK::AddListener("L", make(&n));
  QuillopSDK::RemoveListener("L", make(&n));
  QuillopSDK::SendSDKEvent("L");
  EXPECT_EQ(n, 0);
}

TEST_F(EventBus, AListenerThatUnsubscribesItselfRunsOnceInThatRaiseAndNotAfter) {
  int selfCalls = 0, laterCalls = 0;
  // Declared before it is assigned, because the lambda captures it by reference and passes it to
  // RemoveListener when it runs.
  Callback self;
  self = Callback(
      [&] {
        ++selfCalls;
        QuillopSDK::RemoveListener("E", self);
      },
      &selfCalls);
  QuillopSDK::AddListener("E", self);
  QuillopSDK::AddListener("E", Callback([&] { ++laterCalls; }, &laterCalls));
  QuillopSDK::SendSDKEvent("E");
  QuillopSDK::SendSDKEvent("E");
  EXPECT_EQ(selfCalls, 1);
  // Two calls in two raises: the removal during the first raise did not make the bus skip the
  // listener that came next.
  EXPECT_EQ(laterCalls, 2);
}

TEST_F(EventBus, AListenerAddedDuringARaiseRunsFromTheNextRaise) {
  int added = 0;
  QuillopSDK::AddListener("E", Callback([&] { QuillopSDK::AddListener("E", Callback([&] { ++added; }, &added)); }, this));
  QuillopSDK::SendSDKEvent("E");
  EXPECT_EQ(added, 0);
  // The adder runs again and subscribes one more callback, but this raise calls just the one added
  // before it, so the count is 1 and not 2.
  QuillopSDK::SendSDKEvent("E");
  EXPECT_EQ(added, 1);
}

TEST_F(EventBus, ARaiseInsideAListenerIsCarriedOutAtOnce) {
  QuillopSDK::AddListener("Outer", Callback([&] {
                            calls.push_back("outer-begin");
                            // Runs the Inner listeners before returning. A queued raise would put
                            // "inner" after "outer-end".
                            QuillopSDK::SendSDKEvent("Inner");
                            calls.push_back("outer-end");
                          }, this));
  QuillopSDK::AddListener("Inner", Callback([&] { calls.push_back("inner"); }, &calls));
  QuillopSDK::SendSDKEvent("Outer");
  EXPECT_EQ(calls, (std::vector<std::string>{"outer-begin", "inner", "outer-end"}));
}

TEST_F(EventBus, AThrowingListenerStopsTheRestOfThatRaiseOnlyAndIsLogged) {
  ExpectErrors();
  Listener before("before", calls), after("after", calls);
  QuillopSDK::AddListener("E", PlainOf(before));
  QuillopSDK::AddListener("E", Callback([] { throw std::runtime_error("listener broke"); }, this));
  QuillopSDK::AddListener("E", PlainOf(after));
  QuillopSDK::SendSDKEvent("E");
  EXPECT_EQ(calls, (std::vector<std::string>{"before"}));
  EXPECT_TRUE(log.ContainsError("listener broke"));
  // The throwing listener stays subscribed, so this raise also stops at it and "after" is not
  // reached. The second "before" shows that the bus still works after the failure.
  QuillopSDK::SendSDKEvent("E");
  EXPECT_EQ(calls, (std::vector<std::string>{"before", "before"}));
}

TEST_F(EventBus, ANameRaisedBeforeAnySubscriberCountsAsEmitted) {
  EXPECT_FALSE(QuillopSDK::IsEventEmitted("E"));
  QuillopSDK::SendSDKEvent("E");
  EXPECT_TRUE(QuillopSDK::IsEventEmitted("E"));
  EXPECT_TRUE(QuillopSDK::IsUniqueEvent("E"));
  // With two names, both must have been emitted.
  EXPECT_FALSE(QuillopSDK::IsEventEmitted("E", "F"));
  QuillopSDK::SendSDKEvent("F");
  EXPECT_TRUE(QuillopSDK::IsEventEmitted("E", "F"));
  // A raise that nobody listens to is normal and leaves no log entry.
  EXPECT_TRUE(log.Entries().empty());
}

// The name is already emitted, so the callback runs inside the call and is not kept for later
// raises.
TEST_F(EventBus, DoIfOrWhenOccuredRunsAtOnceWhenEmitted) {
  QuillopSDK::SendSDKEvent("E");
  int n = 0;
  QuillopSDK::DoIfOrWhenOccured("E", Callback([&] { ++n; }, &n));
  EXPECT_EQ(n, 1);
  QuillopSDK::SendSDKEvent("E");
  EXPECT_EQ(n, 1);  // not subscribed
}

TEST_F(EventBus, DoIfOrWhenOccuredBeforeEmissionRunsAtEveryPlainRaise) {
  int n = 0;
  QuillopSDK::DoIfOrWhenOccured("E", Callback([&] { ++n; }, &n));
  EXPECT_EQ(n, 0);
  // A payload raise does not reach the waiting callback, which is a plain one.
  QuillopSDK::SendSDKEvent("E", std::string("payload"));
  EXPECT_EQ(n, 0);
  QuillopSDK::SendSDKEvent("E");
  QuillopSDK::SendSDKEvent("E");
  // The callback stays subscribed after its first run, so two plain raises give 2.
  EXPECT_EQ(n, 2);
}

TEST_F(EventBus, FiltersKeepSeparateRecordsAndAMissingFilterRecordIsLogged) {
  ExpectErrors();
  Listener a("a", calls), b("b", calls);
  QuillopSDK::AddListener("E", "one", PlainOf(a));
  QuillopSDK::AddListener("E", PlainOf(b));
  // An empty std::any counts as no payload, so the plain listener under the filter "one" is
  // called.
  QuillopSDK::SendSDKEvent("E", "one", std::any{});
  QuillopSDK::SendSDKEvent("E");
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(log.Errors().empty());
  // Nobody subscribed under the filter "two", and that is logged as an error even though the name
  // itself is known.
  QuillopSDK::SendSDKEvent("E", "two", std::any{});
  EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(EventBus, RemovingFromANameNeverSubscribedIsLoggedAndThrown) {
  ExpectErrors();
  Listener a("a", calls);
  // An unknown name is a usage error, both logged and thrown. A known name with a callback that is
  // not subscribed is quietly ignored, as the end of the test shows.
  EXPECT_THROW(QuillopSDK::RemoveListener("Never", PlainOf(a)), SDKException);
  EXPECT_EQ(log.Errors().size(), 1u);
  QuillopSDK::AddListener("E", PlainOf(a));
  Listener other("other", calls);
  QuillopSDK::RemoveListener("E", PlainOf(other));  // not subscribed: no effect, no log
  EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(EventBus, AnInvokerMarksTheNameEmittedReusesTheRecordAndDoesNotCatch) {
  int n = 0;
  QuillopSDK::AddListener("Frame", Callback([&] { ++n; }, &n));
  // Binding alone marks the name as emitted, before the invoker has been called.
  auto invoker = QuillopSDK::BindSDKEventInvoker("Frame");
  EXPECT_TRUE(QuillopSDK::IsEventEmitted("Frame"));
  invoker();
  EXPECT_EQ(n, 1);
  // Subscribed after the binding and still reached by the invoker, which therefore works on the
  // live record and not on a copy of its listeners.
  QuillopSDK::AddListener("Frame", Callback([] { throw std::runtime_error("boom"); }, this));
  // The exception comes out to the caller, whereas SendSDKEvent logs it and returns.
  EXPECT_THROW(invoker(), std::runtime_error);
}

TEST_F(EventBus, ConsumedNamesLeaveTheEmittedSetAtTheLateFrameCleanUp) {
  QuillopSDK::SendSDKEvent("A");
  // "B" has not been raised, and the call needs all the names it is given.
  EXPECT_FALSE(QuillopSDK::ConsumeIfEmitted({"A", "B"}));
  EXPECT_TRUE(QuillopSDK::ConsumeIfEmitted({"A"}));
  // Consuming just marks the name. It still counts as emitted until RemoveConsumedEvents runs, so
  // other readers in the same frame can see it.
  EXPECT_TRUE(QuillopSDK::IsEventEmitted("A"));
  QuillopSDK::RemoveConsumedEvents();
  EXPECT_FALSE(QuillopSDK::IsEventEmitted("A"));
}

TEST_F(EventBus, AMemberCallbackOfADestroyedEngineObjectIsSkipped) {
  // Derives from an engine type so that the bus can tell that the target of the callback has been
  // destroyed.
  struct Probe : engine::Behaviour {
    int calls = 0;
    void Hear() { ++calls; }
  };
  auto* go = engine::GameObject::Create("probe");
  auto* probe = go->AddComponent<Probe>();
  QuillopSDK::AddListener("E", Callback::Of<&Probe::Hear>(probe));
  QuillopSDK::SendSDKEvent("E");
  EXPECT_EQ(probe->calls, 1);
  // Destroys the probe at once and without unsubscribing, so the record still holds its callback
  // at the next raise. The probe must not be read after this, which is why no count is checked.
  engine::DestroyImmediate(go);
  QuillopSDK::SendSDKEvent("E");  // must not reach freed memory
}

}  // namespace
