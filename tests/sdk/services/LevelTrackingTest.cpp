// Level tracking: start, first touch and completion with their durations, background time,
// frame-rate statistics and level goals.
#include <cmath>

#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/utilities/instanced/TouchTrackingUtility.h"
#include "tests/sdk/services/ServicesIFixture.h"

using namespace com::quillop::sdk;
namespace ps = platform::services;
using utilities::instanced::TouchTrackingUtility;

namespace {

// Plays levels in simulated frames and reads the results back from the analytics events that were
// sent. A level start sets the zero point, the first touch is measured from it, and each end sends
// a completion followed by a frame-rate report. Touches are raised straight on the touch utility's
// event, without going through the engine's input. Expected durations are whole seconds worked out
// from the Seconds calls between start, touch and end.
class LevelTracking : public servicestest::ServicesIFixture {
 protected:
  void SetUp() override {
    ServicesIFixture::SetUp();
    Frames(2);  // analytics are up
  }
  static double Number(const ps::LoggedAnalyticsEvent& e, const std::string& name) {
    auto value = Parameter(e, name);
    // NaN equals nothing, not even itself, so a missing parameter fails the comparison instead of
    // passing as some number.
    if (!value) return std::nan("");
    if (const auto* d = std::get_if<double>(&*value)) return *d;
    if (const auto* i = std::get_if<std::int64_t>(&*value)) return static_cast<double>(*i);
    // Names without "m_" travel as text.
    return std::stod(std::get<std::string>(*value));
  }
  // The completion's three durations.
  static std::vector<double> Durations(const ps::LoggedAnalyticsEvent& e) {
    // The order is whole duration, delay of the first touch, time from the first touch to the end.
    // The expected lists in the tests follow it.
    return {Number(e, "m_LevelDurationInSeconds"), Number(e, "m_LevelFirstTouchDelayInSeconds"),
            Number(e, "m_LevelDurationFromFirstTouch")};
  }
  static void Touch() { TouchTrackingUtility::TouchDownTracked.Raise(1); }
  // One simulated second is 60 frames. Rounding to the nearest frame keeps a fraction such as 5.5
  // s at exactly 330 frames.
  void Seconds(double s) { Frames(static_cast<int>(std::lround(s * 60))); }
};

TEST_F(LevelTracking, StartFirstTouchAndCompletionCarryTheirDurations) {
  JournalEvent(QuillopEvent::LT::FirstTouch);
  QuillopSDK::TrackLevelStart();
  Seconds(3);
  Touch();
  Seconds(1);
  Touch();  // only the first touch counts
  Seconds(6);
  QuillopSDK::TrackLevelEnd();

  EXPECT_EQ(Sent("SDK_LevelStart").size(), 1u);
  EXPECT_EQ(Sent("SDK_LevelFirstTouch").size(), 1u);
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"LT_FirstTouch"}));
  auto complete = Sent("SDK_LevelComplete");
  ASSERT_EQ(complete.size(), 1u);
  // The touch comes at 3 s and the end at 3 + 1 + 6 = 10 s, which leaves 7 s. Had the second touch
  // counted, the values would be 10, 4 and 6.
  EXPECT_EQ(Durations(complete[0]), (std::vector<double>{10, 3, 7}));
  // The duration is sent as a double although it is rounded to whole seconds.
  EXPECT_TRUE(std::holds_alternative<double>(*Parameter(complete[0], "m_LevelDurationInSeconds")));
  // Every event of the tracker carries the game progress.
  EXPECT_TRUE(HasParameter(complete[0], "PrevOppLevelIndex"));
  auto names = SentNames();
  auto at = std::find(names.begin(), names.end(), "SDK_LevelComplete");
  // The completion was counted above, so the search has found it and the step to the next name
  // stays inside the list.
  ASSERT_NE(at + 1, names.end());
  EXPECT_EQ(*(at + 1), "SDK_Health_FPS");
}

TEST_F(LevelTracking, EveryEndSendsACompletionMeasuredFromTheLastStart) {
  QuillopSDK::TrackLevelStart();
  Seconds(4);
  QuillopSDK::TrackLevelEnd();  // a micro-game's deactivation
  Seconds(2);
  QuillopSDK::TrackLevelEnd();
  auto complete = Sent("SDK_LevelComplete");
  ASSERT_EQ(complete.size(), 2u);
  EXPECT_EQ(Durations(complete[0]), (std::vector<double>{4, 0, 4}));
  // An end does not clear the start, so the second completion covers 4 + 2 = 6 s and not just the
  // last 2 s. Without a touch the delay is 0 and the time from the first touch equals the whole
  // duration.
  EXPECT_EQ(Durations(complete[1]), (std::vector<double>{6, 0, 6}));
  EXPECT_EQ(Sent("SDK_Health_FPS").size(), 2u);
}

TEST_F(LevelTracking, ATouchAfterTheLevelEndedIsNotItsFirstTouch) {
  QuillopSDK::TrackLevelStart();
  Seconds(1);
  QuillopSDK::TrackLevelEnd();
  // No level is running here, so this touch sends nothing and is not carried over to the next
  // level either.
  Touch();
  EXPECT_TRUE(Sent("SDK_LevelFirstTouch").empty());
  QuillopSDK::TrackLevelStart();
  Seconds(2);
  Touch();
  Touch();
  QuillopSDK::TrackLevelEnd();
  EXPECT_EQ(Sent("SDK_LevelFirstTouch").size(), 1u);
  // The touch and the end fall on the same frame, 2 s in, so the delay takes up the whole level
  // and nothing is left after it.
  EXPECT_EQ(Durations(Sent("SDK_LevelComplete").back()), (std::vector<double>{2, 2, 0}));
}

TEST_F(LevelTracking, BackgroundTimeIsLeftOutAndHalvesRoundToEven) {
  QuillopSDK::TrackLevelStart();
  Seconds(5);
  // Rounding the half up would give 11, and counting the background would give 12, so the expected
  // 10 tells both mistakes apart.
  engine::Application::SimulateBackground(2);
  Seconds(5.5);
  QuillopSDK::TrackLevelEnd();
  // 12.5 s on the clock, 2 s of it in the background: 10.5 s rounds to 10.
  EXPECT_EQ(Durations(Sent("SDK_LevelComplete").at(0)), (std::vector<double>{10, 0, 10}));
  // One trip to the background sends one frame-rate report of its own, under a different name from
  // the one sent at a level's end.
  EXPECT_EQ(Sent("SDK_Health_FPS_BG").size(), 1u);
  EXPECT_EQ(Sent("SDK_APP_WENT_BG").size(), 1u);
  EXPECT_EQ(Sent("SDK_APP_CAME_FG").size(), 1u);
}

TEST_F(LevelTracking, ASecondStartWithoutAnEndStartsOver) {
  ExpectErrors();
  QuillopSDK::TrackLevelStart();
  Seconds(3);
  QuillopSDK::TrackLevelStart();
  EXPECT_TRUE(log.ContainsError("FPS_TRACK_ALREADY_RUNNING!"));
  Seconds(2);
  QuillopSDK::TrackLevelEnd();
  // The second start replaces the first, so the 3 s before it are lost and the completion shows 2
  // s, not 5.
  EXPECT_EQ(Durations(Sent("SDK_LevelComplete").at(0)), (std::vector<double>{2, 0, 2}));
}

struct StatisticsCase {
  std::vector<int> samples;
  std::vector<int> expected;  // average, median, min, max, first quartile, third quartile
};

TEST_F(LevelTracking, FrameRateStatisticsOfTheSamples) {
  // Sorted, the first case is 30, 58, 59, 60. Its sum of 207 over 4 is 51.75, cut down to 51. The
  // median is the lower of the two middle samples, 58, not their mean, and the quartiles are
  // samples too: the first and the third. Without samples each value is -1.
  const StatisticsCase cases[] = {
      {{30, 60, 59, 58}, {51, 58, 30, 60, 30, 59}},
      {{}, {-1, -1, -1, -1, -1, -1}},
      {{45}, {45, 45, 45, 45, 45, 45}},
      {{10, 20, 30}, {20, 20, 10, 30, 10, 30}},
  };
  // The order must match StatisticsCase::expected, since one index walks through both.
  const char* keys[] = {"average_fps", "median_fps", "min_fps", "max_fps", "first_quartile_fps", "third_quartile_fps"};
  auto start = std::chrono::system_clock::time_point(std::chrono::seconds(1700000000));
  for (const auto& c : cases) {
    SdkDictionary stats = FPSTracker::Statistics(c.samples, start, start + std::chrono::seconds(5));
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(stats[keys[i]], c.expected[i]) << keys[i];
    // The interval is reported in whole seconds since the Unix epoch.
    EXPECT_EQ(stats["interval_start_ts"], 1700000000);
    EXPECT_EQ(stats["interval_end_ts"], 1700000005);
  }
}

TEST_F(LevelTracking, OneSampleASecondAndNoneForAShortLevel) {
  QuillopSDK::TrackLevelStart();
  Seconds(0.5);
  QuillopSDK::TrackLevelEnd();
  // Half a second is too short for a sample, so the report is still sent but carries -1, as for an
  // empty list.
  EXPECT_EQ(Number(Sent("SDK_Health_FPS").at(0), "min_fps"), -1);

  QuillopSDK::TrackLevelStart();
  Seconds(3.5);
  QuillopSDK::TrackLevelEnd();
  // 3.5 s give three samples. The half second left over at the end adds none.
  EXPECT_EQ(QuillopLevelTracking::fpsTracker().samples(), (std::vector<int>{60, 60, 60}));
  EXPECT_EQ(Number(Sent("SDK_Health_FPS").at(1), "average_fps"), 60);
}

TEST_F(LevelTracking, FramesAtTimeScaleZeroGiveNoFrameRate) {
  QuillopSDK::TrackLevelStart();
  engine::Time::SetTimeScale(0);
  Seconds(2.5);
  // At half speed a rate measured in game time would not come out as 60, so these samples show
  // that real frame time is used.
  engine::Time::SetTimeScale(0.5f);
  Seconds(2);
  QuillopSDK::TrackLevelEnd();
  const auto& samples = QuillopLevelTracking::fpsTracker().samples();
  ASSERT_FALSE(samples.empty());
  for (int sample : samples) EXPECT_EQ(sample, 60);
  auto fps = Sent("SDK_Health_FPS").at(0);
  for (const char* key : {"average_fps", "median_fps", "min_fps", "max_fps"}) EXPECT_EQ(Number(fps, key), 60) << key;

  FPSTracker tracker;
  tracker.Start();
  // This tracker is stepped by hand, first with both values zero and then with only the second one
  // zero. Neither step may leave a sample behind, even after Finish.
  tracker.Step(0.0f, 0.0f);
  tracker.Step(1.0f / 60, 0.0f);
  tracker.Finish();
  EXPECT_TRUE(tracker.samples().empty());
}

TEST_F(LevelTracking, LevelGoalsSendTheirAttributionEventOnceReached) {
  // Goals are name=level pairs joined by "&". They are listed from high to low here, yet goal3 is
  // sent before goal5.
  SDKConfig::SetConfig(SDKConfigKeys::STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS,
                       std::string("goal5=5&goal3=3&goal1=1"));
  std::vector<std::string> tokens;
  QuillopSDK::AddListener(QuillopEvent::InternalAppTracking::AppTrackerCustomEvent,
                          SdkObjectCallback(
                              [&](const std::any& payload) {
                                tokens.push_back(std::any_cast<const AppTrackingEventData&>(payload).eventToken);
                              },
                              this));
  int level = 2;
  // The hook reads the local variable by reference, so assigning to level is all it takes to move
  // the game on.
  InGameAnalyticsProvider::RegisterGameHooks([&] { return level; }, [] { return std::string("L"); }, nullptr);
  QuillopSDK::TrackLevelStart();
  EXPECT_TRUE(tokens.empty());  // the goal of level 1 lies behind
  level = 6;
  // Reading the level index is what makes the tracker look at the goals, so the result is not
  // needed. The jump from 2 to 6 passes levels 3 and 5, and each read sends one of the two.
  InGameAnalyticsProvider::GetCurrentLevelIndex();
  EXPECT_EQ(tokens, (std::vector<std::string>{"goal3"}));  // one goal per change
  InGameAnalyticsProvider::GetCurrentLevelIndex();
  EXPECT_EQ(tokens, (std::vector<std::string>{"goal3", "goal5"}));
  // No goal is left, so a further read at the same level sends nothing twice.
  InGameAnalyticsProvider::GetCurrentLevelIndex();
  EXPECT_EQ(tokens.size(), 2u);
}

}  // namespace
