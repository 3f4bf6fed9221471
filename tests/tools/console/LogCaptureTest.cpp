// Capture of log lines into the bounded list: the limit, the allowed types, the stop at an
// exception, and the notices that follow each append.
#include "tests/tools/console/ConsoleFixture.h"

namespace consoletest {
namespace {

using igc::InGameConsole;
using igc::InGameConsoleConfig;

// Counts the two notices as the main thread hears them.
class CaptureTest : public ConsoleFixture {
 protected:
  void SetUp() override {
    ConsoleFixture::SetUp();
    // Subscribes after the base set-up. Both notices go into one journal, so a test can check
    // their order and that no other came.
    _connections += InGameConsole::LogCountChanged.Subscribe([this] { journal.Add("count"); });
    _connections += InGameConsole::LogsShifted.Subscribe([this] { journal.Add("shifted"); });
  }
  void LogNumbered(int from, int to) {
    for (int i = from; i < to; ++i) engine::Debug::Log("line " + std::to_string(i));
  }
  // Waits for the capture of the given line and for its notice to run.
  void SettleOn(const std::string& last) {
    // Capture runs behind the logging call, so the newest stored line is polled. The text given
    // must be one that is kept, and must differ from the line already last, or the wait ends too
    // soon or not at all.
    ASSERT_TRUE(WaitFor([&] { return LastCondition() == last; }));
    Frames(3);
  }
  engine::ScopedConnections _connections;
};

TEST_F(CaptureTest, The201stLineDropsTheOldestAndOnlyShifts) {
  StartAllowed();
  LogNumbered(0, 200);
  SettleOn("line 199");
  // Below the limit each line makes the list longer and raises one count notice.
  EXPECT_EQ(journal.Count("count"), 200u);
  EXPECT_EQ(journal.Count("shifted"), 0u);
  journal.Clear();
  LogNumbered(200, 201);
  SettleOn("line 200");
  EXPECT_EQ(InGameConsole::LogCount(), 200);
  igc::LogEntry first;
  ASSERT_TRUE(InGameConsole::TryGetLogItem(0, first));
  EXPECT_EQ(first.Condition, "line 1");
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"shifted"}));
}

TEST_F(CaptureTest, TryGetLogItemAnswersOnlyInsideTheList) {
  StartAllowed();
  LogNumbered(0, 3);
  SettleOn("line 2");
  igc::LogEntry entry;
  // Valid indexes run from 0 to count - 1. With three lines, -1 and 3 are the nearest ones
  // outside.
  EXPECT_FALSE(InGameConsole::TryGetLogItem(-1, entry));
  EXPECT_FALSE(InGameConsole::TryGetLogItem(3, entry));
  ASSERT_TRUE(InGameConsole::TryGetLogItem(2, entry));
  EXPECT_EQ(entry.Condition, "line 2");
  EXPECT_EQ(entry.Type, igc::ConsoleLogType::Log);
}

TEST_F(CaptureTest, LoweringTheLimitDropsTheSurplusAtTheNextAppend) {
  StartAllowed();
  LogNumbered(0, 10);
  SettleOn("line 9");
  journal.Clear();
  InGameConsoleConfig::SetMaxTrackedLogCount(4);
  EXPECT_EQ(InGameConsole::LogCount(), 10);  // nothing is dropped until the next append
  LogNumbered(10, 11);
  SettleOn("line 10");
  EXPECT_EQ(Conditions(), (std::vector<std::string>{"line 7", "line 8", "line 9", "line 10"}));
  // One shift stands for the whole drop, and no count notice comes although the count fell from 10
  // to 4.
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"shifted"}));
}

TEST_F(CaptureTest, ALimitBelowOneKeepsOneLine) {
  StartAllowed();
  for (int limit : {0, -5}) {
    InGameConsoleConfig::SetMaxTrackedLogCount(limit);
    EXPECT_EQ(InGameConsole::MaxTrackedLogCount(), 1) << limit;
    // The limit is part of the text so that the second round cannot settle on the line left by the
    // first.
    const std::string tag = "limit " + std::to_string(limit) + " line ";
    for (int i = 0; i < 3; ++i) engine::Debug::Log(tag + std::to_string(i));
    SettleOn(tag + "2");
    EXPECT_EQ(Conditions(), (std::vector<std::string>{tag + "2"})) << limit;
  }
}

TEST_F(CaptureTest, OnlyAllowedTypesAreKept) {
  StartAllowed();
  // The first and fourth flags let the plain line and the error through. The third is off, which
  // drops the warning.
  InGameConsoleConfig::SetTrackingLogTypes(true, false, false, true, false);
  engine::Debug::LogWarning("a warning");
  engine::Debug::Log("a line");
  engine::Debug::LogError("an error");
  ExpectErrors();
  // The error was logged last, so once it is stored the warning before it has already been passed
  // over.
  SettleOn("an error");
  EXPECT_EQ(Conditions(), (std::vector<std::string>{"a line", "an error"}));
}

TEST_F(CaptureTest, AnExceptionStopsTheCaptureEvenWhenExceptionsAreNotAllowed) {
  ExpectErrors();
  StartAllowed();
  int exceptions = 0;
  _connections += InGameConsole::ExceptionOccured.Subscribe([&exceptions] { ++exceptions; });
  // Only the fifth flag, for exceptions, is off. The stop flag is still on, and it makes the
  // stopping exception the last entry all the same.
  InGameConsoleConfig::SetTrackingLogTypes(true, true, true, true, false);
  engine::Debug::Log("before");
  engine::Debug::LogException(std::string_view("boom"));
  engine::Debug::Log("after");
  engine::Debug::LogException(std::string_view("second"));
  // Waits for "boom" and not for the last line written, because "after" and "second" never reach
  // the list.
  ASSERT_TRUE(WaitFor([] { return LastCondition() == "boom"; }));
  Frames(3);
  EXPECT_EQ(Conditions(), (std::vector<std::string>{"before", "boom"}));
  EXPECT_EQ(exceptions, 1);  // detached after the first
  EXPECT_FALSE(InGameConsole::IsAttached());
  // The list stays readable once stopped.
  EXPECT_TRUE(InGameConsole::Logs().has_value());
}

TEST_F(CaptureTest, WithoutTheStopFlagExceptionsAreKeptOnlyWhenAllowedAndCaptureGoesOn) {
  ExpectErrors();
  StartAllowed();
  int raised = 0;
  _connections += InGameConsole::ExceptionOccured.Subscribe([&raised] { ++raised; });
  InGameConsoleConfig::SetStopAfterAnyException(false);
  EXPECT_FALSE(InGameConsole::StopAfterAnyException());
  InGameConsoleConfig::SetTrackingLogTypes(true, false, true, true, false);
  engine::Debug::LogException(std::string_view("not kept"));
  engine::Debug::Write(engine::LogType::Assert, "assert not kept");
  // Nothing waits between the two writes above and this change, so the expected list holds only if
  // each line is judged by the flags in force when it was logged.
  InGameConsoleConfig::SetTrackingLogTypes(true, true, true, true, true);
  engine::Debug::LogException(std::string_view("kept"));
  engine::Debug::Log("still captured");
  SettleOn("still captured");
  EXPECT_EQ(Conditions(), (std::vector<std::string>{"kept", "still captured"}));
  // Two exceptions and one assert: the notice is raised for asserts too, and also for entries that
  // the flags keep out of the list.
  EXPECT_EQ(raised, 3);
  EXPECT_TRUE(InGameConsole::IsAttached());
}

TEST_F(CaptureTest, OnceStoppedTheConfigurationCommandsChangeNothing) {
  ExpectErrors();
  StartAllowed();
  engine::Debug::LogException(std::string_view("stop"));
  ASSERT_TRUE(WaitFor([] { return LastCondition() == "stop"; }));
  InGameConsoleConfig::SetMaxTrackedLogCount(7);
  InGameConsoleConfig::SetTrackingLogTypes(false, false, false, false, false);
  InGameConsoleConfig::SetStopAfterAnyException(false);
  // The values from before the stop remain: a limit of 200, every type allowed and the stop flag
  // on.
  EXPECT_EQ(InGameConsole::MaxTrackedLogCount(), 200);
  EXPECT_EQ(InGameConsole::AllowedLogs(), igc::ConsoleLogTypeSet::All());
  EXPECT_TRUE(InGameConsole::StopAfterAnyException());
}

TEST_F(CaptureTest, WritingTheStopFlagWithItsValueRaisesNothing) {
  int raised = 0;
  engine::ScopedConnections c;
  c += InGameConsoleConfig::StopAfterAnyExceptionFlagIsChanged.Subscribe([&raised](bool) { ++raised; });
  StartAllowed();
  // The flag is already on, so this write changes nothing and must stay silent.
  InGameConsoleConfig::SetStopAfterAnyException(true);
  EXPECT_EQ(raised, 0);
  InGameConsoleConfig::SetStopAfterAnyException(false);
  InGameConsoleConfig::SetStopAfterAnyException(false);
  // Of the two writes of false only the first is a change, so one notice is heard.
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(InGameConsoleConfig::GetStopAfterAnyException() == false);
}

}  // namespace
}  // namespace consoletest
