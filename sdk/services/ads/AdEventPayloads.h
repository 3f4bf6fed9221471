#pragma once
// Payload types of the advertisement bus events that the mediation wrapper raises (all by
// value in the std::any):
//
//   QuillopAdInfo             "MediationInt_/RV_/Ban_OnAdLoadRequested", "..._OnAdLoadedEvent",
//                             "..._OnAdDisplayedEvent", "..._OnAdClickedEvent",
//                             "..._OnAdRevenuePaidEvent", "MediationRV_OnAdReceivedRewardEvent",
//                             "MediationRV_OnAdHiddenEvent", "InternalAnalytic_OnAdIntStart",
//                             "InternalAnalytic_OnAdRewStart", "InternalAnalytic_OnAdBannerStart"
//   QuillopAdInfo or ""       "MediationInt_OnAdHiddenEvent" (std::string{} when nothing was shown)
//   QuillopAdError            "..._OnAdLoadFailedEvent", "..._OnAdDisplayFailedEvent"
//                             ("MediationBan_OnAdLoadFailedEvent" is raised again without payload)
//   QuillopAdImpressionData   "ImpressionDataReady"
//   RewardedResult            "MediationRVHandle_OnRewardedResulted" (sdk/core/bus/EventPayloads.h)
//   AdErrorEventData          "InternalAnalytic_OnAdErrorEvent"
//   none                      "InternalAnalytic_OnAdIntOpp", "..._OnAdIntGOpp", "..._OnAdIntMOpp",
//                             "InternalAnalytic_OnAdRewOPP", "..._OnJustBeforeAdStartEvent",
//                             "OnMediationSdkInitializedEvent"
#include <string>
#include <utility>

#include "sdk/core/bus/EventPayloads.h"
#include "sdk/services/ads/QuillopAdError.h"
#include "sdk/services/ads/QuillopAdImpressionData.h"
#include "sdk/services/ads/QuillopAdInfo.h"

namespace com::quillop::sdk {

// The analytics event name and its parameters ("code", "description", "error_code" and the
// extras), sent by the tracking hub as an analytics event of that name.
using AdErrorEventData = std::pair<std::string, SdkDictionary>;

}  // namespace com::quillop::sdk
