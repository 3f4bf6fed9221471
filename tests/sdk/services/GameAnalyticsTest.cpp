// The game-analytics side: the advertisement events of the mediation's life cycle, and the
// sender that turns every routed analytics event into one design event with the game
// progress, the event's name, the applied configuration and the country.
#include <gtest/gtest.h>

#include <tuple>

#include "platform/services/appplatform/PlatformRemoteConfig.h"
#include "sdk/services/gameanalytics/QuillopGAnalytics.h"
#include "tests/sdk/services/AdTrackingFixture.h"

namespace servicestest {
namespace {

using A = ps::GameAnalyticsAdAction;
using T = ps::GameAnalyticsAdType;
using Err = ps::GameAnalyticsAdError;
using E = sdk::QuillopEvent;

// Adds nothing to the shared fixture; the test below scripts the whole advertisement life cycle
// itself and compares what the game-analytics SDK recorded.
class GameAnalyticsEvents : public AdTrackingFixture {};

using AdEventRow = std::tuple<A, T, std::string, std::string, std::optional<Err>>;

TEST_F(GameAnalyticsEvents, EachAdvertisementEventOfTheMediationBecomesOneAdEvent) {
  bannerRevenue = true;
  // The failures are scripted before the bootstrap so that the first loads already meet them. The
  // two interstitial failures are expected as NoFill and Offline, the banner's as Unknown.
  beforeBootstrap = [] {
    Mediation().FailNextLoads(ps::AdFormat::Interstitial, 509);
    Mediation().FailNextLoads(ps::AdFormat::Interstitial, 520);
    Mediation().FailNextLoads(ps::AdFormat::Banner, 600, 1, "internal");
  };
  Start();
  // Every raise with a record of the events the game-analytics events follow.
  std::size_t recordRaises = 0;
  // The listeners are added before the frames in which the advertisements load. A raise missed
  // here would leave the count below the number of events sent and break the equality at the end.
  for (std::string_view event :
       {E::MediationBan::OnAdLoadRequested, E::MediationRV::OnAdLoadRequested, E::MediationInt::OnAdLoadRequested,
        E::MediationBan::OnAdLoadedEvent, E::MediationRV::OnAdLoadedEvent, E::MediationInt::OnAdLoadedEvent,
        E::MediationBan::OnAdLoadFailedEvent, E::MediationRV::OnAdLoadFailedEvent, E::MediationInt::OnAdLoadFailedEvent,
        E::MediationRV::OnAdDisplayedEvent, E::MediationInt::OnAdDisplayedEvent, E::MediationRV::OnAdDisplayFailedEvent,
        E::MediationInt::OnAdDisplayFailedEvent, E::MediationBan::OnAdClickedEvent, E::MediationRV::OnAdClickedEvent,
        E::MediationInt::OnAdClickedEvent, E::MediationRV::OnAdReceivedRewardEvent})
    sdk::QuillopSDK::AddListener(event, sdk::SdkObjectCallback([&recordRaises](const std::any&) { ++recordRaises; }, this));
  // Leaves room for the failed loads to be tried again, so that an interstitial is ready to be
  // shown.
  Advance(31);
  sdk::QuillopSDK::ShowInterstitialAd("LevelStart");
  Frames(2);
  Mediation().Click(ps::AdFormat::Interstitial);
  Mediation().Click(ps::AdFormat::Banner);
  Advance(3);
  // Only the next rewarded show fails. The first call therefore gives the FailedShow row, and the
  // second gives the Show and RewardReceived rows.
  Mediation().ScriptNextShow(ps::AdFormat::RewardedVideo, {ps::ShowOutcome::Fail, 0, {}});
  sdk::QuillopSDK::ShowRewardedAd("Chest");
  Advance(3);
  sdk::QuillopSDK::ShowRewardedAd("Chest");
  Advance(3);

  std::vector<AdEventRow> sent;
  for (const auto& e : GameAnalytics().adEvents()) sent.emplace_back(e.action, e.type, e.network, e.placement, e.error);
  const std::string U = "Undefined";
  const std::string net = "simnetwork";
  // The network is known once an advertisement has loaded, so requests and failed loads carry
  // "Undefined". The placement is filled in only for the reward; even the shows made with a
  // placement report "Undefined".
  const AdEventRow expected[] = {
      {A::Request, T::RewardedVideo, U, U, std::nullopt},
      {A::Request, T::Interstitial, U, U, std::nullopt},
      {A::Request, T::Banner, U, U, std::nullopt},
      {A::Loaded, T::RewardedVideo, net, U, std::nullopt},
      {A::Loaded, T::Interstitial, net, U, std::nullopt},
      {A::Loaded, T::Banner, net, U, std::nullopt},
      {A::Undefined, T::Interstitial, U, U, Err::NoFill},
      {A::Undefined, T::Interstitial, U, U, Err::Offline},
      {A::Undefined, T::Banner, U, U, Err::Unknown},
      {A::Show, T::Interstitial, net, U, std::nullopt},
      {A::Show, T::RewardedVideo, net, U, std::nullopt},
      {A::FailedShow, T::RewardedVideo, net, U, Err::NoFill},
      {A::Clicked, T::Interstitial, net, U, std::nullopt},
      {A::Clicked, T::Banner, net, U, std::nullopt},
      {A::RewardReceived, T::RewardedVideo, net, "Chest", std::nullopt},
  };
  // Looks for each row anywhere in the list, since order and repeats are not fixed here; the total
  // count below catches events too many or too few.
  for (const auto& row : expected)
    EXPECT_NE(std::find(sent.begin(), sent.end(), row), sent.end())
        << ps::GameAnalyticsAdActionName(std::get<0>(row)) << " " << ps::GameAnalyticsAdTypeName(std::get<1>(row));
  EXPECT_EQ(sent.size(), recordRaises) << "one event per raise with a record; the banner's second failure raise adds none";
  std::size_t bannerFailures = 0;
  // The condition is added as 0 or 1, which counts the rows for failed banner loads.
  for (const auto& row : sent) bannerFailures += std::get<0>(row) == A::Undefined && std::get<1>(row) == T::Banner;
  EXPECT_EQ(bannerFailures, 1u);
}

// Lets the tests look up a recorded design event by its name and then a single field of it by its
// key.
class GameAnalyticsSender : public AdTrackingFixture {
 protected:
  // Returns the last event with this name, or null when there is none. The pointer leads into the
  // recorded list, so a test reads what it needs before it sends another event.
  static const ps::GameAnalyticsDesignEvent* Design(const std::string& name) {
    const ps::GameAnalyticsDesignEvent* found = nullptr;
    for (const auto& e : GameAnalytics().designEvents())
      if (e.eventName == name) found = &e;
    return found;
  }
  // An empty result means that the field is missing. A field that is present with a null value
  // comes back as a filled result holding std::monostate, so the two can be told apart.
  static std::optional<ps::GameAnalyticsValue> Field(const ps::GameAnalyticsDesignEvent& event, const std::string& key) {
    for (const auto& [k, v] : event.fields)
      if (k == key) return v;
    return std::nullopt;
  }
};

TEST_F(GameAnalyticsSender, StartsTheSdkWithTheSettingsKeysAndHearsTheRoutedEvents) {
  Start();
  // The order matters as well: the SDK is initialised before submission is switched on and before
  // the mediation's impressions are subscribed to.
  EXPECT_EQ(GameAnalytics().calls().Names(),
            (std::vector<std::string>{"Initialize", "SetEnabledEventSubmission", "SubscribeMediationImpressions"}));
  EXPECT_EQ(GameAnalytics().gameKey(), "gamekey0");
  EXPECT_EQ(GameAnalytics().secretKey(), "secret00");
  EXPECT_TRUE(GameAnalytics().submissionEnabled());
  // The recorded call texts must not contain the secret key.
  for (const auto& call : GameAnalytics().calls().Texts()) EXPECT_EQ(call.find("secret00"), std::string::npos) << call;
}

TEST_F(GameAnalyticsSender, ARoutedEventGainsItsNameTheAppliedConfigTheCountryAndTheProgressNeverOverTheCallers) {
  // Set before the bootstrap, but applied only as the frames go by. An event sent right after
  // Start thus still carries the "NOT-SET-YET" placeholder.
  beforeBootstrap = [] { ps::PlatformRemoteConfig::Instance().SetServerValues({{"ConfigID", "cfgA"}}); };
  Start();
  // Country and LevelIndex are names that the sender also fills in itself, so these values show
  // that it adds only what the caller left out.
  sdk::QuillopSDK::SendAnalyticEvent("GD_Before", sdk::SdkDictionary{{"Country", "XX"}, {"LevelIndex", 77}});
  const auto* before = Design("GD_Before");
  ASSERT_NE(before, nullptr);
  EXPECT_EQ(Field(*before, "AppliedConfig"), ps::GameAnalyticsValue(std::string("NOT-SET-YET")));
  EXPECT_EQ(Field(*before, "Country"), ps::GameAnalyticsValue(std::string("XX"))) << "the caller's value stays";
  EXPECT_EQ(Field(*before, "LevelIndex"), ps::GameAnalyticsValue(std::int64_t{77}));
  EXPECT_EQ(Field(*before, "event_name"), ps::GameAnalyticsValue(std::string("GD_Before")));
  // The caller gave no LevelTag, so this one comes from the game progress, next to the caller's
  // own LevelIndex of 77.
  EXPECT_EQ(Field(*before, "LevelTag"), ps::GameAnalyticsValue(std::string("Ca")));
  EXPECT_TRUE(Field(*before, "sequence_id").has_value());
  EXPECT_FALSE(before->mergeFields);

  Advance(3);  // remote configuration applied
  sdk::QuillopSDK::SendAnalyticEvent("GD_After");
  const auto* after = Design("GD_After");
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(Field(*after, "AppliedConfig"), ps::GameAnalyticsValue(std::string("cfgA")));
  EXPECT_EQ(Field(*after, "Country"), ps::GameAnalyticsValue(sdk::QuillopSDK::GetCountry()));
  // Without a value from the caller the index comes from the game progress, here 3.
  EXPECT_EQ(Field(*after, "LevelIndex"), ps::GameAnalyticsValue(std::int64_t{3}));
}

TEST_F(GameAnalyticsSender, ValuesPassByTheirTypeAndEverythingElseAsText) {
  // The null parameter logs an error, yet it is still passed on as a field, so the test has to
  // allow for the error.
  ExpectErrors();
  Start();
  sdk::SdkDictionary parameters = sdk::SdkDictionary::object();
  parameters["int"] = -5;
  // The largest unsigned 64-bit number. It fits neither a signed integer nor exactly into a
  // double, so it arrives unchanged only if unsigned values keep their own type.
  parameters["unsigned"] = std::uint64_t{18446744073709551615ull};
  parameters["double"] = 0.25;
  parameters["text"] = "abc";
  parameters["null"] = nullptr;
  parameters["yes"] = true;
  parameters["no"] = false;
  parameters["object"] = sdk::SdkDictionary{{"a", 1}};
  parameters["array"] = sdk::SdkDictionary::array({1, "x"});
  sdk::QuillopSDK::SendAnalyticEvent("GD_Values", parameters);
  const auto* event = Design("GD_Values");
  ASSERT_NE(event, nullptr);
  // Numbers and text keep their type and null stays null. Booleans become "True" or "False", and
  // objects and arrays become compact JSON text, so {"a", 1} arrives as {"a":1}.
  const std::pair<const char*, ps::GameAnalyticsValue> cases[] = {
      {"int", std::int64_t{-5}},
      {"unsigned", std::uint64_t{18446744073709551615ull}},
      {"double", 0.25},
      {"text", std::string("abc")},
      {"null", std::monostate{}},
      {"yes", std::string("True")},
      {"no", std::string("False")},
      {"object", std::string(R"({"a":1})")},
      {"array", std::string(R"([1,"x"])")},
  };
  for (const auto& [key, value] : cases) EXPECT_EQ(Field(*event, key), value) << key;
  EXPECT_TRUE(log.ContainsError("[QuillopGAnalytics] Value for parameter \"null\"is NULL!"));
}

TEST_F(GameAnalyticsSender, AnEventForTheAppPlatformOnlyNeverArrivesOneForGameAnalyticsDoes) {
  Start();
  Advance(1);
  using D = sdk::SdkDictionary;
  // Naming one platform shuts out the other. The pair of events checks this in both directions:
  // each must arrive on its own side and be absent from the other, so a sender that drops
  // everything would fail too.
  sdk::QuillopSDK::SendAnalyticEvent("GD_Firebase", nullptr, D{{"SelectedPlatforms", D::array({"FIREBASE"})}});
  sdk::QuillopSDK::SendAnalyticEvent("GD_Game", nullptr, D{{"SelectedPlatforms", D::array({"GAME_ANALYTICS"})}});
  EXPECT_EQ(Design("GD_Firebase"), nullptr);
  EXPECT_NE(Design("GD_Game"), nullptr);
  EXPECT_TRUE(Delivered("GD_Game").empty());
  EXPECT_EQ(Delivered("GD_Firebase").size(), 1u);
}

}  // namespace
}  // namespace servicestest
