// Revenue goals from the SDK settings: each goal's attribution event once, when the stored
// lifetime-value sum first passes it strictly, in order; goals passed in earlier runs stay
// sent; malformed settings are logged without their tokens.
#include <gtest/gtest.h>

#include "sdk/services/apptracking/QuillopRoasGoalTracking.h"
#include "tests/sdk/services/AdTrackingFixture.h"

namespace servicestest {
namespace {

using sdk::UserData;

// Drives the goal tracker by changing the stored lifetime-value estimates and reading which
// attribution tokens went out. A test sets the goals text as token=value pairs joined by &, starts
// the services, then saves estimates; the tracker reacts within the save, so the tests can check
// without running a frame. Tokens already sent and goals still queued are read separately, which
// shows both sides of each step.
class RevenueGoals : public AdTrackingFixture {
 protected:
  // The banner's estimate is one of the three summed ones.
  static void SetBannerEstimate(double value) { UserData::Save("TL_estLTV_Banner", value); }
  // Keeps the order of sending. Other attribution events are filtered out by the first letter, so
  // a goal token used in these tests must start with g.
  static std::vector<std::string> GoalsSent() {
    std::vector<std::string> out;
    for (const auto& token : TokensSent())
      if (token.starts_with("g")) out.push_back(token);
    return out;
  }
  static std::vector<std::string> RemainingTokens() {
    std::vector<std::string> out;
    for (const auto& goal : sdk::QuillopRoasGoalTracking::RemainingGoals()) out.push_back(goal.token);
    return out;
  }
};

TEST_F(RevenueGoals, AGoalIsSentOnceWhenTheSumPassesItStrictly) {
  goals = "g60=0.6&g40=0.4";
  StartReady();
  SetBannerEstimate(0.4);
  EXPECT_TRUE(GoalsSent().empty()) << "0.4 does not pass 0.4";
  SetBannerEstimate(0.4001);
  EXPECT_EQ(GoalsSent(), std::vector<std::string>{"g40"});
  SetBannerEstimate(0.5);
  EXPECT_EQ(GoalsSent(), std::vector<std::string>{"g40"});
  ASSERT_EQ(TokenEvents("g40").size(), 1u);
  EXPECT_TRUE(TokenEvents("g40")[0].callbackParameters.empty());
}

TEST_F(RevenueGoals, OneChangePastTwoGoalsSendsBothLowestFirst) {
  goals = "g60=0.6&g40=0.4";
  StartReady();
  SetBannerEstimate(0.7);
  EXPECT_EQ(GoalsSent(), (std::vector<std::string>{"g40", "g60"}));
  EXPECT_TRUE(RemainingTokens().empty());
}

// Read as a float, 0.7 would become about 0.69999999, and a sum of 0.7 would wrongly pass it.
TEST_F(RevenueGoals, AGoalValueIsReadAsDoubleSoASumEqualToItDoesNotPassIt) {
  goals = "g70=0.7";
  StartReady();
  SetBannerEstimate(0.7);
  EXPECT_TRUE(GoalsSent().empty());
  SetBannerEstimate(0.70001);
  EXPECT_EQ(GoalsSent(), std::vector<std::string>{"g70"});
}

TEST_F(RevenueGoals, ARunStartingAboveAGoalQueuesOnlyTheGoalsAboveTheStoredSum) {
  goals = "g40=0.4&g60=0.6";
  StartReady();
  SetBannerEstimate(0.5);
  EXPECT_EQ(GoalsSent(), std::vector<std::string>{"g40"});
  Frames(1);  // the store is written
  NewRun();
  // The stored sum is 0.5, so g40 is already behind it and is not queued again; 0.65 below then
  // passes g60 alone.
  EXPECT_EQ(RemainingTokens(), std::vector<std::string>{"g60"});
  Advance(31);
  SetBannerEstimate(0.65);
  EXPECT_EQ(GoalsSent(), std::vector<std::string>{"g60"}) << "only g60 in this run";
}

TEST_F(RevenueGoals, AbsentBlankAndMalformedSettingsQueueOnlyTheWellFormedGoals) {
  ExpectErrors();
  struct Case {
    std::optional<std::string> setting;
    std::vector<std::string> queued;
    std::size_t errors;
  };
  // The third setting splits into four pieces: gnoeq has no equals sign, gbad has no number, g60
  // is good, and the trailing & leaves an empty piece, hence three errors. The last one shows that
  // the queue is sorted by value, not by position in the text.
  const Case cases[] = {
      {std::nullopt, {}, 0},
      {std::string("  "), {}, 0},
      {std::string("gnoeq&gbad=abc&g60=0.6&"), {"g60"}, 3},
      {std::string("g60=0.6&g50=0.5"), {"g50", "g60"}, 0},
  };
  bool first = true;
  for (const auto& c : cases) {
    goals = c.setting;
    // Cleared before each start, so the count below covers the parsing of this setting alone.
    log.Clear();
    if (first)
      Start();
    else
      NewRun();
    first = false;
    EXPECT_EQ(RemainingTokens(), c.queued) << c.setting.value_or("(absent)");
    std::size_t errors = 0;
    for (const auto& entry : log.Entries()) {
      // Errors from other services are skipped; only entries naming the tracker count.
      if (entry.message.find("QuillopRoasGoalTracking") == std::string::npos) continue;
      ++errors;
      EXPECT_EQ(entry.message.find("gnoeq"), std::string::npos) << "no token in the log";
      EXPECT_EQ(entry.message.find("gbad"), std::string::npos) << "no token in the log";
    }
    EXPECT_EQ(errors, c.errors) << c.setting.value_or("(absent)");
  }
}

TEST_F(RevenueGoals, WithAFailedDependencyCheckTheGoalsAreStillReached) {
  ExpectErrors();
  // Here the sum grows through a shown ad instead of a direct save: one interstitial worth 0.0123
  // passes the goal of 0.01.
  goals = "g10=0.01";
  beforeBootstrap = [] {
    ps::AppPlatform::Instance().SetDependencyStatus(ps::DependencyStatus::UnavailableMissing);
    Mediation().SetAdInfo(ps::AdFormat::Interstitial, DefaultAdInfo("interstitial", 0.0123));
  };
  StartReady();
  sdk::QuillopSDK::ShowInterstitialAd("LevelStart");
  Advance(3);
  EXPECT_EQ(GoalsSent(), std::vector<std::string>{"g10"});
  EXPECT_EQ(UserData::Load<double>("TL_estLTV_ALL", 0.0), 0.0123);
}

}  // namespace
}  // namespace servicestest
