// The tester gate: which advertising ids open the console, and what an open or closed gate
// leaves behind.
#include <atomic>
#include <thread>

#include "tests/tools/console/ConsoleFixture.h"

namespace consoletest {
namespace {

using igc::InGameConsole;
using igc::InGameConsoleViewManager;
using Gate = InGameConsole::GateState;

// The gate compares digests as plain text, so the letter case of the hex matters as much as its
// value.
TEST(Sha256, KnownVectorsInLowerCaseHex) {
  using igc::Extensions::StringExtensions;
  EXPECT_EQ(StringExtensions::Sha256(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(StringExtensions::Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // Taken over the UTF-8 bytes.
  EXPECT_EQ(StringExtensions::Sha256("t\xC3\xABster-\xC3\xAF" "d-7"),
            "f78d9575edcd0aea8eef3f68453dae80c622db68c25d5adc12b4c2d271936785");
}

// One configuration and one answer to the request for the id, with the verdict they must lead to.
struct GateCase {
  const char* name;
  std::optional<std::string> resource;  // the configuration text; none: no resource
  std::optional<std::string> id;        // the answer; none: no reader at all
  // Looked at only when there is an id; a row without a reader never gets that far.
  bool fromWorkerWhileLogging = false;
  bool allowed;
};

// Uses the console's own hash, so the table tests the comparison with the list; the hash itself is
// held to the fixed vectors above.
std::string Digest(const std::string& id) { return igc::Extensions::StringExtensions::Sha256(id); }

// Found by GoogleTest when it prints a parameter; without it a failure would show the raw bytes of
// the struct.
void PrintTo(const GateCase& c, std::ostream* out) { *out << c.name; }

class GateTable : public ConsoleFixture, public ::testing::WithParamInterface<GateCase> {};

// Starts the console once per row and checks that gate, views, hook and list agree on the verdict.
// A refusal must leave no view, no hook and no list, not merely a closed gate.
TEST_P(GateTable, AllowsOnlyAListedDigestOfTheIdAsDelivered) {
  ExpectErrors();  // malformed configurations are logged
  const auto& c = GetParam();
  if (c.resource) engine::Resources::RegisterText(igc::InGameConsoleConfig::kResourcePath, *c.resource);
  std::vector<std::thread> loggers;
  std::atomic<bool> logging{true};
  if (!c.id) {
    // With no reader the console answers itself with an empty id, which is refused.
    InGameConsole::SetAdvertisingIdReader(nullptr);
  } else if (c.fromWorkerWhileLogging) {
    for (int t = 0; t < 8; ++t)
      loggers.emplace_back([&logging, t] {
        // `logging` is shared by reference and ends the loops; `t` is copied, since the outer loop
        // goes on changing it.
        for (int i = 0; logging; ++i) engine::Debug::Log("t" + std::to_string(t) + " " + std::to_string(i));
      });
    InGameConsole::SetAdvertisingIdReader([id = *c.id](std::function<void(std::string)> done) {
      // The digest, the lookup and the opening of the gate all run on this worker while the
      // calling thread sits in join(). Any step there that waited for the calling thread would
      // hang the test.
      std::thread([done, id] { done(id); }).join();
    });
  } else {
    AnswerWith(*c.id);
  }
  InGameConsole::InGameConsoleInit();
  Frames(4);
  // The loggers stop only after the gate has decided, so the hook is busy throughout. They must be
  // joined before `logging` goes out of scope.
  logging = false;
  for (auto& t : loggers) t.join();
  Frames(3);

  EXPECT_EQ(InGameConsole::Gate(), c.allowed ? Gate::Allowed : Gate::Refused);
  EXPECT_EQ(InGameConsoleViewManager::InitCount(), c.allowed ? 1 : 0);
  EXPECT_EQ(InGameConsole::IsAttached(), c.allowed);
  EXPECT_EQ(InGameConsole::Logs().has_value(), c.allowed);
}

const std::string kListed = ConfigListing({Digest(kTesterId)});

// The rows around the listed id show that the match is exact: another letter case, a trailing
// space or a digest in capitals is refused. The first field also becomes the test's name, so it
// must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Ids, GateTable,
    ::testing::Values(
        GateCase{"ListedIdOnTheMainThread", kListed, std::string(kTesterId), false, true},
        GateCase{"ListedIdFromAWorkerWhileEightThreadsLog", kListed, std::string(kTesterId), true, true},
        GateCase{"DifferentLetterCase", kListed, std::string("A1B2C3D4-TESTER-0001"), false, false},
        GateCase{"TrailingSpace", kListed, std::string(kTesterId) + " ", false, false},
        GateCase{"UpperCaseDigestListed", ConfigListing({"8F2FB0C8715AD9626C0F1F83BF7FC0D4619CBBF23D1C68404EE06960BB86DB5F"}),
                 std::string(kTesterId), false, false},
        GateCase{"EmptyIdWithTheDigestOfNothingListed", ConfigListing({Digest("")}), std::string(), false, false},
        GateCase{"MissingResource", std::nullopt, std::string(kTesterId), false, false},
        GateCase{"MalformedJson", std::string("{\"_hashedIDFAs\": [\"") + Digest(kTesterId), std::string(kTesterId),
                 false, false},
        GateCase{"KeyIsNotAnArray", "{\"_hashedIDFAs\": \"" + Digest(kTesterId) + "\"}", std::string(kTesterId), false,
                 false},
        GateCase{"ExtraKeysAreIgnored",
                 "{\"note\": 3, \"_hashedIDFAs\": [\"" + Digest(kTesterId) + "\"], \"more\": {\"a\": []}}",
                 std::string(kTesterId), false, true},
        GateCase{"NoReader", kListed, std::nullopt, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConsoleFixture, ASecondAnswerIsIgnoredWithAWarning) {
  ListIds({kTesterId});
  HoldAnswer();
  InGameConsole::InGameConsoleInit();
  Frames(2);
  Answer(kTesterId);
  // Not a listed id: if this answer were still handled, it would refuse the gate and detach the
  // hook.
  Answer("someone-else");
  Frames(3);
  EXPECT_EQ(InGameConsole::Gate(), Gate::Allowed);
  EXPECT_EQ(InGameConsoleViewManager::InitCount(), 1);
  EXPECT_TRUE(log.Contains("the advertising id came again after the gate decided"));
  EXPECT_TRUE(InGameConsole::IsAttached());
}

TEST_F(ConsoleFixture, MalformedConfigurationIsLoggedAndListsNobody) {
  ExpectErrors();
  engine::Resources::RegisterText(igc::InGameConsoleConfig::kResourcePath, "{not json");
  EXPECT_TRUE(igc::InGameConsoleConfig::AllowedUsers().empty());
  EXPECT_TRUE(log.ContainsError("the configuration is not a JSON object"));
  // A bad entry costs only itself: of "ab", 7 and "cd" the two strings remain.
  engine::Resources::RegisterText(igc::InGameConsoleConfig::kResourcePath, "{\"_hashedIDFAs\": [\"ab\", 7, \"cd\"]}");
  EXPECT_EQ(igc::InGameConsoleConfig::AllowedUsers(), (std::vector<std::string>{"ab", "cd"}));
  EXPECT_TRUE(log.ContainsError("is not a string"));
}

// With the limit at 200, the first 200 lines fit and the other 9800 each push one out, which makes
// two kinds of notice. Nothing drains the queue before the gate opens, so without merging it would
// hold 10000 actions.
TEST_F(ConsoleFixture, WithoutAnAnswerAtMostOneNoticeOfEachKindWaits) {
  ListIds({kTesterId});
  HoldAnswer();
  InGameConsole::InGameConsoleInit();
  Frames(2);
  for (int i = 0; i < 10000; ++i) engine::Debug::Log("line " + std::to_string(i));
  // The consumer thread appends at its own pace; counting before the last line has arrived would
  // test nothing.
  ASSERT_TRUE(WaitFor([] { return LastCondition() == "line 9999"; }));
  Frames(3);
  EXPECT_EQ(InGameConsole::LogCount(), 200);
  EXPECT_LE(InGameConsole::MainThreadActionCount(), 2u);
  EXPECT_EQ(InGameConsole::Gate(), Gate::Undecided);
}

// The first line comes before the hook, the second is captured and later dropped with the list,
// the third finds no hook.
TEST_F(ConsoleFixture, AfterARefusalTheHookIsGoneAndNothingIsKept) {
  ListIds({kTesterId});
  AnswerWith("player-device");
  engine::Debug::Log("before the gate");
  InGameConsole::InGameConsoleInit();
  engine::Debug::Log("while undecided");
  Frames(3);
  ASSERT_EQ(InGameConsole::Gate(), Gate::Refused);
  engine::Debug::Log("after the refusal");
  Frames(2);
  EXPECT_FALSE(InGameConsole::IsAttached());
  EXPECT_FALSE(InGameConsole::IsActivelyTracking());
  EXPECT_FALSE(InGameConsole::Logs().has_value());
  EXPECT_EQ(InGameConsole::LogCount(), 0);
  igc::LogEntry entry;
  EXPECT_FALSE(InGameConsole::TryGetLogItem(0, entry));
  // Nothing drains the queue after a refusal, and the console adds nothing more to it.
  const auto queued = InGameConsole::MainThreadActionCount();
  for (int i = 0; i < 50; ++i) engine::Debug::Log("later");
  // Time for the consumer thread to queue a notice, had a line slipped through; something that
  // must not happen cannot be waited for.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(InGameConsole::MainThreadActionCount(), queued);
}

TEST_F(ConsoleFixture, LinesLoggedBeforeTheGateAreKeptOnceAllowed) {
  ListIds({kTesterId});
  HoldAnswer();
  InGameConsole::InGameConsoleInit();
  engine::Debug::Log("start-up line");
  Frames(2);
  Answer(kTesterId);
  Settle();
  // The second line is the one Settle() logs itself.
  EXPECT_EQ(Conditions(), (std::vector<std::string>{"start-up line", "~settle 1"}));
}

}  // namespace
}  // namespace consoletest
