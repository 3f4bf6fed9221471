// Facade calls before any service exists: fallbacks with nothing bound, and the answers and
// log lines of the placeholders bound at code load.
#include <any>
#include <string>
#include <vector>

#include "sdk/core/QuillopSDK.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/placeholders/ServicePlaceholders.h"
#include "tests/sdk/core/SdkFixture.h"

using namespace com::quillop::sdk;
using placeholders::ServicePlaceholders;

namespace {

// Exercises the static facade while no real service runs, in two states. With the bare fixture
// nothing is bound, so show requests fall back to an immediate closing event or to silence, and
// queries throw. With the other fixture, placeholders answer with defaults, and some log an error
// line naming the early call. A parameter table runs one facade call per case and compares its
// answer as text, then the log. Listeners are attached before the calls they observe, because the
// events are checked right after the call returns. The CSV splitting and log line forms are
// covered at the end.
class FacadeWithNothingBound : public sdktest::BareSdkFixture {
 protected:
  std::vector<std::any> hidden, rewarded;
  void SetUp() override {
    // The base setup runs first, so the listeners are added to the state it leaves behind.
    BareSdkFixture::SetUp();
    // Payloads are kept as std::any, so each test can check both how many events came and what
    // type and content they carried.
    QuillopSDK::AddListener(QuillopEvent::MediationInt::OnAdHiddenEvent,
                            QuillopSDK::ObjectCallback([this](const std::any& p) { hidden.push_back(p); }, this));
    QuillopSDK::AddListener(QuillopEvent::MediationRVHandle::OnRewardedResulted,
                            QuillopSDK::ObjectCallback([this](const std::any& p) { rewarded.push_back(p); }, this));
  }
};

// With no function to run, the facade raises the result event itself, so a caller waiting for the
// outcome of its request still gets one. The placement passes through unchanged and the reward is
// false.
TEST_F(FacadeWithNothingBound, ARewardedRequestEndsAtOnceNotRewarded) {
  QuillopSDK::ShowRewardedAd("X");
  // A fatal check, since the next line reads the first element.
  ASSERT_EQ(rewarded.size(), 1u);
  auto result = std::any_cast<RewardedResult>(rewarded[0]);
  EXPECT_EQ(result.placement, "X");
  EXPECT_FALSE(result.rewarded);
}

// Both ways of showing an interstitial end in the hidden event when nothing usable is bound, so
// game flow that resumes on that event goes on.
TEST_F(FacadeWithNothingBound, AnInterstitialShowClosesAtOnceWithAnEmptyText) {
  // A function of another shape under the same key does not count.
  FunctionBinder::Bind(std::string(SDKQuery::Mediation::ShowInterstitialAd), [] {});
  // The facade passes a placement text, so it looks for an action taking one string. The action
  // bound above takes none, is therefore not found, and the fallback raises the hidden event.
  QuillopSDK::ShowInterstitialAd();
  QuillopSDK::ShowInterstitialAdGapless("P");
  ASSERT_EQ(hidden.size(), 2u);
  for (const auto& p : hidden) EXPECT_TRUE(IsEmptyTextPayload(p));
}

// Once an action of the right shape is bound, it takes the place of the fallback. It receives the
// text NOT-SET when the caller gives no placement.
TEST_F(FacadeWithNothingBound, AnInterstitialWithoutPlacementPassesNotSet) {
  std::string placement;
  FunctionBinder::Bind(std::string(SDKQuery::Mediation::ShowInterstitialAd), [&](std::string p) { placement = p; });
  QuillopSDK::ShowInterstitialAd();
  EXPECT_EQ(placement, "NOT-SET");
  // The bound lambda raises no event and the facade adds none, so closing is then up to the bound
  // function.
  EXPECT_TRUE(hidden.empty());
}

// Banner show and hide have nothing to report and return quietly. The other calls here throw
// instead of inventing a result, even RC_GetInt, which was given a default of 1.
TEST_F(FacadeWithNothingBound, BannerShowsDoNothingAndQueriesReportTheFailure) {
  QuillopSDK::ShowBanner();
  QuillopSDK::HideBanner();
  EXPECT_THROW(QuillopSDK::IsRewardedAdReady(), SDKException);
  EXPECT_THROW(QuillopSDK::EnableBanner(), SDKException);
  EXPECT_THROW(QuillopSDK::RC_GetInt("k", 1), SDKException);
  EXPECT_THROW(QuillopSDK::UpdateUserProperty("n", "v"), SDKException);
}

// These calls go out as events, so they work without any bound function.
TEST_F(FacadeWithNothingBound, AnalyticsAndTrackingCallsRaiseTheirEvents) {
  std::vector<std::string> heard;
  QuillopSDK::AddListener(QuillopEvent::InternalAnalytic::EventOccured,
                          QuillopSDK::ObjectCallback(
                              [&](const std::any& p) {
                                auto d = std::any_cast<AnalyticEventData>(p);
                                // Options are null when the caller leaves them out, and then only
                                // the name is recorded. The first call gives the name followed by
                                // {"WithGameProgress":true}, the second just "Plain". The event
                                // parameters, such as m_Stage, are not part of the recorded text.
                                heard.push_back(d.eventName + (d.options.is_null() ? "" : d.options.dump()));
                              },
                              &heard));
  QuillopSDK::SendAnalyticEvent("GD_StageComplete", {{"m_Stage", 2}}, {{"WithGameProgress", true}});
  QuillopSDK::SendAnalyticEvent("Plain");
  QuillopSDK::TrackLevelStart();
  QuillopSDK::ShowRateUs();
  // Two entries exactly: the level start and the rate request do not arrive as analytic events and
  // are looked up among the emitted events below.
  EXPECT_EQ(heard, (std::vector<std::string>{"GD_StageComplete{\"WithGameProgress\":true}", "Plain"}));
  EXPECT_TRUE(QuillopSDK::IsEventEmitted(QuillopEvent::LT::BeginTracking, QuillopEvent::AppRating::OnRateEvent));
}

// Uses the fuller fixture, under which the placeholders answer instead of the bare fallbacks.
class FacadeBeforeServices : public sdktest::SdkFixture {};

// One facade call with its expected outcome. Answers are turned into text so that flags, numbers
// and strings fit in one table.
struct PlaceholderCase {
  const char* name;
  std::function<std::string()> call;  // the answer as text
  std::string answer;
  std::string errorLine;  // "" when none
  // The test framework finds this by argument-dependent lookup and prints the case name; otherwise
  // it would dump the raw bytes of the struct.
  friend void PrintTo(const PlaceholderCase& c, std::ostream* os) { *os << c.name; }
};

class FacadePlaceholders : public FacadeBeforeServices, public ::testing::WithParamInterface<PlaceholderCase> {};

// Checks the answer and the log together. A case without an error line must leave the error log
// empty, so a placeholder that starts to log fails here as well.
TEST_P(FacadePlaceholders, AnswerAndLogAsAServiceNotYetStarted) {
  const auto& c = GetParam();
  // Announced before the call, and only for cases that name an error line.
  if (!c.errorLine.empty()) ExpectErrors();
  // The call has to run before the log is inspected, since it is what writes the line.
  EXPECT_EQ(c.call(), c.answer);
  if (c.errorLine.empty())
    EXPECT_TRUE(log.Errors().empty());
  else
    EXPECT_TRUE(log.ContainsError(c.errorLine)) << c.errorLine;
}

std::string Flag(bool b) { return b ? "true" : "false"; }

// Each row is a separate test named after the case, so names must be unique and use only letters,
// digits or underscores. Remote config rows expect the caller's own default back plus an error
// naming the getter and key. The RC_GetLong default, 1LL << 40, is 1099511627776, which would not
// survive a cut to 32 bits. Floating point answers have six decimals because std::to_string writes
// them so, hence -1.000000 for the banner height.
INSTANTIATE_TEST_SUITE_P(
    Cases, FacadePlaceholders,
    ::testing::Values(
        PlaceholderCase{"InterstitialReady", [] { return Flag(QuillopSDK::IsInterstitialAdReady()); }, "false",
                        "[QuillopSDK] -> Called Before SDK Initialization : IsInterstitialAdReady"},
        PlaceholderCase{"RewardedReady", [] { return Flag(QuillopSDK::IsRewardedAdReady()); }, "false",
                        "Called Before SDK Initialization : IsRewardedAdReady"},
        PlaceholderCase{"InGap", [] { return Flag(QuillopSDK::IsInterstitialInGap()); }, "false", ""},
        PlaceholderCase{"InterstitialsDisabled", [] { return Flag(QuillopSDK::AreInterstitialAdsDisabled()); },
                        "false", ""},
        PlaceholderCase{"BannersSwitchedOff",
                        [] {
                          // The placeholder remembers the switch, so the query that follows
                          // answers true.
                          QuillopSDK::DisableBanner();
                          return Flag(QuillopSDK::AreBannerAdsDisabled());
                        },
                        "true", ""},
        PlaceholderCase{"ShowBanner",
                        [] {
                          // Returns nothing, so an empty answer stands in and the error line
                          // carries the real check.
                          QuillopSDK::ShowBanner();
                          return std::string();
                        },
                        "", "Called Before SDK Initialization : ShowBanner"},
        PlaceholderCase{"HideBanner",
                        [] {
                          QuillopSDK::HideBanner();
                          return std::string();
                        },
                        "", "Called Before SDK Initialization : HideBanner"},
        PlaceholderCase{"BannerHeight", [] { return std::to_string(QuillopSDK::GetBannerHeight(true)); }, "-1.000000",
                        ""},
        PlaceholderCase{"GapDurations",
                        [] {
                          // Only the plain gap is set. It reads back as 45 while the gap after a
                          // rewarded ad stays at 30, which shows that the two values are stored
                          // apart.
                          QuillopSDK::SetInterstitialGapDuration(45);
                          return std::to_string(QuillopSDK::GetInterstitialGapDuration()) + "/" +
                                 std::to_string(QuillopSDK::GetInterstitialGapDurationAfterRewarded());
                        },
                        "45/30", ""},
        PlaceholderCase{"RcString", [] { return QuillopSDK::RC_GetString("LevelOrder", "dflt"); }, "dflt",
                        "Called Before RC Callback : RC_GetString:LevelOrder"},
        PlaceholderCase{"RcInt", [] { return std::to_string(QuillopSDK::RC_GetInt("Gap", 7)); }, "7",
                        "Called Before RC Callback : RC_GetInt:Gap"},
        PlaceholderCase{"RcLong", [] { return std::to_string(QuillopSDK::RC_GetLong("L", 1LL << 40)); },
                        "1099511627776", "Called Before RC Callback : RC_GetLong:L"},
        PlaceholderCase{"RcFloat", [] { return std::to_string(QuillopSDK::RC_GetFloat("F", 0.5f)); }, "0.500000",
                        "Called Before RC Callback : RC_GetFloat:F"},
        PlaceholderCase{"RcDouble", [] { return std::to_string(QuillopSDK::RC_GetDouble("D", 2.5)); }, "2.500000",
                        "Called Before RC Callback : RC_GetDouble:D"},
        PlaceholderCase{"RcBool", [] { return Flag(QuillopSDK::RC_GetBool("ShowFailScreen", true)); }, "true",
                        "Called Before RC Callback : RC_GetBool:ShowFailScreen"},
        PlaceholderCase{"Country", [] { return QuillopSDK::GetCountry(); }, "NOT-SET", ""},
        PlaceholderCase{"UserPropertyQueued",
                        [] {
                          // The property is held in a queue until someone takes it, rather than
                          // being lost or raising an error.
                          QuillopSDK::UpdateUserProperty("TL_UID", "abc");
                          auto queued = ServicePlaceholders::TakeQueuedUserProperties();
                          // Any count other than one gives "?", which fails the comparison without
                          // indexing an empty list.
                          return queued.size() == 1 ? queued[0].first + "=" + queued[0].second : std::string("?");
                        },
                        "TL_UID=abc", ""},
        PlaceholderCase{"ConsentWaits",
                        [] {
                          // Captured by reference, so the stored action must not be run after this
                          // lambda has returned.
                          bool ran = false;
                          QuillopSDK::DoConsentRequiringAction([&] { ran = true; });
                          auto waiting = ServicePlaceholders::TakeWaitingConsentActions();
                          // The text false/1 means that the action did not run and that exactly
                          // one is waiting.
                          return Flag(ran) + "/" + std::to_string(waiting.size());
                        },
                        "false/1", ""},
        PlaceholderCase{"RemoteDocumentNeverCallsBack",
                        [] {
                          bool called = false;
                          // No document can be fetched yet, and the callback is not invoked with a
                          // null or empty one during the call.
                          QuillopSDK::GetRemoteDocument(true, [&](const nlohmann::json&) { called = true; }, {"a"});
                          return Flag(called);
                        },
                        "false", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Checks order as well as outcome: the error must be in the log by the time the result event
// reaches listeners.
TEST_F(FacadeBeforeServices, TheRewardedPlaceholderLogsThenEndsTheRequestNotRewarded) {
  ExpectErrors();
  std::vector<std::string> order;
  engine::LogMemory* logRef = &log;
  QuillopSDK::AddListener(QuillopEvent::MediationRVHandle::OnRewardedResulted,
                          QuillopSDK::ObjectCallback(
                              [&](const std::any& p) {
                                auto r = std::any_cast<RewardedResult>(p);
                                // The log is read inside the listener, at the moment of the event.
                                // The prefix "logged," appears only if the line was already
                                // written, so the full text becomes "logged,FakeID:false". Raising
                                // the event before logging would drop the prefix.
                                order.push_back(std::string(logRef->Contains("ShowRewardedAd : FakeID") ? "logged," : "") +
                                                r.placement + (r.rewarded ? ":true" : ":false"));
                              },
                              &order));
  QuillopSDK::ShowRewardedAd("FakeID");
  EXPECT_EQ(order, (std::vector<std::string>{"logged,FakeID:false"}));
  EXPECT_TRUE(log.ContainsError("Called Before SDK Initialization : ShowRewardedAd : FakeID"));
}

// No error is announced here, unlike in the rewarded case: the show just closes with the hidden
// event.
TEST_F(FacadeBeforeServices, InterstitialShowsStillCloseAtOnce) {
  int hidden = 0;
  QuillopSDK::AddListener(QuillopEvent::MediationInt::OnAdHiddenEvent,
                          QuillopSDK::ObjectCallback([&](const std::any& p) { hidden += IsEmptyTextPayload(p); }, &hidden));
  QuillopSDK::ShowInterstitialAd("LevelStart");
  EXPECT_EQ(hidden, 1);
}

// Before the country event the callback is held back; after it, a new callback runs within the
// GetCountry call itself. The value is still the placeholder's NOT-SET, since the event alone
// supplies no country.
TEST_F(FacadeBeforeServices, TheCountryCallbackRunsWhenTheCountryEventComes) {
  std::vector<std::string> countries;
  QuillopSDK::GetCountry([&](const std::string& c) { countries.push_back(c); });
  EXPECT_TRUE(countries.empty());
  QuillopSDK::SendSDKEvent(QuillopEvent::IPLocation::OnObtained);
  EXPECT_EQ(countries, (std::vector<std::string>{"NOT-SET"}));
  // The prefix tells this callback apart from the first one, which is still able to append to the
  // same list.
  QuillopSDK::GetCountry([&](const std::string& c) { countries.push_back("late:" + c); });
  EXPECT_EQ(countries.back(), "late:NOT-SET");
}

// An input line with the pieces expected from it, in order.
struct CsvCase {
  const char* name;
  std::string text;
  std::vector<std::string> pieces;
  friend void PrintTo(const CsvCase& c, std::ostream* os) { *os << c.name; }
};
class CsvToStringArray : public ::testing::TestWithParam<CsvCase> {};
// The cases fit a split on the run quote, comma, quote once the outer quotes are trimmed. A bare
// comma is therefore kept, as in a,b, which stays one piece. Empty input gives one empty piece,
// not an empty list, and an empty quoted piece in the middle keeps its place.
TEST_P(CsvToStringArray, SplitsQuotedCommaLists) {
  EXPECT_EQ(QuillopSDK::CsvToStringArray(GetParam().text), GetParam().pieces);
}
INSTANTIATE_TEST_SUITE_P(Cases, CsvToStringArray,
                         ::testing::Values(CsvCase{"QuotedWords", "\"a\",\"b\",\"c\"", {"a", "b", "c"}},
                                           CsvCase{"UnquotedKeepsComma", "a,b", {"a,b"}},
                                           CsvCase{"Empty", "", {""}},
                                           CsvCase{"ManyQuotesTrimmed", "\"\"\"a\"\"", {"a"}},
                                           CsvCase{"EmptyPiecesKept", "\"a\",\"\",\"b\"", {"a", "", "b"}}),
                         [](const auto& info) { return std::string(info.param.name); });

class LogForms : public sdktest::BareSdkFixture {};

// Pins the exact text, since a label changes the prefix from "[QuillopSDK] ->" to "[QuillopSDK] -
// [Ads] ->".
TEST_F(LogForms, WriteTheSdkFormsAtTheirLevels) {
  ExpectErrors();
  QuillopSDK::Log("hello");
  QuillopSDK::Log("Ads", "shown");
  QuillopSDK::LogError("broken");
  QuillopSDK::LogError("Ads", "labelled");
  // Numbered slots take the arguments by position, and 2.5 is written without padding zeros.
  QuillopSDK::LogFormat("{0} of {1}", 1, 2.5);
  QuillopSDK::LogObjectAsJson("Info", nlohmann::json{{"a", 1}});
  auto entries = log.Entries();
  // A fatal check that guards the fixed indices below and also proves that each call writes one
  // entry.
  ASSERT_EQ(entries.size(), 6u);
  EXPECT_EQ(entries[0].message, "[QuillopSDK] -> hello");
  EXPECT_EQ(entries[1].message, "[QuillopSDK] - [Ads] -> shown");
  EXPECT_EQ(entries[2].message, "[QuillopSDK] -> broken");
  EXPECT_EQ(entries[2].type, engine::LogType::Error);
  EXPECT_EQ(entries[3].message, "[QuillopSDK] - [Ads] -> labelled");
  // The labelled two-argument form is recorded at the ordinary level, unlike the one-argument form
  // above.
  EXPECT_EQ(entries[3].type, engine::LogType::Log);
  EXPECT_EQ(entries[4].message, "[QuillopSDK] -> 1 of 2.5");
  // The JSON is compact and starts on a new line after one space.
  EXPECT_EQ(entries[5].message, "[QuillopSDK] -> Info :\n {\"a\":1}");
}

}  // namespace
