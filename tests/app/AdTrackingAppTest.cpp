// Advertisement and lifetime-value tracking through the app, read from the operator's
// events file: the interstitial starts with their order and lifetime value, the banner
// starts, the opportunities with the status of their moment, the conversion ladder, the
// revenue goals, the impression reports, the attribution revenue and a game-analytics design
// event for every routed event; a second run on the folder sends no step or goal again.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "tests/app/AppRun.h"

namespace apptest {
namespace {

struct Line {
  std::string source, kind, name;
  double realtime = 0;
  nlohmann::json fields;
  std::map<std::string, nlohmann::json> parameters;

  std::string Text(const std::string& key) const {
    auto it = parameters.find(key);
    return it == parameters.end() || !it->second.is_string() ? std::string() : it->second.get<std::string>();
  }
  bool Has(const std::string& key) const { return parameters.count(key) > 0; }
};

std::vector<Line> ReadEvents(const std::filesystem::path& file) {
  std::vector<Line> lines;
  std::ifstream in(file);
  for (std::string text; std::getline(in, text);) {
    auto j = nlohmann::json::parse(text);
    Line line{j["source"], j["kind"], j["name"], j["realtime"].get<double>(), j, {}};
    if (j.contains("parameters"))
      for (const auto& p : j["parameters"]) line.parameters[p["name"].get<std::string>()] = p["value"];
    lines.push_back(std::move(line));
  }
  return lines;
}

// The ladder's steps in thousandths up to the value: 0.001 below 0.05, 0.002 below 0.1,
// 0.005 below 0.6, then 0.01.
std::vector<std::string> LadderUpTo(double sum) {
  const long top = std::lround(sum * 1000);
  std::vector<std::string> names;
  char suffix[32];
  for (long a = 0; a <= top; a += a < 50 ? 1 : a < 100 ? 2 : a < 600 ? 5 : 10) {
    std::snprintf(suffix, sizeof suffix, "%ldf%03ld", a / 1000, a % 1000);
    names.push_back(std::string("TL_conv_est_") + suffix);
  }
  return names;
}

constexpr const char* kSettings = R"({
  "STR_ADJUST_INTERSTITIAL_EVENT_ID": "int001", "STR_ADJUST_REWARDED_EVENT_ID": "rew001",
  "STR_ADJUST_BANNER_EVENT_ID": "ban001", "STR_ADJUST_INTERSTITIAL_OPP_EVENT_ID": "iop001",
  "STR_ADJUST_REWARDED_OPP_EVENT_ID": "rop001", "STR_ADJUST_REMOTE_CONFIG_ID": "rcf001",
  "STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS": "goalA=0.005&goalB=0.012"})";

class AdTrackingThroughTheApp : public AppFixture {
 protected:
  AppRun Play() const { return Run({"--autoplay", "--levels", "12", "--log-level", "error"}); }
  std::vector<Line> Events() const { return ReadEvents(data / "events.jsonl"); }
};

TEST_F(AdTrackingThroughTheApp, StartsOpportunitiesLadderGoalsAndReportsFollowWhatWasShown) {
  WriteData("sdk-config.json", kSettings);
  const auto run = Play();
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.ErrorsNotByDesign(), std::vector<std::string>{});
  // "interstitials R requested, N shown" in the summary.
  const std::string out = run.out;
  const auto summary = out.find("interstitials ");
  ASSERT_NE(summary, std::string::npos) << out;
  const long n = NumberAfter(out.substr(summary), "requested, ");
  ASSERT_GT(n, 0);
  const auto events = Events();

  // Interstitial starts: order, revenue and the lifetime value of every paid start so far.
  std::vector<std::string> orders, counts;
  std::size_t paid = 0, bannerStarts = 0, bannerLoads = 0, bannerAnalytics = 0;
  double revenueSoFar = 0;
  for (const auto& e : events) {
    const bool start = e.source == "attribution" && (e.name == "int001" || e.name == "rew001" || e.name == "ban001");
    if (start && e.Has("revenue")) {
      ++paid;
      revenueSoFar += std::stod(e.Text("revenue"));
      EXPECT_NEAR(std::stod(e.Text("UserLTV")), revenueSoFar, 5e-7) << e.name;
    }
    if (start && e.name == "int001") {
      orders.push_back(e.Text("ShowOrder"));
      EXPECT_EQ(e.Text("revenue"), "0.008000");
    }
    if (start && e.name == "ban001") {
      ++bannerStarts;
      EXPECT_FALSE(e.Has("ShowOrder"));
    }
    if (e.source == "analytics" && e.kind == "user_property" && e.name == "TL_count_INT")
      counts.push_back(e.fields["value"].get<std::string>());
    if (e.source == "analytics" && e.name == "AD_BANNER_LOADED") ++bannerLoads;
    if (e.source == "analytics" && e.name == "AD_BANNER_START_IronSource") ++bannerAnalytics;
  }
  std::vector<std::string> numbers;
  for (int i = 1; i <= n; ++i) numbers.push_back(std::to_string(i));
  EXPECT_EQ(orders, numbers);
  EXPECT_EQ(counts, numbers);
  EXPECT_GT(bannerLoads, 0u);
  EXPECT_EQ(bannerStarts, bannerLoads);
  EXPECT_EQ(bannerAnalytics, bannerLoads);

  // Opportunities: one per interstitial request after mediation start, with the status of
  // its moment (in the gap for 30 s after mediation start and after each close).
  double gapStart = -1;
  bool loaded = false;
  std::size_t opportunities = 0, opportunityTokens = 0, showed = 0, judged = 0;
  for (const auto& e : events) {
    if (e.source == "attribution" && e.name == "iop001") ++opportunityTokens;
    if (e.source != "analytics" || e.kind != "event") continue;
    if (e.name == "AD_MED_SDK_INITIALIZED" || e.name == "AD_INT_HIDDEN" || e.name == "AD_REW_HIDDEN") gapStart = e.realtime;
    if (e.name == "AD_INT_LOADED") loaded = true;
    if (e.name == "AD_INT_START_IronSource") loaded = false;
    if (e.name != "AD_INT_OPP") continue;
    ++opportunities;
    ASSERT_GE(gapStart, 0) << "an opportunity before mediation start";
    const std::string status = e.Text("status");
    showed += status == "showed";
    const double sinceGap = e.realtime - gapStart;
    if (std::abs(sinceGap - 30) < 0.1) continue;  // too close to the gap's end to judge
    ++judged;
    EXPECT_EQ(status, sinceGap < 30 ? "gapNotReached" : loaded ? "showed" : "notFilled") << "at " << e.realtime;
  }
  EXPECT_EQ(opportunityTokens, opportunities);
  EXPECT_EQ(showed, static_cast<std::size_t>(n));
  EXPECT_GT(judged, static_cast<std::size_t>(n));

  // The ladder up to the snapped final sum, once each, in order, to the app platform only;
  // the goals once each, right where the sum first passes them.
  std::vector<std::string> steps;
  double finalSum = 0;
  std::vector<std::pair<double, std::size_t>> sums;  // every stored sum and its line
  std::map<std::string, std::vector<std::size_t>> goals;
  for (std::size_t i = 0; i < events.size(); ++i) {
    const auto& e = events[i];
    if (e.name.starts_with("TL_conv_est_")) {
      EXPECT_EQ(e.source, "analytics") << e.name;
      steps.push_back(e.name);
    }
    if (e.kind == "user_property" && e.name == "TL_estLTV_ALL") {
      finalSum = std::stod(e.fields["value"].get<std::string>());
      sums.emplace_back(finalSum, i);
    }
    if (e.source == "attribution" && e.name.starts_with("goal")) goals[e.name].push_back(i);
  }
  EXPECT_EQ(steps, LadderUpTo(finalSum));
  for (const auto& [goal, value] : {std::pair<std::string, double>{"goalA", 0.005}, {"goalB", 0.012}}) {
    ASSERT_EQ(goals[goal].size(), 1u) << goal;
    std::size_t passed = 0;
    while (passed < sums.size() && !(sums[passed].first > value)) ++passed;
    ASSERT_LT(passed, sums.size()) << goal;
    EXPECT_GT(goals[goal][0], sums[passed].second) << goal;
    if (passed + 1 < sums.size()) {
      EXPECT_LT(goals[goal][0], sums[passed + 1].second) << goal;
    }
  }

  // One impression report per paid impression, attribution revenue per impression, a design
  // event for every routed event but the ladder's.
  std::size_t impressions = 0, customImpressions = 0, adRevenue = 0, forwarded = 0;
  std::multiset<std::tuple<std::string, std::string, std::string>> routed, designed;
  // The app platform takes the numbers as texts, game analytics as numbers.
  auto text = [](const nlohmann::json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); };
  auto key = [&text](const Line& e) {
    return std::make_tuple(e.name, text(e.parameters.at("session_num")), text(e.parameters.at("sequence_id")));
  };
  for (const auto& e : events) {
    if (e.source == "analytics" && e.name == "ad_impression") ++impressions;
    if (e.source == "analytics" && e.name == "custom_ad_impression") ++customImpressions;
    if (e.source == "attribution" && e.kind == "ad_revenue") ++adRevenue;
    if (e.source == "game-analytics" && e.kind == "impression") ++forwarded;
    if (e.source == "analytics" && e.kind == "event" && !e.name.starts_with("TL_conv_est_") &&
        e.name != "ad_impression" && e.name != "custom_ad_impression")
      routed.insert(key(e));
    if (e.source == "game-analytics" && e.kind == "design_event") {
      designed.insert(key(e));
      for (const char* field : {"event_name", "AppliedConfig", "Country"}) EXPECT_TRUE(e.Has(field)) << e.name;
    }
  }
  EXPECT_EQ(impressions, paid);
  EXPECT_EQ(customImpressions, paid);
  EXPECT_GT(forwarded, 0u);
  EXPECT_EQ(adRevenue, forwarded);
  EXPECT_EQ(designed, routed);

  // A second run on the folder sends no step or goal again.
  const auto again = Play();
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.ErrorsNotByDesign(), std::vector<std::string>{});
  std::map<std::string, int> sent;
  for (const auto& e : Events())
    if (e.name.starts_with("TL_conv_est_") || (e.source == "attribution" && e.name.starts_with("goal"))) ++sent[e.name];
  for (const auto& [name, times] : sent) EXPECT_EQ(times, 1) << name;
  EXPECT_GT(sent.size(), steps.size() + 2) << "the second run's revenue climbs further";
}

}  // namespace
}  // namespace apptest
