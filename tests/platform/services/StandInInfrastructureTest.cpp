// The stand-ins' shared parts: the engine-time clock, the worker hand-over, the events file,
// and the app's set-up from its data folder.
#include <thread>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/services/appplatform/PlatformAnalytics.h"
#include "platform/services/appplatform/PlatformRemoteConfig.h"
#include "platform/services/common/EventsFile.h"
#include "platform/services/common/StandInClock.h"
#include "platform/services/common/WorkerCompletion.h"
#include "tests/platform/services/StandInFixture.h"

using namespace platform::services;

namespace {

class StandInInfrastructureTest : public standins_test::StandInFixture {};

TEST_F(StandInInfrastructureTest, ClockRunsActionsByDueTimeNeverInTheSchedulingFrameAndCancelled) {
  StandInClock::After(0.5, [&] { journal.Add("b"); });
  StandInClock::After(0.2, [&] { journal.Add("a"); });
  auto cancelled = StandInClock::After(0.3, [&] { journal.Add("cancelled"); });
  // Due at the same 0.5 s as "b"; the expected text has b before c, so equal due times keep the
  // order of scheduling.
  StandInClock::After(0.5, [&] { journal.Add("c"); });
  StandInClock::Cancel(cancelled);
  // The inner After is called while the first frame runs posted work, so its zero delay is already
  // due there and would run at once if the clock let it.
  engine::MainThread::Post([&] {
    StandInClock::After(0, [&] { journal.Add("posted+0"); });
  });
  Frames(1);
  EXPECT_EQ(journal.Joined(), "");  // zero delay still waits for the next frame
  Frames(1);
  EXPECT_EQ(journal.Joined(), "posted+0");
  Advance(1);
  EXPECT_EQ(journal.Joined(), "posted+0, a, b, c");
  EXPECT_EQ(StandInClock::Pending(), 0u);
}

TEST_F(StandInInfrastructureTest, ClockCountsBackgroundTimeAsRealTime) {
  StandInClock::After(5, [&] { journal.Add("due"); });
  engine::Application::SimulateBackground(10);
  Frames(1);
  EXPECT_EQ(journal.Joined(), "due");
}

TEST_F(StandInInfrastructureTest, WorkerResultIsHandedToTheMainThreadInTheNextFrame) {
  std::thread::id worker, main = std::this_thread::get_id();
  std::thread::id continuation;
  std::uint64_t frame = 0;
  // Puts the frame count at 2, so the continuation, which runs in the next frame, records 3.
  Frames(2);
  WorkerCompletion::Run<int>(
      [&] {
        worker = std::this_thread::get_id();
        // Keeps the worker busy for 20 ms, so the zero in-flight count below cannot come from work
        // that ended at once: the result has been waited for.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return 7;
      },
      [&](int v) {
        continuation = std::this_thread::get_id();
        frame = engine::Time::frameCount();
        journal.Add("done " + std::to_string(v));
      });
  EXPECT_EQ(WorkerCompletion::InFlight(), 0u);  // settled: already posted
  Frames(1);
  EXPECT_EQ(journal.Joined(), "done 7");
  EXPECT_NE(worker, main);
  EXPECT_EQ(continuation, main);
  EXPECT_EQ(frame, 3u);
}

TEST_F(StandInInfrastructureTest, EventsFileAppendsAcrossOpensAndStaysSilentWhenClosed) {
  EventsFile::Append("analytics", "event", "BeforeOpen");
  EventsFile::Open(EventsPath());
  nlohmann::ordered_json fields;
  fields["parameters"] = nlohmann::ordered_json::array({EventsFile::Parameter("k", "string", "v\xff")});
  EventsFile::Append("analytics", "event", "One", fields);
  EventsFile::Open(EventsPath());  // a second run appends
  EventsFile::Append("attribution", "event", "Two");
  EventsFile::Close();
  EventsFile::Append("analytics", "event", "AfterClose");
  auto lines = EventLines();
  // Of four appends only One and Two are kept; those made before the first Open and after Close
  // leave no line.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["name"], "One");
  EXPECT_EQ(lines[0]["parameters"][0]["value"], "v\xef\xbf\xbd");  // invalid UTF-8 replaced, line kept
  EXPECT_EQ(lines[1]["name"], "Two");
  EXPECT_EQ(lines[1]["source"], "attribution");
  const std::string time = lines[0]["time"];
  EXPECT_EQ(time.size(), 24u);
  EXPECT_EQ(time.back(), 'Z');
}

TEST(EventsFileFormatTest, UtcTimeHasMillisecondsAndZone) {
  using namespace std::chrono;
  // 1714557600 s is 10:00:00 on 2024-05-01 in UTC; the remaining 1250 ms give 10:00:01.250.
  system_clock::time_point t{milliseconds(1714557601250LL)};
  EXPECT_EQ(EventsFile::FormatUtc(t), "2024-05-01T10:00:01.250Z");
}

TEST_F(StandInInfrastructureTest, ConfigureTakesRemoteValuesFromTheDataFolderAndWritesEventsThere) {
  // The temporary stream closes at the end of this statement, so the file is complete before
  // Configure runs.
  std::ofstream(DataFolder() / "remote-config.json") << R"({"InterstitialShowGap": 12})";
  StandInSetup::Configure({DataFolder()});
  auto& rc = PlatformRemoteConfig::Instance();
  bool fetched = false, activated = false;
  rc.FetchAsync(0, [&](FetchResult r) {
    fetched = r.success;
    rc.ActivateAsync([&](ActivateResult a) { activated = a.activated; });
  });
  Advance(0.6);
  Frames(1);
  EXPECT_TRUE(fetched);
  EXPECT_TRUE(activated);
  EXPECT_EQ(rc.GetValue("InterstitialShowGap").AsLong(), 12);

  PlatformAnalytics::Instance().LogEvent("Hello", {AnalyticsParameter::Int("m_x", 1)});
  auto lines = EventLines();
  // The test opens no events file itself, so this line shows that Configure did; a single line
  // also means that the fetch and activation logged none.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["name"], "Hello");
}

TEST_F(StandInInfrastructureTest, ConfigureWithoutRemoteFileCompletesTheFetchAtOnceWithNoValues) {
  StandInSetup::Configure({DataFolder()});
  std::optional<FetchResult> result;
  PlatformRemoteConfig::Instance().FetchAsync(0, [&](FetchResult r) { result = r; });
  Frames(1);
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->success);
  EXPECT_FALSE(PlatformRemoteConfig::Instance().pending());
  EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
