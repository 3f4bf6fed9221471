/*
 * A completed fetch runs through one fixed sequence: settle the interstitial gaps, report the
 * configuration id, then announce completion. The announcement comes last, so its listeners
 * already find the new gaps in the configuration table. The two subscriptions made after code load
 * are the way in, and no state is kept here between fetches.
 */
#include "sdk/services/remoteconfig/QuillopRemoteConfig.h"

#include <any>
#include <string>

#include "sdk/core/QuillopSDK.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/store/UserData.h"
#include "sdk/core/utilities/NativeUtilities.h"

namespace com::quillop::sdk {
namespace {

using FB = QuillopEvent::FBase;
using RC = QuillopEvent::RConf;

void OnInitializationStarted() { QuillopSDK::SendSDKEvent(RC::FetchingStarted); }

void OnInitialized(const std::any& payload) {
  // The pointer form of any_cast gives null for a payload that is not a bool, which then counts as
  // not fresh instead of throwing.
  const bool* fresh = std::any_cast<bool>(&payload);
  QuillopRemoteConfig::OnRemoteConfigInitialized(fresh && *fresh);
}

}  // namespace

void QuillopRemoteConfig::Register(engine::Bootstrap& bootstrap) {
  bootstrap.Add(engine::StartupStage::AfterAssembliesLoaded, "QuillopRemoteConfig", &OnCodeLoaded);
}

void QuillopRemoteConfig::OnCodeLoaded() {
  QuillopSDK::AddListener(FB::RemoteConfigInitializationStarted, SdkCallback::Of<&OnInitializationStarted>());
  QuillopSDK::AddListener(FB::RemoteConfigInitialized, SdkObjectCallback::Of<&OnInitialized>());
}

void QuillopRemoteConfig::OnRemoteConfigInitialized(bool fresh) {
  // The gap already configured, or 30 without one, is the default handed to the remote lookup.
  int gap = SDKConfig::GetConfigSafe<int>(SDKConfigKeys::INT_INTERSTITIAL_SHOW_GAP, 30);
  gap = QuillopSDK::RC_GetInt("InterstitialShowGap", gap);
  SDKConfig::SetConfig(SDKConfigKeys::INT_INTERSTITIAL_SHOW_GAP, gap);

  // The default here is the gap settled just above, so the order matters: with a gap of 45 and no
  // value of its own, the gap after a rewarded ad is also 45.
  int afterRewardedGap = SDKConfig::GetConfigSafe<int>(SDKConfigKeys::INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED, gap);
  afterRewardedGap = QuillopSDK::RC_GetInt("AftRewIntShowGap", afterRewardedGap);
  SDKConfig::SetConfig(SDKConfigKeys::INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED, afterRewardedGap);

  std::string configId = QuillopSDK::RC_GetString("ConfigID", "Failed");
  QuillopSDK::UpdateUserProperty("TL_ConfigApplied", configId);

  SdkDictionary tag = SdkDictionary::object();
  // Read before the same key is updated below, so the tag can pair the earlier id with the one
  // applied now.
  tag["InCacheConfig"] = UserData::Load<std::string>("TL_ConfigInCache", "FirstTime");
  tag["AppliedConfig"] = configId;
  tag["CountryCode"] = QuillopSDK::GetCountry();
  QuillopSDK::SendAnalyticEvent("ConfigTag", std::move(tag));
  QuillopSDK::UpdateUserProperty("TL_ConfigInCache", configId);

  SdkDictionary tracking = SdkDictionary::object();
  tracking["CT"] = configId;
  tracking["AV"] = utilities::NativeUtilities::AppVersion();
  QuillopSDK::SendAppTrackingEvent(SDKConfig::GetConfigSafe<std::string>(SDKConfigKeys::STR_ADJUST_REMOTE_CONFIG_ID, ""),
                                   std::move(tracking));

  QuillopSDK::SendSDKEvent(RC::FetchingCompleted, fresh);
  QuillopSDK::SendSDKEvent(RC::FetchingCompleted);
}

}  // namespace com::quillop::sdk
