// The app-platform stand-ins: the dependency check and remote configuration complete on a
// worker and hand over to the main thread; analytics record typed events and properties.
#include <thread>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/services/appplatform/AppPlatform.h"
#include "platform/services/appplatform/PlatformAnalytics.h"
#include "platform/services/appplatform/PlatformRemoteConfig.h"
#include "platform/services/common/EventsFile.h"
#include "tests/platform/services/StandInFixture.h"

using namespace platform::services;

namespace {

// The helpers start a request, let time pass and return the answer, or an empty optional when none
// came. The configuration object is shared, so fetched and active values carry over from one
// helper call to the next within a test.
class AppPlatformTest : public standins_test::StandInFixture {
 protected:
  PlatformRemoteConfig& rc = PlatformRemoteConfig::Instance();

  // The default is a little more than the half second a fetch takes, and the extra frame lets the
  // worker's answer reach the main thread. The callback writes to a local variable, so the time
  // given must outlast the answer unless the fetch is scripted never to answer.
  std::optional<FetchResult> Fetch(double seconds = 0.55) {
    std::optional<FetchResult> result;
    rc.FetchAsync(0, [&](FetchResult r) { result = r; });
    Advance(seconds);
    Frames(1);
    return result;
  }
  std::optional<ActivateResult> Activate() {
    std::optional<ActivateResult> result;
    rc.ActivateAsync([&](ActivateResult r) { result = r; });
    Frames(1);
    return result;
  }
};

// Three frames have passed when the check is started, so the answer belongs to frame 4.
TEST_F(AppPlatformTest, DependencyCheckAnswersOnTheMainThreadInTheNextFrame) {
  struct Answer {
    DependencyStatus status;
    bool onMain;
    std::uint64_t frame;
  };
  std::vector<Answer> answers;
  auto check = [&] {
    AppPlatform::Instance().CheckAndFixDependenciesAsync([&](DependencyStatus s) {
      answers.push_back({s, engine::MainThread::IsMainThread(), engine::Time::frameCount()});
    });
  };
  Frames(3);
  check();
  EXPECT_TRUE(answers.empty());  // never inside the caller's call
  Frames(1);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].status, DependencyStatus::Available);
  EXPECT_TRUE(answers[0].onMain);
  EXPECT_EQ(answers[0].frame, 4u);

  AppPlatform::Instance().SetDependencyStatus(DependencyStatus::UnavailableMissing);
  check();
  Frames(1);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[1].status, DependencyStatus::UnavailableMissing);
  EXPECT_STREQ(DependencyStatusName(answers[1].status), "UnavailableMissing");

  // While the check is held, even ten frames bring no answer. The request is kept, though, and is
  // answered one frame after the release.
  AppPlatform::Instance().HoldDependencyCheck(true);
  check();
  Frames(10);
  EXPECT_EQ(answers.size(), 2u);
  AppPlatform::Instance().HoldDependencyCheck(false);
  Frames(1);
  EXPECT_EQ(answers.size(), 3u);
}

// The posted function runs in the middle of a frame. However quickly the worker finishes, the
// answer must wait for the next frame and not slip into the one that is still running.
TEST_F(AppPlatformTest, CheckStartedInsideAFrameAnswersInTheFollowingFrame) {
  std::uint64_t answeredAt = 0, askedAt = 0;
  engine::MainThread::Post([&] {
    askedAt = engine::Time::frameCount();
    AppPlatform::Instance().CheckAndFixDependenciesAsync([&](DependencyStatus) { answeredAt = engine::Time::frameCount(); });
  });
  Frames(2);
  EXPECT_EQ(answeredAt, askedAt + 1);
}

// A fetch alone changes nothing the app can read: the key still reports a static source. Only
// activation puts the values into force and turns the source to remote.
TEST_F(AppPlatformTest, FetchTakesHalfASecondAndActivationBringsTheValuesIntoForce) {
  rc.SetServerValues({{"InterstitialShowGap", "45"}, {"Enabled", "true"}});
  std::optional<FetchResult> fetched;
  rc.FetchAsync(0, [&](FetchResult r) { fetched = r; });
  // At 0.45 s the fetch is still under way, and at 0.55 s it is done, which brackets the half
  // second.
  Advance(0.45);
  EXPECT_FALSE(fetched);
  Advance(0.1);
  Frames(1);
  ASSERT_TRUE(fetched);
  EXPECT_TRUE(fetched->success);
  EXPECT_TRUE(rc.AllValues().empty());  // fetched, not yet in force
  EXPECT_EQ(rc.GetValue("InterstitialShowGap").source(), ConfigValueSource::Static);

  auto activated = Activate();
  ASSERT_TRUE(activated);
  EXPECT_TRUE(activated->activated);
  EXPECT_EQ(rc.GetValue("InterstitialShowGap").AsLong(), 45);
  EXPECT_EQ(rc.GetValue("Enabled").AsBool(), true);
  EXPECT_EQ(rc.GetValue("Enabled").source(), ConfigValueSource::Remote);

  auto again = Activate();  // nothing new fetched
  ASSERT_TRUE(again);
  EXPECT_FALSE(again->activated);
  EXPECT_FALSE(again->faulted);
  // Both activations are recorded, including the one that changed nothing, while setting the
  // server values and reading them leave no entry.
  EXPECT_EQ(rc.calls().Texts(), (std::vector<std::string>{"FetchAsync(0)", "ActivateAsync", "ActivateAsync"}));
}

// The steps build on one another, so their order matters: the values fetched in the middle must
// survive a faulted activation and one without change before the normal one uses them.
TEST_F(AppPlatformTest, ScriptedFetchAndActivationOutcomes) {
  rc.SetServerValues({{"k", "1"}});
  rc.SetFetchBehaviour(FetchBehaviour::NeverAnswer);
  EXPECT_FALSE(Fetch(30));

  rc.SetFetchBehaviour(FetchBehaviour::Fail);
  auto failed = Fetch();
  ASSERT_TRUE(failed);
  EXPECT_FALSE(failed->success);
  EXPECT_FALSE(failed->error.empty());
  auto nothing = Activate();  // activates what is cached: nothing
  ASSERT_TRUE(nothing);
  EXPECT_FALSE(nothing->activated);
  EXPECT_TRUE(rc.AllValues().empty());

  rc.SetFetchBehaviour(FetchBehaviour::Complete);
  ASSERT_TRUE(Fetch()->success);
  rc.SetActivateBehaviour(ActivateBehaviour::Fault);
  auto fault = Activate();
  ASSERT_TRUE(fault);
  EXPECT_TRUE(fault->faulted);
  EXPECT_TRUE(rc.AllValues().empty());

  rc.SetActivateBehaviour(ActivateBehaviour::NoChange);
  EXPECT_FALSE(Activate()->activated);
  EXPECT_TRUE(rc.AllValues().empty());

  rc.SetActivateBehaviour(ActivateBehaviour::Normal);
  EXPECT_TRUE(Activate()->activated);  // the fetched values were still waiting
  EXPECT_EQ(rc.GetValue("k").AsLong(), 1);

  // This fetch succeeds, but its values equal those in force, so the activation reports no change.
  ASSERT_TRUE(Fetch()->success);  // the same values again
  EXPECT_FALSE(Activate()->activated);
}

// The three stages use the same path: first there is no file, then a good one, then a damaged one.
TEST_F(AppPlatformTest, ServerFileGivesTheValuesMissingFileFetchesNothingAndDamagedFileIsLogged) {
  auto file = DataFolder() / "remote-config.json";
  rc.SetServerFile(file);
  auto missing = Fetch();
  ASSERT_TRUE(missing);
  EXPECT_TRUE(missing->success);
  // A missing file counts as success, yet it leaves nothing waiting to be activated.
  EXPECT_FALSE(rc.pending());
  EXPECT_TRUE(log.Errors().empty());

  // The temporary stream closes at the end of the statement, so the file is complete before the
  // fetch reads it.
  std::ofstream(file) << R"({"InterstitialShowGap": 20, "Ratio": 1.5, "Name": "blue", "On": false, "List": [1, 2]})";
  ASSERT_TRUE(Fetch()->success);
  ASSERT_TRUE(Activate()->activated);
  EXPECT_EQ(rc.GetValue("InterstitialShowGap").AsLong(), 20);
  EXPECT_EQ(rc.GetValue("Ratio").AsDouble(), 1.5);
  EXPECT_EQ(rc.GetValue("Name").AsString(), "blue");
  EXPECT_EQ(rc.GetValue("On").AsBool(), false);
  // A list has no type of its own among the values and arrives as compact JSON text.
  EXPECT_EQ(rc.GetValue("List").AsString(), "[1,2]");

  ExpectErrors();
  std::ofstream(file, std::ios::trunc) << R"({"broken": )";
  auto damaged = Fetch();
  ASSERT_TRUE(damaged);
  EXPECT_FALSE(damaged->success);
  EXPECT_TRUE(log.ContainsError("is not a JSON object of key to value"));
  EXPECT_EQ(rc.GetValue("InterstitialShowGap").AsLong(), 20);  // the values in force stay
}

// Each row first puts 45 into force, so the test can tell keeping the old value from never having
// had one.
TEST_F(AppPlatformTest, NothingToFetchSucceedsInTheNextFrameAndKeepsTheValuesInForce) {
  struct Case {
    const char* name;
    std::filesystem::path file;
  } cases[] = {{"no values and no file", {}}, {"a missing file", DataFolder() / "absent.json"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous row left, so the activation two lines further down really has
    // something new to report.
    rc.Reset();
    rc.SetServerValues({{"InterstitialShowGap", "45"}});
    ASSERT_TRUE(Fetch()->success);
    ASSERT_TRUE(Activate()->activated);

    rc.SetServerFile(c.file);  // the server values go with it
    std::optional<FetchResult> result;
    rc.FetchAsync(0, [&](FetchResult r) { result = r; });
    EXPECT_FALSE(result);  // never inside the call
    // One frame is enough here: with nothing to fetch, the half second of waiting falls away.
    Frames(1);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->success);
    EXPECT_TRUE(result->error.empty());
    EXPECT_FALSE(rc.pending());
    EXPECT_FALSE(Activate()->activated);
    EXPECT_EQ(rc.GetValue("InterstitialShowGap").AsLong(), 45);
  }
  EXPECT_TRUE(log.Errors().empty());
}

// A conversion succeeds only when the whole text fits the type. "2.5" is no whole number, and " 5"
// fails on its leading space. The twenty nines are too large for 64 bits but fit a double, rounded
// to 1e20. An empty text is false as a bool yet no number at all.
TEST(ConfigValueTest, ConversionsAcceptOnlyWhatFitsTheWholeText) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> asLong;
    std::optional<double> asDouble;
    std::optional<bool> asBool;
  } cases[] = {
      {"30", 30, 30.0, std::nullopt},
      {"-7", -7, -7.0, std::nullopt},
      {"1", 1, 1.0, true},
      {"0", 0, 0.0, false},
      {"2.5", std::nullopt, 2.5, std::nullopt},
      {"TRUE", std::nullopt, std::nullopt, true},
      {"off", std::nullopt, std::nullopt, false},
      {"", std::nullopt, std::nullopt, false},
      {"12abc", std::nullopt, std::nullopt, std::nullopt},
      {" 5", std::nullopt, std::nullopt, std::nullopt},
      {"99999999999999999999", std::nullopt, 1e20, std::nullopt},
      {"inf", std::nullopt, std::nullopt, std::nullopt},
      {"nan", std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    ConfigValue v(c.text, ConfigValueSource::Remote);
    EXPECT_EQ(v.AsLong(), c.asLong) << c.text;
    EXPECT_EQ(v.AsDouble(), c.asDouble) << c.text;
    EXPECT_EQ(v.AsBool(), c.asBool) << c.text;
    EXPECT_EQ(v.AsString(), c.text);
  }
}

// What is logged before collection is switched on is still recorded, only marked as not collected.
TEST_F(AppPlatformTest, AnalyticsRecordTypedParametersAndWhetherCollectionWasOn) {
  auto& analytics = PlatformAnalytics::Instance();
  // The file is opened before the first event so that the early event and the property also reach
  // it.
  EventsFile::Open(EventsPath());
  analytics.LogEvent("Early");
  analytics.SetUserProperty("TL_Tracker", "organic");
  analytics.SetAnalyticsCollectionEnabled(true);
  analytics.LogEvent("LevelEnd", {AnalyticsParameter::Int("m_Level", 3), AnalyticsParameter::Double("m_Time", 12.5),
                                  AnalyticsParameter::Text("LevelTag", "Fish")});

  ASSERT_EQ(analytics.events().size(), 2u);
  EXPECT_FALSE(analytics.events()[0].collected);
  EXPECT_TRUE(analytics.events()[1].collected);
  EXPECT_FALSE(analytics.propertyChanges()[0].collected);
  EXPECT_EQ(analytics.userProperties().at("TL_Tracker"), "organic");
  EXPECT_EQ(analytics.calls().Texts().back(), "LogEvent(LevelEnd, m_Level=3, m_Time=12.5, LevelTag=Fish)");

  auto lines = EventLines();
  // One line each for the early event, the property and the level end. Switching collection on
  // writes no line.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1]["kind"], "user_property");
  EXPECT_EQ(lines[1]["name"], "TL_Tracker");
  EXPECT_EQ(lines[1]["value"], "organic");
  const auto& e = lines[2];
  EXPECT_EQ(e["source"], "analytics");
  EXPECT_EQ(e["kind"], "event");
  EXPECT_EQ(e["name"], "LevelEnd");
  EXPECT_EQ(e["collected"], true);
  // The two times differ from run to run, so only their JSON types are checked.
  EXPECT_TRUE(e["time"].is_string());
  EXPECT_TRUE(e["realtime"].is_number());
  ASSERT_EQ(e["parameters"].size(), 3u);
  // Each parameter keeps its own type next to the value, and they stay in the order of the call.
  EXPECT_EQ(e["parameters"][0], nlohmann::json({{"name", "m_Level"}, {"type", "int"}, {"value", 3}}));
  EXPECT_EQ(e["parameters"][1], nlohmann::json({{"name", "m_Time"}, {"type", "double"}, {"value", 12.5}}));
  EXPECT_EQ(e["parameters"][2], nlohmann::json({{"name", "LevelTag"}, {"type", "string"}, {"value", "Fish"}}));
}

}  // namespace
