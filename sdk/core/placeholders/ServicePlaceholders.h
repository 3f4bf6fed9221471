#pragma once
// The named functions bound from code load until each SDK service has started and takes its
// names over, so that every facade call has a defined answer from the first frame:
//
//   MediationQ_IsInterstitialAdReady, MediationQ_IsRewardedAdReady
//       logs "Called Before SDK Initialization : <query>" (error), answers false
//   MediationQ_IsInterstitialAdInGap                  false
//   MediationQ_AreInterstitialAdsDisabled / ...Banner the switch (false until switched)
//   MediationQ_Enable/DisableInterstitialAds, ...BannerAds   set the switch
//   MediationQ_ShowRewardedAd(placement)
//       logs "Called Before SDK Initialization : ShowRewardedAd : <placement>" (error), then
//       raises "MediationRVHandle_OnRewardedResulted" with (placement, false) at once
//   MediationQ_ShowBannerField / HideBannerField
//       logs "Called Before SDK Initialization : ShowBanner" / ": HideBanner" (error)
//   MediationQ_Set...GapTimerDuration / ...AfterRewardedGapDuration(int)
//       stored as the SDK settings the gaps start from (INT_INTERSTITIAL_SHOW_GAP, ..._AFTER_REWARDED)
//   MediationQ_Get...GapTimerDuration / ...AfterRewardedGapDuration   those settings (30)
//   MediationQ_GetBannerHeight(scaled)                -1 (not measured)
//   RC_GetString ... RC_GetBool(key, default)
//       logs "Called Before RC Callback : <getter>:<key>" (error), answers the default
//   Analytics_UpdateUserProperty(name, value)         queued for the analytics service
//   Privacy_ConsentCheckAction(action)                waits for the consent service
//   RD_GetDoc(path, callback, force)                  does nothing, never calls back
//   IPL_GetIPLocation                                 "NOT-SET"
//
// "MediationQ_ShowInterstitialAd" and "..._ShowGaplessInterstitialAd" are left unbound: the
// facade then raises "MediationInt_OnAdHiddenEvent" with an empty text.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace com::quillop::sdk::placeholders {

class ServicePlaceholders {
 public:
  static void Register();

  // Handed to the services that take the names over.
  static std::vector<std::pair<std::string, std::string>> TakeQueuedUserProperties();
  static std::vector<std::function<void()>> TakeWaitingConsentActions();
  static bool InterstitialAdsDisabled();
  static bool BannerAdsDisabled();

  static void ResetForTests();
};

}  // namespace com::quillop::sdk::placeholders
