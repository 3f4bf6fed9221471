// Events that only their owning class raises: others subscribe and unsubscribe through the
// sink, tests raise through the one test-access helper.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Event.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RaiseEvent.h"

using namespace engine;

namespace {

// Checks who may raise an owned event, partly at compile time and partly by running it. The
// concepts ask whether a raise or a clear compiles from outside the owner. The test then
// subscribes a member function and a lambda, raises through the owner and the test helper, and
// reads the order of calls from a shared list.
class Announcer {
 public:
  static OwnedEvent<Announcer, const std::string&> Announced;
  static void Announce(const std::string& text) { Announced.Raise(text); }
};
constinit OwnedEvent<Announcer, const std::string&> Announcer::Announced;  // no start-up order to mind

// A call that access rules forbid makes the requires expression false instead of stopping the
// build, so the asserts below can test for it.
template <class E>
concept RaisableHere = requires(E& e) { e.Raise(std::string("x")); };
template <class E>
concept ClearableHere = requires(E& e) { e.Clear(); };

static_assert(RaisableHere<Event<const std::string&>>, "the check sees a raise where there is one");
static_assert(!RaisableHere<OwnedEvent<Announcer, const std::string&>>, "only the owner raises its event");
static_assert(!ClearableHere<OwnedEvent<Announcer, const std::string&>>, "only the owner clears its event");
static_assert(!RaisableHere<EventSink<const std::string&>>, "a sink never raises");

std::vector<std::string> g_heard;

struct Listener {
  void OnAnnounced(const std::string& text) { g_heard.push_back("member " + text); }
};

using OwnedEventTest = testsupport::EngineFixture;

TEST_F(OwnedEventTest, OthersSubscribeThroughTheSinkTheOwnerAndTheTestHelperRaise) {
  Listener listener;
  Announcer::Announced.Subscribe<&Listener::OnAnnounced>(&listener);
  Connection lambda = Announcer::Announced.Subscribe([](const std::string& text) { g_heard.push_back("lambda " + text); });
  Announcer::Announce("owner");
  testsupport::RaiseEvent(Announcer::Announced, std::string("test"));
  // Removal names the same method and object as the subscription. The event is static and outlives
  // the local listener, so this must happen before the test returns.
  Announcer::Announced.Unsubscribe<&Listener::OnAnnounced>(&listener);
  lambda.Disconnect();
  Announcer::Announce("none");
  // Subscription order holds within each raise, and "none" would appear here if either removal had
  // failed.
  EXPECT_EQ(g_heard, (std::vector<std::string>{"member owner", "lambda owner", "member test", "lambda test"}));
  EXPECT_TRUE(Announcer::Announced.Empty());
}

}  // namespace
