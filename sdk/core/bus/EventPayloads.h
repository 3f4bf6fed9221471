#pragma once
// Payload types of the bus events that the SDK foundation raises. A payload travels as a
// std::any; each producer fixes its type, and a listener casts it (see QuillopEvent.h).
#include <any>
#include <string>

#include <nlohmann/json.hpp>

namespace com::quillop::sdk {

// Text-keyed parameter and option maps of analytics and attribution events; null means
// "none given".
using SdkDictionary = nlohmann::ordered_json;

// "MediationRVHandle_OnRewardedResulted": the placement given to ShowRewardedAd and whether
// the reward was earned.
struct RewardedResult {
  std::string placement;
  bool rewarded = false;
};

// "InternalAnalytic_EventOccured".
struct AnalyticEventData {
  std::string eventName;
  SdkDictionary parameters;  // null: none
  SdkDictionary options;     // null: none; "WithGameProgress" (bool), "SelectedPlatforms" (text array)
};

// "InternalAppTracking_AppTrackerCustomEvent".
struct AppTrackingEventData {
  std::string eventToken;
  SdkDictionary parameters;
  SdkDictionary options;
};

// "InternalAppTracking_AppTrackerIAPEvent", in the order token, transaction, currency,
// revenue, parameters, options.
struct IAPTrackingEventData {
  std::string eventToken;
  std::string transactionId;
  std::string currency;
  double revenue = 0.0;
  SdkDictionary parameters;
  SdkDictionary options;
};

// True for the empty-text form of "MediationInt_OnAdHiddenEvent" (nothing was shown).
inline bool IsEmptyTextPayload(const std::any& payload) {
  const auto* text = std::any_cast<std::string>(&payload);
  return text && text->empty();
}

}  // namespace com::quillop::sdk
