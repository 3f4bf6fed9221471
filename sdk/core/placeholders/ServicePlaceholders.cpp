#include "sdk/core/placeholders/ServicePlaceholders.h"

#include <cstdint>

#include "sdk/core/QuillopSDK.h"
#include "sdk/core/config/SDKConfig.h"

namespace com::quillop::sdk::placeholders {
namespace {

struct State {
  // Kept in call order without merging: two updates of the same name give two pairs, the later
  // value last.
  std::vector<std::pair<std::string, std::string>> userProperties;
  std::vector<std::function<void()>> consentActions;
  bool interstitialsDisabled = false;
  bool bannersDisabled = false;
};
State& S() {
  static State state;
  return state;
}

using M = SDKQuery::Mediation;

void CalledBeforeSdk(std::string_view call) {
  QuillopSDK::LogError("Called Before SDK Initialization : " + std::string(call));
}

template <class T>
void BindRemoteConfigGetter(std::string_view getter) {
  // The bound function outlives this call, so it captures its own copy of the name instead of the
  // view.
  std::string name(getter);
  FunctionBinder::Bind(name, [name](std::string key, T defaultValue) {
    QuillopSDK::LogError(QuillopSDK::FormatIndexed("Called Before RC Callback : {0}:{1}", {name, key}));
    return defaultValue;
  });
}

}  // namespace

void ServicePlaceholders::Register() {
  auto bind = [](std::string_view key, auto&& f) { FunctionBinder::Bind(std::string(key), std::forward<decltype(f)>(f)); };

  bind(M::IsInterstitialAdReady, [] {
    CalledBeforeSdk("IsInterstitialAdReady");
    return false;
  });
  bind(M::IsRewardedAdReady, [] {
    CalledBeforeSdk("IsRewardedAdReady");
    return false;
  });
  bind(M::IsInterstitialAdInGap, [] { return false; });
  // The switches are read from the shared state at call time, so a later enable or disable shows
  // in the next answer.
  bind(M::AreInterstitialAdsDisabled, [] { return S().interstitialsDisabled; });
  bind(M::AreBannerAdsDisabled, [] { return S().bannersDisabled; });
  bind(M::EnableInterstitialAds, [] { S().interstitialsDisabled = false; });
  bind(M::DisableInterstitialAds, [] { S().interstitialsDisabled = true; });
  bind(M::EnableBannerAds, [] { S().bannersDisabled = false; });
  bind(M::DisableBannerAds, [] { S().bannersDisabled = true; });

  bind(M::ShowRewardedAd, [](std::string placement) {
    QuillopSDK::LogError(
        QuillopSDK::FormatIndexed("Called Before SDK Initialization : {0} : {1}", {"ShowRewardedAd", placement}));
    // Sent inside the call itself, so a caller that waits for a result gets a failed one instead
    // of waiting on. Its listener must be in place before it asks for the ad.
    QuillopSDK::SendSDKEvent(QuillopEvent::MediationRVHandle::OnRewardedResulted, RewardedResult{placement, false});
  });
  bind(M::ShowBannerField, [] { CalledBeforeSdk("ShowBanner"); });
  bind(M::HideBannerField, [] { CalledBeforeSdk("HideBanner"); });

  // The duration goes into SDKConfig, not into State, so it stays there when this class is reset.
  // After setting 45 the getter below answers 45; with no entry it answers 30.
  bind(M::SetInterstitialGapTimerDuration,
       [](int seconds) { SDKConfig::SetConfig(SDKConfigKeys::INT_INTERSTITIAL_SHOW_GAP, seconds); });
  bind(M::SetInterstitialAfterRewardedGapDuration,
       [](int seconds) { SDKConfig::SetConfig(SDKConfigKeys::INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED, seconds); });
  // The entry must hold an int: GetConfigSafe throws on another type and uses the 30 just for an
  // absent or empty one.
  bind(M::GetInterstitialGapTimerDuration,
       [] { return SDKConfig::GetConfigSafe<int>(SDKConfigKeys::INT_INTERSTITIAL_SHOW_GAP, 30); });
  bind(M::GetInterstitialAfterRewardedGapDuration,
       [] { return SDKConfig::GetConfigSafe<int>(SDKConfigKeys::INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED, 30); });
  bind(M::GetBannerHeight, [](bool) { return -1.0f; });

  BindRemoteConfigGetter<std::string>(SDKQuery::RC::GetString);
  BindRemoteConfigGetter<int>(SDKQuery::RC::GetInt);
  // The template argument fixes both the default's type and the answer's type, so each name must
  // be paired with the type its callers use.
  BindRemoteConfigGetter<std::int64_t>(SDKQuery::RC::GetLong);
  BindRemoteConfigGetter<float>(SDKQuery::RC::GetFloat);
  BindRemoteConfigGetter<double>(SDKQuery::RC::GetDouble);
  BindRemoteConfigGetter<bool>(SDKQuery::RC::GetBool);

  bind(SDKQuery::Analytics::UpdateUserProperty,
       [](std::string name, std::string value) { S().userProperties.emplace_back(std::move(name), std::move(value)); });
  bind(SDKQuery::Privacy::ConsentCheckAction, [](std::function<void()> action) {
    // Empty actions are dropped here, so whoever takes the list can call its entries without
    // testing them.
    if (action) S().consentActions.push_back(std::move(action));
  });
  bind(SDKQuery::RD::GetDoc, [](std::vector<std::string>, RemoteDocumentCallback, bool) {});
  bind(SDKQuery::IPL::GetIPLocation, [] { return std::string("NOT-SET"); });
}

std::vector<std::pair<std::string, std::string>> ServicePlaceholders::TakeQueuedUserProperties() {
  // Hands over the queue and leaves an empty one, so no pair is delivered twice. Updates that
  // still reach the placeholder afterwards wait for another take.
  return std::exchange(S().userProperties, {});
}

std::vector<std::function<void()>> ServicePlaceholders::TakeWaitingConsentActions() {
  return std::exchange(S().consentActions, {});
}

// The switch is read without being cleared, unlike the queues, so repeated calls agree until it is
// switched or reset.
bool ServicePlaceholders::InterstitialAdsDisabled() { return S().interstitialsDisabled; }
bool ServicePlaceholders::BannerAdsDisabled() { return S().bannersDisabled; }

// Clears queues and switches but leaves the names bound; the bound functions look the state up on
// each call and go on with the fresh one.
void ServicePlaceholders::ResetForTests() { S() = State{}; }

}  // namespace com::quillop::sdk::placeholders
