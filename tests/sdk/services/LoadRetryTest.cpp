// Load retries: consecutive failures wait 1, 2, 4, ... 64 s and stay at 64 s; a successful
// interstitial or video load starts the list again, a banner load does not.
#include "platform/engine/Time.h"
#include "tests/sdk/services/ServicesIIFixture.h"

using namespace com::quillop::sdk;
using servicestest::ServicesIIFixture;
using E = QuillopEvent;
namespace ps = platform::services;

namespace {

// Puts interstitial, rewarded and banner loads through the same retry check by pairing each format
// with its two events, one for a failed load and one for a new request. Waits scripts a run of
// failures, starts the mediation and turns the times of those events into waiting times. The later
// tests check what a successful load does to each format's place in the list and how a banner
// failure is reported.
struct Format {
  const char* name;
  ps::AdFormat format;
  std::string_view failed;
  std::string_view requested;
};

class LoadRetry : public ServicesIIFixture {
 protected:
  // Seconds from each load failure to the next load request of the format.
  std::vector<double> Waits(const Format& f, int failures) {
    // One test object serves all formats in turn, so times left from the previous one would mix
    // with the new ones.
    failedAt.clear();
    requestedAt.clear();
    // Both listeners have to be in place before StartMediation, or the first request would be
    // missed and every pair below would shift by one.
    QuillopSDK::AddListener(f.failed, SdkObjectCallback([this](const std::any&) { failedAt.push_back(engine::Time::unscaledTime()); }, this));
    QuillopSDK::AddListener(f.requested, SdkObjectCallback([this](const std::any&) { requestedAt.push_back(engine::Time::unscaledTime()); }, this));
    // Loads answer without delay, so the time measured is the retry wait alone.
    Mediation().timing().loadSeconds = 0;
    Mediation().FailNextLoads(f.format, 509, failures);
    StartMediation();
    // The eight waits add up to 1 + 2 + 4 + 8 + 16 + 32 + 64 + 64 = 191 s, which fits into this
    // time.
    Advance(260);
    std::vector<double> waits;
    // Request 0 is the first load, so failure i is answered by request i + 1. A failure without a
    // later request is left out.
    for (std::size_t i = 0; i < failedAt.size() && i + 1 < requestedAt.size(); ++i)
      waits.push_back(std::round(requestedAt[i + 1] - failedAt[i]));
    return waits;
  }
  std::vector<double> failedAt, requestedAt;
};

const Format kFormats[] = {
    {"interstitial", ps::AdFormat::Interstitial, E::MediationInt::OnAdLoadFailedEvent, E::MediationInt::OnAdLoadRequested},
    {"rewarded", ps::AdFormat::RewardedVideo, E::MediationRV::OnAdLoadFailedEvent, E::MediationRV::OnAdLoadRequested},
    {"banner", ps::AdFormat::Banner, E::MediationBan::OnAdLoadFailedEvent, E::MediationBan::OnAdLoadRequested},
};

TEST_F(LoadRetry, ConsecutiveFailuresWaitLongerUpToSixtyFourSeconds) {
  for (const Format& f : kFormats) {
    SCOPED_TRACE(f.name);
    NewRun();
    consentStored = true;  // videos load by request only
    EXPECT_EQ(Waits(f, 8), (std::vector<double>{1, 2, 4, 8, 16, 32, 64, 64}));
  }
}

TEST_F(LoadRetry, ASuccessfulLoadStartsTheListAgainExceptForTheBanner) {
  consentStored = true;
  Mediation().timing().loadSeconds = 0;
  for (auto format : {ps::AdFormat::Interstitial, ps::AdFormat::RewardedVideo, ps::AdFormat::Banner})
    Mediation().FailNextLoads(format, 510, 3);
  StartMediation();
  Advance(10);  // three failures (1 + 2 + 4 s), then a load
  EXPECT_EQ(Source().InterstitialRetryIndex(), 0);
  EXPECT_EQ(Source().RewardedRetryIndex(), 0);
  // The banner has loaded as well but keeps its place after three failures, which points at the
  // fourth wait of 8 s.
  EXPECT_EQ(Source().BannerRetryIndex(), 3);
  EXPECT_EQ(CountAnalytics("AD_INT_NO_FILL"), 3u);
  EXPECT_EQ(CountAnalytics("AD_REW_NO_FILL"), 3u);
  EXPECT_EQ(CountAnalytics("AD_INT_LOADED"), 1u);
  EXPECT_EQ(CountAnalytics("AD_REW_LOADED"), 1u);
  EXPECT_EQ(CountAnalytics("AD_BANNER_LOADED"), 1u);
}

TEST_F(LoadRetry, ABannerLoadFailureIsRaisedWithAndWithoutItsRecordAndReported) {
  std::vector<AdErrorEventData> errors;
  QuillopSDK::AddListener(E::InternalAnalytic::OnAdErrorEvent,
                          SdkObjectCallback([&errors](const std::any& p) { errors.push_back(std::any_cast<AdErrorEventData>(p)); }, this));
  Watch(E::MediationBan::OnAdLoadFailedEvent);
  Mediation().FailNextLoads(ps::AdFormat::Banner, 520, 1);
  StartMediation();
  // Long enough for the failure and for the retry 1 s later, which is no longer scripted to fail.
  Advance(1.5);
  // One failure raises this event twice, so a listener must be ready for both, while the error
  // report below comes once.
  EXPECT_EQ(journal.Count("MediationBan_OnAdLoadFailedEvent"), 2u);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].first, "AD_BANNER_REQ_ERROR");
  EXPECT_EQ(errors[0].second["code"], 520);
  EXPECT_EQ(errors[0].second["description"], "No internet connection");
}

}  // namespace
