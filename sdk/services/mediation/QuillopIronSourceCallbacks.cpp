// Every mediation callback translated into bus events (the SDK's own records) and analytics
// events: each handler builds a fresh record, raises its bus events in order, then sends its
// analytics events.
#include <utility>

#include "sdk/core/QuillopSDK.h"
#include "sdk/core/store/UserData.h"
#include "sdk/services/ads/AdEventPayloads.h"
#include "sdk/services/ads/QuillopIronSourceAdapter.h"
#include "sdk/services/mediation/MediationState.h"
#include "sdk/services/mediation/QuillopIronSource.h"

namespace com::quillop::sdk {

namespace ps = platform::services;
using mediation::S;
using E = QuillopEvent;

namespace {

// Two codes count as no fill, and a code not listed here becomes Custom, so callers need no case
// for an unknown one.
QuillopAdErrorType ErrorTypeOf(int code) {
  if (code == ps::MediationError::kNoFill || code == ps::MediationError::kNoFillAlt) return QuillopAdErrorType::NoFill;
  if (code == ps::MediationError::kNoConnection) return QuillopAdErrorType::NoConnection;
  return QuillopAdErrorType::Custom;
}

bool IsNoFill(const ps::MediationError& error) { return ErrorTypeOf(error.code) == QuillopAdErrorType::NoFill; }

void Send(const char* analyticsEvent) { QuillopSDK::SendAnalyticEvent(analyticsEvent); }

}  // namespace

// The bindings refer to this instance, so they must not outlive it. Some SDK events drive two
// handlers, and one handler serves two events.
void QuillopIronSource::SubscribeMediationCallbacks() {
  auto& sdk = ps::MediationSdk::Instance();
  using Q = QuillopIronSource;
  sdk.OnSdkInitializationCompleted.Subscribe<&Q::OnSdkInitialized>(this);
  sdk.OnImpressionDataReady.Subscribe<&Q::OnImpressionDataReady>(this);

  sdk.Interstitial.OnAdReady.Subscribe<&Q::OnInterstitialReady>(this);
  sdk.Interstitial.OnAdLoadFailed.Subscribe<&Q::OnInterstitialLoadFailed>(this);
  sdk.Interstitial.OnAdOpened.Subscribe<&Q::OnInterstitialOpened>(this);
  sdk.Interstitial.OnAdShowSucceeded.Subscribe<&Q::OnInterstitialShowSucceeded>(this);
  sdk.Interstitial.OnAdShowFailed.Subscribe<&Q::OnInterstitialShowFailed>(this);
  sdk.Interstitial.OnAdClicked.Subscribe<&Q::OnInterstitialClicked>(this);
  sdk.Interstitial.OnAdClosed.Subscribe<&Q::OnInterstitialClosed>(this);

  sdk.Rewarded.OnAdReady.Subscribe<&Q::OnRewardedLoaded>(this);
  // Ready and available both announce a video that can be shown, so either one records its info
  // and resets the retry position.
  sdk.Rewarded.OnAdAvailable.Subscribe<&Q::OnRewardedLoaded>(this);
  sdk.Rewarded.OnAdLoadFailed.Subscribe<&Q::OnRewardedLoadFailed>(this);
  sdk.Rewarded.OnAdUnavailable.Subscribe<&Q::OnRewardedUnavailable>(this);
  sdk.Rewarded.OnAdOpened.Subscribe<&Q::OnRewardedOpened>(this);
  // One reward callback has two outcomes: the revenue event, raised only when the info carries
  // revenue, and the reward itself, which must count either way.
  sdk.Rewarded.OnAdRewarded.Subscribe<&Q::OnRewardedRevenue>(this);
  sdk.Rewarded.OnAdRewarded.Subscribe<&Q::OnRewardedRewarded>(this);
  sdk.Rewarded.OnAdClicked.Subscribe<&Q::OnRewardedClicked>(this);
  sdk.Rewarded.OnAdShowFailed.Subscribe<&Q::OnRewardedShowFailed>(this);
  sdk.Rewarded.OnAdClosed.Subscribe<&Q::OnRewardedClosed>(this);

  // Banner revenue is taken from the load callback, so it is reported per load and not per
  // display.
  sdk.Banner.OnAdLoaded.Subscribe<&Q::OnBannerRevenue>(this);
  sdk.Banner.OnAdLoaded.Subscribe<&Q::OnBannerLoaded>(this);
  sdk.Banner.OnAdLoadFailed.Subscribe<&Q::OnBannerLoadFailed>(this);
  sdk.Banner.OnAdClicked.Subscribe<&Q::OnBannerClicked>(this);
}

QuillopAdInfo QuillopIronSource::AdInfoOf(QuillopAdType type, const ps::MediationAdInfo& source) {
  QuillopAdInfo info = QuillopAdInfo::New(type);
  QuillopIronSourceAdapter::Set(info, source);
  return info;
}

// The kind comes from ErrorTypeOf and the details from the adapter. AdInfo is left for the
// show-failure handlers to fill, since a failed load has no ad to describe.
QuillopAdError QuillopIronSource::AdErrorOf(QuillopAdType type, const ps::MediationError& error) {
  QuillopAdError record(type, ErrorTypeOf(error.code));
  QuillopIronSourceAdapter::Set(record, error);
  return record;
}

// Load failures pass no extras, and the null default is skipped because it is not an object. A
// show failure adds adNetwork, so its parameters are code, description, error_code and adNetwork.
// An extra named like one of the standard keys replaces that value.
void QuillopIronSource::SendErrorEvent(const std::string& eventName, const ps::MediationError& error,
                                       const SdkDictionary& extras) {
  SdkDictionary parameters = SdkDictionary::object();
  parameters["code"] = error.code;
  parameters["description"] = error.description;
  parameters["error_code"] = error.code;
  if (extras.is_object())
    for (auto it = extras.begin(); it != extras.end(); ++it) parameters[it.key()] = it.value();
  QuillopSDK::SendSDKEvent(E::InternalAnalytic::OnAdErrorEvent, AdErrorEventData{eventName, std::move(parameters)});
}

// ---- interstitial ----

void QuillopIronSource::OnInterstitialReady(const ps::MediationAdInfo& info) {
  _lastLoadedIntAdInfo = info;
  // A success ends the run of failures, so the next failure waits for the first gap again.
  _intRequestRetryIndex = 0;
  QuillopSDK::SendSDKEvent(E::MediationInt::OnAdLoadedEvent, AdInfoOf(QuillopAdType::INTERSTITIAL, info));
  Send("AD_INT_LOADED");
}

void QuillopIronSource::OnInterstitialLoadFailed(const ps::MediationError& error) {
  QuillopSDK::SendSDKEvent(E::MediationInt::OnAdLoadFailedEvent, AdErrorOf(QuillopAdType::INTERSTITIAL, error));
  SendErrorEvent("AD_INT_REQ_ERROR", error);
  if (IsNoFill(error)) Send("AD_INT_NO_FILL");
  // The next request is left to the timer, so repeated failures move along the gaps instead of
  // asking again at once.
  ScheduleRetry(_interstitialRetryRequestTimer, _intRequestRetryIndex);
}

void QuillopIronSource::OnInterstitialOpened(const ps::MediationAdInfo& info) {
  QuillopSDK::SendSDKEvent(E::MediationInt::OnAdDisplayedEvent, AdInfoOf(QuillopAdType::INTERSTITIAL, info));
  Send("AD_INT_DISPLAYED");
}

void QuillopIronSource::OnInterstitialShowSucceeded(const ps::MediationAdInfo& info) {
  // Without revenue there is nothing to report here; the display has its own event in
  // OnInterstitialOpened.
  if (!info.revenue) return;
  QuillopSDK::SendSDKEvent(E::MediationInt::OnAdRevenuePaidEvent, AdInfoOf(QuillopAdType::INTERSTITIAL, info));
  Send("AD_INT_REVENUE_PAID");
}

void QuillopIronSource::OnInterstitialShowFailed(const ps::MediationError& error, const ps::MediationAdInfo& info) {
  LoadInterstitial();
  QuillopAdError record = AdErrorOf(QuillopAdType::INTERSTITIAL, error);
  QuillopIronSourceAdapter::Set(record.AdInfo, info);
  QuillopSDK::SendSDKEvent(E::MediationInt::OnAdDisplayFailedEvent, record);
  // The hidden event follows although nothing was shown, because it tells a waiting caller that
  // the request is over. Its empty text, where OnInterstitialClosed sends the ad info, lets a
  // listener tell the two apart.
  QuillopSDK::SendSDKEvent(E::MediationInt::OnAdHiddenEvent, std::string());
  SendErrorEvent("AD_INT_SHOW_ERROR", error, SdkDictionary{{"adNetwork", info.adNetwork}});
  if (IsNoFill(error)) Send("AD_INT_NO_FILL");
}

void QuillopIronSource::OnInterstitialClicked(const ps::MediationAdInfo& info) {
  QuillopSDK::SendSDKEvent(E::MediationInt::OnAdClickedEvent, AdInfoOf(QuillopAdType::INTERSTITIAL, info));
  Send("AD_INT_CLICKED");
}

void QuillopIronSource::OnInterstitialClosed(const ps::MediationAdInfo& info) {
  LoadInterstitial();
  // Set before the event, so its listeners already see that the last ad was not a rewarded one.
  S().isLastAdRewarded = false;
  QuillopSDK::SendSDKEvent(E::MediationInt::OnAdHiddenEvent, AdInfoOf(QuillopAdType::INTERSTITIAL, info));
  Send("AD_INT_HIDDEN");
}

// ---- rewarded ----

void QuillopIronSource::OnRewardedLoaded(const ps::MediationAdInfo& info) {
  // ShowRewardedNow fills its start record from this copy, because no ad info is passed to it.
  _lastLoadedRewAdInfo = info;
  UserData::Save(LAST_LOADED_AD_INFO_KEY, info.ToJson());
  _rewRequestRetryIndex = 0;
  QuillopSDK::SendSDKEvent(E::MediationRV::OnAdLoadedEvent, AdInfoOf(QuillopAdType::REWARDED, info));
  Send("AD_REW_LOADED");
}

void QuillopIronSource::OnRewardedLoadFailed(const ps::MediationError& error) {
  QuillopSDK::SendSDKEvent(E::MediationRV::OnAdLoadFailedEvent, AdErrorOf(QuillopAdType::REWARDED, error));
  SendErrorEvent("AD_REW_REQ_ERROR", error);
  if (IsNoFill(error)) Send("AD_REW_NO_FILL");
  ScheduleRetry(_rewardedRetryRequestTimer, _rewRequestRetryIndex);
}

// This is not a failed load, so no error is reported, but it shares the timer and position of one:
// after a single load failure, an unavailable video waits for the second gap.
void QuillopIronSource::OnRewardedUnavailable() { ScheduleRetry(_rewardedRetryRequestTimer, _rewRequestRetryIndex); }

void QuillopIronSource::OnRewardedOpened(const ps::MediationAdInfo& info) {
  QuillopSDK::SendSDKEvent(E::MediationRV::OnAdDisplayedEvent, AdInfoOf(QuillopAdType::REWARDED, info));
  Send("AD_REW_DISPLAYED");
}

void QuillopIronSource::OnRewardedRevenue(const ps::MediationPlacement& placement, const ps::MediationAdInfo& info) {
  if (!info.revenue) return;
  QuillopAdInfo record = AdInfoOf(QuillopAdType::REWARDED, info);
  QuillopIronSourceAdapter::Set(record, placement);
  QuillopSDK::SendSDKEvent(E::MediationRV::OnAdRevenuePaidEvent, record);
  Send("AD_REW_REVENUE_PAID");
}

void QuillopIronSource::OnRewardedRewarded(const ps::MediationPlacement& placement, const ps::MediationAdInfo& info) {
  // Only notes the reward; the result goes out when the video closes or its show fails.
  // ShowRewardedNow cleared the flag, so a video that closes without a reward reports false.
  _rewardedResult = true;
  QuillopAdInfo record = AdInfoOf(QuillopAdType::REWARDED, info);
  QuillopIronSourceAdapter::Set(record, placement);
  QuillopSDK::SendSDKEvent(E::MediationRV::OnAdReceivedRewardEvent, record);
}

void QuillopIronSource::OnRewardedClicked(const ps::MediationPlacement& placement, const ps::MediationAdInfo& info) {
  QuillopAdInfo record = AdInfoOf(QuillopAdType::REWARDED, info);
  QuillopIronSourceAdapter::Set(record, placement);
  QuillopSDK::SendSDKEvent(E::MediationRV::OnAdClickedEvent, record);
  Send("AD_REW_CLICKED");
}

void QuillopIronSource::OnRewardedShowFailed(const ps::MediationError& error, const ps::MediationAdInfo& info) {
  LoadRewarded();
  QuillopAdError record = AdErrorOf(QuillopAdType::REWARDED, error);
  QuillopIronSourceAdapter::Set(record.AdInfo, info);
  // Placement and flag are cleared before the result is raised, because a listener may ask for the
  // next video at once. With the flag still set, ShowRewarded would refuse it; clearing the
  // placement afterwards would wipe the new one.
  RewardedResult result{std::exchange(_rewardedImpressionSource, {}), _rewardedResult};
  _rewardedInFlight = false;
  QuillopSDK::SendSDKEvent(E::MediationRV::OnAdDisplayFailedEvent, record);
  QuillopSDK::SendSDKEvent(E::MediationRVHandle::OnRewardedResulted, result);
  SendErrorEvent("AD_REW_SHOW_ERROR", error, SdkDictionary{{"adNetwork", info.adNetwork}});
}

void QuillopIronSource::OnRewardedClosed(const ps::MediationAdInfo& info) {
  LoadRewarded();
  // The request is closed off before its events, as after a failed show. With the placement "shop"
  // and a reward noted, the result holds "shop" and true, while the field is already empty for the
  // next request.
  RewardedResult result{std::exchange(_rewardedImpressionSource, {}), _rewardedResult};
  _rewardedInFlight = false;
  QuillopAdInfo record = AdInfoOf(QuillopAdType::REWARDED, info);
  // Read from the result, since the field was emptied above.
  record.ImpressionSource = result.placement;
  QuillopSDK::SendSDKEvent(E::MediationRV::OnAdHiddenEvent, record);
  QuillopSDK::SendSDKEvent(E::MediationRVHandle::OnRewardedResulted, result);
  Send("AD_REW_HIDDEN");
  S().isLastAdRewarded = true;
}

// ---- banner ----

void QuillopIronSource::OnBannerRevenue(const ps::MediationAdInfo& info) {
  // A load with revenue also stands for the start of a banner: the start is raised first and the
  // revenue second, both with the same record.
  if (!info.revenue) return;
  QuillopAdInfo record = AdInfoOf(QuillopAdType::BANNER, info);
  QuillopSDK::SendSDKEvent(E::InternalAnalytic::OnAdBannerStart, record);
  QuillopSDK::SendSDKEvent(E::MediationBan::OnAdRevenuePaidEvent, record);
  Send("AD_BANNER_REVENUE_PAID_EVENT");
}

void QuillopIronSource::OnBannerLoaded(const ps::MediationAdInfo& info) {
  QuillopSDK::SendSDKEvent(E::MediationBan::OnAdLoadedEvent, AdInfoOf(QuillopAdType::BANNER, info));
  Send("AD_BANNER_LOADED");
}

void QuillopIronSource::OnBannerLoadFailed(const ps::MediationError& error) {
  QuillopSDK::SendSDKEvent(E::MediationBan::OnAdLoadFailedEvent, AdErrorOf(QuillopAdType::BANNER, error));
  QuillopSDK::SendSDKEvent(E::MediationBan::OnAdLoadFailedEvent);
  SendErrorEvent("AD_BANNER_REQ_ERROR", error);
  // Banner failures have their own timer and position, so they do not delay the interstitial or
  // rewarded retries.
  ScheduleRetry(_bannerRetryRequestTimer, _bannerRequestRetryIndex);
}

void QuillopIronSource::OnBannerClicked(const ps::MediationAdInfo& info) {
  QuillopSDK::SendSDKEvent(E::MediationBan::OnAdClickedEvent, AdInfoOf(QuillopAdType::BANNER, info));
  Send("AD_BANNER_CLICKED");
}

// Impression data goes to the bus alone; no analytics event is sent from here.
void QuillopIronSource::OnImpressionDataReady(const ps::MediationImpressionData& data) {
  QuillopSDK::SendSDKEvent(E::Mediation::ImpressionDataReady,
                           QuillopIronSourceAdapter::ConvertToQuillopAdImpressionData(data));
}

}  // namespace com::quillop::sdk
