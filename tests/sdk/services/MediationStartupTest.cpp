// Mediation start-up: created by the tracking result, identity and privacy settings in
// order, consent-gated meta-data, initialisation.
#include <algorithm>

#include "sdk/services/mediation/MediationUserId.h"
#include "tests/sdk/services/ServicesIIFixture.h"

using namespace com::quillop::sdk;
using servicestest::ServicesIIFixture;

namespace {

// These two settings are sent in both consent states, ahead of the user id and the initialisation.
// The lists in this file are compared call by call, so a setting that is added, dropped or moved
// in start-up must be changed here as well.
const std::vector<std::string> kBeforeConsent = {
    "SetMetaData(is_child_directed, false)", "SetMetaData(Tapjoy_optOutAdvertisingID, false)"};
// This block is sent as a whole and in this order. On a first run it follows the initialisation,
// once consent is given; with stored consent it comes before it. Manual loading of rewarded videos
// belongs to the block too.
const std::vector<std::string> kConsentGated = {
    "SetMetaData(tapjoy_coppa, false)",
    "SetMetaData(FurtherNetwork_ChildDirected, false)",
    "SetMetaData(Vungle_coppa, false)",
    "SetMetaData(Pangle_COPPA, 0)",
    "SetMetaData(Meta_Mixed_Audience, false)",
    "SetMetaData(InMobi_AgeRestricted, false)",
    "SetMetaData(AdMob_TFCD, false)",
    "SetMetaData(AdMob_TFUA, false)",
    "SetMetaData(AdMob_MaxContentRating, MAX_AD_CONTENT_RATING_T)",
    "SetMetaData(AppLovin_AgeRestrictedUser, false)",
    "SetConsent(true)",
    "AdQualitySetUserConsent(true)",
    "SetManualLoadRewardedVideo(true)"};

// Joins the blocks in the order given, so a test can state where a whole block belongs without
// repeating its lines.
std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The start-up calls: everything up to the initialisation (and what follows at consent).
std::vector<std::string> StartupCalls(platform::services::MediationSdk& sdk) {
  std::vector<std::string> out;
  // Only calls with these prefixes are kept. Load and display calls are left out, so they cannot
  // disturb the exact comparison.
  for (const auto& t : sdk.calls().Texts())
    if (t.starts_with("Set") || t.starts_with("AdQuality") || t.starts_with("Init")) out.push_back(t);
  return out;
}

class MediationStartup : public ServicesIIFixture {};

TEST_F(MediationStartup, NothingHappensBeforeTheTrackingResult) {
  // Time alone starts nothing: without the tracking result there is no call to the mediation and
  // no instance.
  Advance(5);
  EXPECT_TRUE(Mediation().calls().Texts().empty());
  EXPECT_EQ(QuillopIronSource::Instance(), nullptr);
  StartMediation();
  ASSERT_NE(QuillopIronSource::Instance(), nullptr);
  EXPECT_EQ(QuillopIronSource::Instance()->gameObject()->name, "QuillopIronSource");
  EXPECT_TRUE(Mediation().initialized());
}

TEST_F(MediationStartup, FirstRunSetsTheGatedMetaDataOnlyOnceConsentIsGiven) {
  StartMediation();
  // The id is made during start-up and differs from run to run, so the expected calls are built
  // from the stored value.
  const std::string userId = UserData::Load<std::string>("USER_APP_WISE_UID", "");
  const std::string adQuality = "AdQualityInitialize(userId=" + userId + ", logLevel=1)";
  EXPECT_EQ(StartupCalls(Mediation()),
            Concat({kBeforeConsent,
                    {"SetPauseGame(true)", "SetUserId(" + userId + ")", adQuality,
                     "Init(REWARDED_VIDEO, INTERSTITIAL, BANNER)"}}));
  GiveConsent();
  // The full list is compared again, which proves that consent only appends the block and sends
  // none of the earlier calls twice.
  EXPECT_EQ(StartupCalls(Mediation()),
            Concat({kBeforeConsent,
                    {"SetPauseGame(true)", "SetUserId(" + userId + ")", adQuality,
                     "Init(REWARDED_VIDEO, INTERSTITIAL, BANNER)"},
                    kConsentGated}));
}

TEST_F(MediationStartup, StoredConsentSetsTheGatedMetaDataBeforeInitialisation) {
  // Both stored values have to be in place before StartMediation, which acts on them. The test
  // suite setting then comes before all others.
  UserData::Save("USER_MED_TEST_SUITE_STATUS", true);
  consentStored = true;
  StartMediation();
  const std::string userId = UserData::Load<std::string>("USER_APP_WISE_UID", "");
  // With stored consent the block sits between the user id and the ad quality start, so both
  // initialisations run with the privacy settings already made.
  EXPECT_EQ(StartupCalls(Mediation()),
            Concat({{"SetMetaData(is_test_suite, enable)"},
                    kBeforeConsent,
                    {"SetPauseGame(true)", "SetUserId(" + userId + ")"},
                    kConsentGated,
                    {"AdQualityInitialize(userId=" + userId + ", logLevel=1)",
                     "Init(REWARDED_VIDEO, INTERSTITIAL, BANNER)"}}));
  EXPECT_TRUE(Mediation().manualRewardedLoading());
}

TEST_F(MediationStartup, ANewUserIdIsStoredAndAStoredOneIsReused) {
  StartMediation();
  const std::string id = UserData::Load<std::string>("USER_APP_WISE_UID", "");
  ASSERT_EQ(id.size(), 64u);
  // In ASCII the six characters between "Z" and "a" are punctuation such as "[" and "_". An id
  // containing one of them fails here.
  EXPECT_TRUE(std::none_of(id.begin(), id.end(), [](char c) { return c > 'Z' && c < 'a'; })) << id;
  EXPECT_EQ(Mediation().userId(), id);

  NewRun();
  // A stored id is taken as it is. This one has 7 characters instead of 64 and is neither replaced
  // nor padded.
  UserData::Save("USER_APP_WISE_UID", std::string("kept-id"));
  StartMediation();
  EXPECT_EQ(UserData::Load<std::string>("USER_APP_WISE_UID", ""), "kept-id");
  EXPECT_EQ(Mediation().userId(), "kept-id");
}

TEST_F(MediationStartup, TheUserIdIsBuiltWhenTheUserAndMachineNamesAreEmpty) {
  // The name fields keep their defaults. The other parts are fixed, so the result can be repeated
  // and compared.
  mediation::UserIdParts parts;
  parts.utcBinary = 0x48DC0B2A6F12345LL;
  parts.appIdentifier = "com.example";
  parts.tickCount = "123";
  parts.random = "0.5";
  std::string id = mediation::MediationUserId::Build(parts);
  // The length stays at 64 even with the names missing.
  EXPECT_EQ(id.size(), 64u);
  EXPECT_TRUE(std::none_of(id.begin(), id.end(), [](char c) { return c > 'Z' && c < 'a'; }));
  // The same facts give the same id; another name gives another.
  EXPECT_EQ(mediation::MediationUserId::Build(parts), id);
  parts.userName = "player";
  EXPECT_NE(mediation::MediationUserId::Build(parts), id);
}

TEST_F(MediationStartup, InitialisationReportsItsTimeBindsTheRealFunctionsAndNeverLogsTheKey) {
  // The event is raised during StartMediation, so watching has to begin first.
  Watch(QuillopEvent::Mediation::OnMediationSdkInitializedEvent);
  StartMediation();
  EXPECT_EQ(journal.Count("OnMediationSdkInitializedEvent"), 1u);
  ASSERT_EQ(CountAnalytics("AD_MED_SDK_INITIALIZED"), 1u);
  // The count was asserted above, so the search finds an entry and the iterator may be used.
  auto it = std::find_if(analyticsData.begin(), analyticsData.end(),
                         [](const AnalyticEventData& d) { return d.eventName == "AD_MED_SDK_INITIALIZED"; });
  // The elapsed time has to be a whole number, not text or a fraction.
  EXPECT_TRUE(it->parameters["elapsedMilliseconds"].is_number_integer());
  EXPECT_EQ(Mediation().appKey(), servicestest::kAppKey);
  // Real answers now: the first gap runs, nothing is loaded yet.
  EXPECT_TRUE(QuillopSDK::IsInterstitialInGap());
  // The fixture expects no error lines here, unlike the early calls, because the query now reaches
  // the real function.
  EXPECT_FALSE(QuillopSDK::IsInterstitialAdReady());
  EXPECT_EQ(QuillopSDK::GetInterstitialGapDuration(), 30);
  EXPECT_EQ(QuillopSDK::GetInterstitialGapDurationAfterRewarded(), 30);
  for (const auto& e : log.Entries()) EXPECT_EQ(e.message.find(servicestest::kAppKey), std::string::npos) << e.message;
  // The three formats load; the banner shows by itself.
  auto calls = Mediation().calls().Names();
  // Only the presence of these calls is checked, not their order.
  for (const char* load : {"LoadRewardedVideo", "LoadInterstitial", "LoadBanner", "DisplayBanner"})
    EXPECT_NE(std::find(calls.begin(), calls.end(), load), calls.end()) << load;
}

class MediationStartupWithAttribution : public ServicesIIFixture {
 protected:
  void SetUp() override {
    // The flag has to be set before the base SetUp, which does the setting up that depends on it.
    withAttribution = true;
    ServicesIIFixture::SetUp();
  }
};

TEST_F(MediationStartupWithAttribution, TheAttributionWrapperStartsTheMediationOnItsFirstFrame) {
  // SetUp alone has not created the mediation. One frame is enough, and the test never calls
  // StartMediation, so the tracking result must come from the wrapper.
  EXPECT_EQ(QuillopIronSource::Instance(), nullptr);
  Frames(1);
  EXPECT_TRUE(QuillopSDK::IsEventEmitted(QuillopEvent::InternalAppTracking::ATTResulted));
  ASSERT_NE(QuillopIronSource::Instance(), nullptr);
}

}  // namespace
